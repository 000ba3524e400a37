#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/namespaces.h"
#include "online/ranking_information.h"

namespace QX_Application {

/// One row of the score board.
class ScoreBoardListObject : public engine::Component {
public:
    ScoreBoardListObject(engine::Text& rankNoText, engine::Text& scoreText)
        : _RankNoText(rankNoText), _ScoreText(scoreText) {}

    void SetInfomation(const RankingUserInfomation& information);

private:
    engine::Handle<engine::Text> _RankNoText;
    engine::Handle<engine::Text> _ScoreText;
};

/// What stands beside the game in the two score modes: the mode, the time left, the player's online score and the
/// leaderboard from the player's row down. Fill it in, then `Open` it; after that only the timer changes.
class ScoreBoardAndRankigListRoot : public engine::Component {
public:
    enum class Mode { Tarvosk, HiScore };

    static constexpr std::string_view HyphenStr = "------------------------";
    static constexpr int DisplayScoreMax = 14;

    struct Parts {
        engine::Template<ScoreBoardListObject> rankingObject;
        engine::Text& modeText;
        engine::Text& timerText;
        engine::Image& timerBg;
        engine::Text& hiScoreText;
        engine::Text& scoreText;
        /// Of the rows.
        engine::Node& parent;
    };

    explicit ScoreBoardAndRankigListRoot(const Parts& parts);

    void Init(Mode mode) { _Mode = mode; }
    void SetInfo(RankingRows list) { _List = std::move(list); }
    void SetHiScore(std::int64_t score) { _Score = score; }
    /// Shows dashes in place of the score.
    void SetHyphen(bool hyphen) { _Hypen = hyphen; }
    void SetTimer(float seconds) { _Timer = seconds; }
    void Open();

    /// Minutes, seconds and hundredths, never rounded up: "04:59:98".
    static std::string FormatTimer(float seconds);

protected:
    void Update() override;

private:
    enum State { kStateClosed, kStateRequestOpen, kStateIdole };

    void OpenInitialize();
    void CreateRows();

    engine::Template<ScoreBoardListObject> _RankingObject;
    engine::Handle<engine::Text> _ModeText;
    engine::Handle<engine::Text> _TimerText;
    engine::Handle<engine::Image> _TimerBg;
    engine::Handle<engine::Text> _HiScoreText;
    engine::Handle<engine::Text> _ScoreText;
    engine::Handle<engine::Node> _Parent;

    Mode _Mode = Mode::Tarvosk;
    RankingRows _List;
    State _State = kStateClosed;
    float _Timer = 0;
    std::int64_t _Score = 0;
    bool _Hypen = false;
};

/// Holds a score board that is to go before its scene does.
class GuiScoreBoard {
public:
    void Init(engine::Node& parent, const engine::Template<ScoreBoardAndRankigListRoot>& boardTemplate, int gameMode);
    void Calc() {}
    void Term();

private:
    engine::Handle<ScoreBoardAndRankigListRoot> _ScoreBoradObject;
};

}  // namespace QX_Application
