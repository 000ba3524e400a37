/*
 * Writes the score board's texts and leaderboard rows once on opening, then redraws the timer
 * frame by frame in the timed mode. The setters merely store values; `Open` turns them into texts
 * and rows, and `Update` picks up later changes of the timer.
 */
#include "ranking/board/score_board.h"

#include <fmt/format.h>

#include "emulator/application_specific_define.h"
#include "localisation/localize_manager_base.h"
#include "savedata/emulator_define.h"

namespace QX_Application {

void ScoreBoardListObject::SetInfomation(const RankingUserInfomation& information) {
    _RankNoText->SetText(std::to_string(information.rank));
    _ScoreText->SetText(std::to_string(information.score));
}

ScoreBoardAndRankigListRoot::ScoreBoardAndRankigListRoot(const Parts& parts)
    : _RankingObject(parts.rankingObject),
      _ModeText(parts.modeText),
      _TimerText(parts.timerText),
      _TimerBg(parts.timerBg),
      _HiScoreText(parts.hiScoreText),
      _ScoreText(parts.scoreText),
      _Parent(parts.parent) {}

void ScoreBoardAndRankigListRoot::Open() {
    OpenInitialize();
    _State = kStateRequestOpen;
}

void ScoreBoardAndRankigListRoot::OpenInitialize() {
    const bool timed = _Mode == Mode::Tarvosk;
    _ModeText->SetText(
        GetText(timed ? TLocalizeText::ScoreBoardCaptionTarvoskMode : TLocalizeText::ScoreBoardCaptionHiScoreMode));
    _TimerText->SetText(timed ? FormatTimer(_Timer) : "");
    _TimerBg->GetNode().SetActive(timed);

    const int gameMode = timed ? EmuraterDefine::GameModeTarvosk : EmuraterDefine::GameModeHiScore;
    _HiScoreText->SetText(GetText(TLocalizeText::ScoreBoardCaptionHiScore));
    _ScoreText->SetText(_Hypen ? std::string(HyphenStr)
                               : EmuraterApplicationSpecificDefine::GetScoreText(gameMode, _Score));
    CreateRows();
}

// Without a row template the board simply has no rows. Entries of rank 0 are passed over and do
// not use up one of the 14 places. Rows are added and none removed, so open a board once.
void ScoreBoardAndRankigListRoot::CreateRows() {
    if (!_RankingObject) return;
    int rows = 0;
    for (const RankingUserInfomation& information : _List) {
        if (information.rank == 0) continue;
        _RankingObject(*_Parent).SetInfomation(information);
        if (++rows == DisplayScoreMax) return;
    }
}

void ScoreBoardAndRankigListRoot::Update() {
    // The first update after opening just advances the state; the timer is redrawn from the next
    // one on.
    if (_State == kStateRequestOpen) {
        _State = kStateIdole;
    } else if (_State == kStateIdole && _Mode == Mode::Tarvosk) {
        _TimerText->SetText(FormatTimer(_Timer));
    }
}

std::string ScoreBoardAndRankigListRoot::FormatTimer(float seconds) {
    const int whole = static_cast<int>(seconds);
    // Multiplied in double to keep from rounding up: `0.01F` lies a little below 0.01 and yields 9
    // milliseconds, shown as 00, where a float product would round to 10 and show 01. An input of
    // 65.5 gives "01:05:50".
    const int milliseconds = static_cast<int>(static_cast<double>(seconds) * 1000) % 1000;
    return fmt::format("{:02}:{:02}:{:02}", whole / 60, whole % 60, milliseconds / 10);
}

void GuiScoreBoard::Init(engine::Node& parent, const engine::Template<ScoreBoardAndRankigListRoot>& boardTemplate,
                         int /*gameMode*/) {
    // Replaces the handle without destroying an earlier board, so `Term` has to come first.
    _ScoreBoradObject = boardTemplate(parent);
}

void GuiScoreBoard::Term() {
    if (_ScoreBoradObject) _ScoreBoradObject->GetNode().Destroy();
    // Cleared so that a second `Term` does nothing.
    _ScoreBoradObject = nullptr;
}

}  // namespace QX_Application
