/*
 * Translates between the button ids of a row by searching the row table, so a new row needs only a
 * table entry.
 */
#include "frontend/title/title_button_id.h"

namespace QX_Application {
namespace {

using ID = TitleButtonID;

// `wanted` picks the column to return: with `_Ranking`, the save badge 103 gives 13. The manual's
// row is passed over, so 15 and 105 give `None`.
int ConvertWithinGameRow(int buttonID, int ID::ModeButtonParam::*wanted) {
    for (const ID::ModeButtonParam& row : ID::ButtonParams) {
        const bool inRow = buttonID == row._Mode || buttonID == row._Ranking || buttonID == row._Save;
        if (inRow && row._Mode != ID::ID_Manual) return row.*wanted;
    }
    return ID::None;
}

}  // namespace

int TitleButtonID::ConvertGetModeButtonID(int buttonID) {
    // These three stand for themselves; the search would give `None` for them.
    if (buttonID == ID_Manual || buttonID == ID_Login || buttonID == ID_Bluetooth) return buttonID;
    return ConvertWithinGameRow(buttonID, &ModeButtonParam::_Mode);
}

int TitleButtonID::ConvertGetRankingButtonID(int buttonID) {
    return ConvertWithinGameRow(buttonID, &ModeButtonParam::_Ranking);
}

int TitleButtonID::ConvertGetSaveButtonID(int buttonID) {
    return ConvertWithinGameRow(buttonID, &ModeButtonParam::_Save);
}

int TitleButtonID::GetGuideLabel(int buttonID) {
    if (buttonID == ID_Login) return T::TitleGuideMessageLogin;
    if (buttonID == ID_Bluetooth) return T::TitleGuideMessageBluetooth;
    for (const ModeButtonParam& row : ButtonParams) {
        // Only a mode button's id matches here. A badge id such as 10 must first go through
        // `ConvertGetModeButtonID`.
        if (row._Mode == buttonID) return row._GuideLabel;
    }
    return None;
}

}  // namespace QX_Application
