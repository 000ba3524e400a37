#pragma once

#include <array>

#include "localisation/text_ids.h"
#include "savedata/emulator_define.h"

namespace QX_Application {

/// The ids of the title's buttons, and the rows of its column.
struct TitleButtonID {
    static constexpr int None = -1;

    // The id of a mode's button is that game mode.
    static constexpr int ID_Japan = EmuraterDefine::GameModeOriginal;
    static constexpr int ID_Overseas = EmuraterDefine::GameModeOverseas;
    static constexpr int ID_HighScore = EmuraterDefine::GameModeHiScore;
    static constexpr int ID_Tarvosk = EmuraterDefine::GameModeTarvosk;
    static constexpr int ID_Manual = 5;

    static constexpr int ID_Ranking_Japan = 10;
    static constexpr int ID_Ranking_Overseas = 11;
    static constexpr int ID_Ranking_HighScore = 12;
    static constexpr int ID_Ranking_Tarvosk = 13;
    static constexpr int ID_Ranking_Manual = 15;

    static constexpr int ID_Save_Japan = 100;
    static constexpr int ID_Save_Overseas = 101;
    static constexpr int ID_Save_HighScore = 102;
    static constexpr int ID_Save_Tarvosk = 103;
    static constexpr int ID_Save_Manual = 105;

    // Beside the column, out of the cursor's reach.
    static constexpr int ID_Login = 50;
    static constexpr int ID_Bluetooth = 51;
    static constexpr int ID_Policy = 200;
    static constexpr int ID_Terms = 201;
    static constexpr int ID_WebView = 202;

    /// One row: the ids of its button and its two badges, and its texts.
    struct ModeButtonParam {
        int _Mode;
        int _Ranking;
        int _Save;
        int _TextLabel;
        int _GuideLabel;
    };

    using T = TLocalizeText;
    /// From the top.
    static constexpr std::array<ModeButtonParam, 5> ButtonParams{{
        {ID_Japan, ID_Ranking_Japan, ID_Save_Japan, T::TitleGameModeJapan, T::TitleGuideMessageJapan},
        {ID_Overseas, ID_Ranking_Overseas, ID_Save_Overseas, T::TitleGameModeOverseas, T::TitleGuideMessageOverseas},
        {ID_HighScore, ID_Ranking_HighScore, ID_Save_HighScore, T::TitleGameModeHiScore, T::TitleGuideMessageHiScore},
        {ID_Tarvosk, ID_Ranking_Tarvosk, ID_Save_Tarvosk, T::TitleGameModeTarvosk, T::TitleGuideMessageTarvosk},
        {ID_Manual, ID_Ranking_Manual, ID_Save_Manual, T::TitleGameModeManual, T::TitleGuideMessageManualLabel},
    }};
    static constexpr int RowCount = ButtonParams.size();

    // From any button of a row to one of the others. The manual's badges lead nowhere.

    static int ConvertGetModeButtonID(int buttonID);
    static int ConvertGetRankingButtonID(int buttonID);
    static int ConvertGetSaveButtonID(int buttonID);

    /// The text id of a mode button's explanation, or of a button's beside the column; `None` for any other.
    static int GetGuideLabel(int buttonID);
};

}  // namespace QX_Application
