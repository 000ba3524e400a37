/*
 * Decides at game over whether the finished score is worth sending to the online leaderboard, and
 * walks the player through the upload. The near ranking, once fetched, supplies the record to beat
 * and the rows for the score board. From game over on, `_Phase` carries control: a step opens a
 * dialog or sends a request and sets the phase in which the answer is awaited. The score on offer
 * waits in `_RankingNewHighScore` until it is uploaded, reserved in the save data or dropped.
 */
#include <algorithm>

#include <fmt/format.h>

#include "framework/log/debug_log_wrapper.h"
#include "gui/dialog/standard_dialogs.h"
#include "gui/direction_root.h"
#include "online/achievements.h"
#include "play/flow_emulator.h"

namespace QX_Application {
namespace {

using Board = ScoreBoardAndRankigListRoot;

/// A board's worth above the player and one below.
constexpr std::uint32_t NearRankingLength = 2 * Board::DisplayScoreMax;

}  // namespace

// The limit may be met exactly, but the record has to be beaten outright. With a descending order,
// a limit of 1000 and a record of 5000, a score of 5000 is refused and 5001 passes. In the other
// order lower scores win and both comparisons flip.
bool FlowEmurater::CheckUpScore(std::int64_t newScore, std::int64_t scoreMin, std::int64_t recordScore, int gameMode) {
    if (GameScreen::IsScoreOderDescending(gameMode)) return newScore >= scoreMin && newScore > recordScore;
    return newScore <= scoreMin && newScore < recordScore;
}

void FlowEmurater::RequestNearRanking() {
    // The answer can arrive before the request returns, so start waiting first.
    _RankingPhase = RankingPhase::Wait;
    NetworkManager::singleton()->RequestRankingGetNearRanking(
        _RrankingBoardID, NearRankingLength, std::bind_front(&FlowEmurater::OnNearRankingCallback, this));
}

void FlowEmurater::OnNearRankingCallback(bool registScore, const NetworkResult& /*result*/, const RankingRows& rows) {
    _RankingPhase = RankingPhase::End;
    if (!registScore) return;

    // Without a row marked as the player's, the earlier record and list stay. `ranges::next` stops
    // at the end: with 20 rows and the player in the 15th, the list gets 6 rows instead of 14.
    if (const auto own = std::ranges::find_if(rows, &RankingUserInfomation::mySelf); own != rows.end()) {
        _RankingInfo = {own->rank, own->score};
        _RankingListInfo.assign(own, std::ranges::next(own, Board::DisplayScoreMax, rows.end()));
    }
    _RankingRegist = true;
    Status().SetRankingInfo(_RrankingBoardID, _RankingInfo);
}

void FlowEmurater::OpenScoreBoard() {
    const bool landscape = IsLandscape(CurrentDirection());
    const auto& boardTemplate = landscape ? _SceneEntry->_ScoreTemplate : _SceneEntry->_ScoreVerticalTemplate;
    _ScoreBoard = boardTemplate(AddDirectionRoot(*_SceneEntry->_ScoreRoot, "ScoreRoot"));

    _ScoreBoard->Init(GameMode() == EmuraterDefine::GameModeHiScore ? Board::Mode::HiScore : Board::Mode::Tarvosk);
    _ScoreBoard->SetHiScore(_RankingInfo._Score);
    _ScoreBoard->SetHyphen(GameScreen::IsHypenScore(_RankingInfo._Score, _RankingupScoreMin, GameMode()));
    // Passed by value, so the flow keeps its own list.
    _ScoreBoard->SetInfo(_RankingListInfo);
    _ScoreBoard->SetTimer(EmuraterDefine::TarvoskTime);
    _ScoreBoard->Open();
}

void FlowEmurater::OnGameOver() {
    const std::int64_t score = Screen().GetGameScore();
    // Either branch moves `_Phase` off `Run`, which the test below takes as the sign to pause the
    // game and hide the pad.
    if (IsWorthUpload(score)) {
        OfferUpload(score);
    } else if (IsScoreMode()) {
        _Phase = Phase::HiScoreEndPauseOpen;
    }

    // Without an upload to offer, ORIGINAL MODE simply runs on into its attract screen.
    if (_Phase != Phase::Run) {
        Screen().Pause(true);
        HideVirtualPad();
    }
    // Asked for at every game over, before any upload is agreed to; `AwaitUploadAnswer` asks again
    // once the player says yes.
    AppliAchieveInfo::RequestAchieve(GameMode(), score, /*registRanking=*/false);
}

bool FlowEmurater::IsWorthUpload(std::int64_t score) const {
    const auto beats = [&](std::int64_t record) { return CheckUpScore(score, _RankingupScoreMin, record, GameMode()); };
    const RankingScoreConfigSaveData& reserves = SaveData()._RankingScoreConfig;
    // A reserved score counts as a record too. Where higher scores win, with a server record of
    // 5000 and a reserve of 8000, a 7000 is not offered although it beats the server's record.
    if (reserves.IsHaveReserveScore(_RrankingBoardID) != 0 && !beats(reserves.GetReserveScore(_RrankingBoardID))) {
        return false;
    }
    return SaveData()._UserConfig._OnlineRankingRegistration && Screen().IsHiScore() && beats(_RankingInfo._Score);
}

void FlowEmurater::OfferUpload(std::int64_t score) {
    // Kept in a member because the answers arrive in later calls, which take the score from here.
    _RankingNewHighScore = score;
    // The localised texts are known only at run time, hence `fmt::runtime`. With no compile-time
    // check, a text whose placeholders do not fit the arguments makes `fmt::format` throw.
    const auto format = [](int textId) { return fmt::runtime(GetText(textId)); };
    DialogManager::Item question = MakeYesNoDialog(
        _RankingRegist
            ? fmt::format(format(TLocalizeText::DialogMesHiScoreUploadConfirmScoreUpdate), _RankingInfo._Score, score)
            : fmt::format(format(TLocalizeText::DialogMesHiScoreUploadConfirmNonServerScore), score));
    question.inputDelaySeconds = RankupDialogDelaySecond;
    // Opened directly, since `OpenDialog` would play the ordinary opening sound instead of the
    // ranking one.
    DialogManager::Instance().OpenFromItem(question);
    PlaySE(SoundResources::SE_RankingUpdate);
    _Phase = Phase::HiScoreDialogOpenWait;
}

DialogManager::Item FlowEmurater::MakeYesNoDialog(std::string message) const {
    return MakeQuestion(std::move(message), *_SceneEntry->_DialogParent, DIALOG_YES, DIALOG_NO);
}

void FlowEmurater::OpenDialog(const DialogManager::Item& dialog) {
    DialogManager::Instance().OpenFromItem(dialog);
    PlaySE(SoundResources::SE_Open);
}

void FlowEmurater::AwaitUploadAnswer() {
    const auto answer = DialogManager::Instance().GetAnswer();
    // Until the player has answered, nothing changes and the phase stays, so this can be called
    // again and again.
    if (!answer) return;
    if (answer != DIALOG_YES) return EndUpload();

    // The answer can arrive before the request returns, so start waiting first.
    _Phase = Phase::HiScoreUpWait;
    _UploadHiScoreWait = true;
    const RankingUploadInfomation information{.country = static_cast<std::uint8_t>(SaveData()._ProfileConfig._Country)};
    NetworkManager::singleton()->RequestRankingSetScroe(_RrankingBoardID, _RankingNewHighScore, information,
                                                        std::bind_front(&FlowEmurater::OnSetScoreDelegate, this));
    AppliAchieveInfo::RequestAchieve(GameMode(), _RankingNewHighScore, _OnlineRankingRegistrationAtTimeOfAchieve);
}

void FlowEmurater::OnSetScoreDelegate(bool success, const NetworkResult& result) {
    _UploadHiScoreWait = false;
    // The record follows a success in whatever phase it arrives, so the next `IsWorthUpload`
    // compares against the uploaded score.
    if (success) _RankingInfo._Score = _RankingNewHighScore;

    // Outside the waiting phase the answer is logged and control is left where it is. A network
    // error sets the phase for the failure dialog; any other outcome, a refusal included, ends the
    // upload.
    if (_Phase != Phase::HiScoreUpWait) {
        DebugLogWapper::LogError(fmt::format("OnSetScoreDelegate invalid Phase:{}", GetName(_Phase)));
    } else if (NetworkManager::singleton()->IsNetworkError(result)) {
        _Phase = Phase::FaildHiScoreUpDialogOpen;
    } else {
        EndUpload();
    }
}

void FlowEmurater::OfferReserve() {
    OpenDialog(MakeYesNoDialog(GetText(TLocalizeText::DialogMesHiScoreUploadReserveScore)));
    _Phase = Phase::FaildHiScoreUpDialogWait;
}

void FlowEmurater::AwaitReserveAnswer() {
    const auto answer = DialogManager::Instance().GetAnswer();
    if (!answer) return;
    if (answer == DIALOG_YES) {
        // Flag and score belong together: `IsWorthUpload` looks at the reserved score only while
        // the flag is nonzero. The commit comes after both, so they are saved as a pair.
        SaveData()._RankingScoreConfig.SetHaveReserveScore(_RrankingBoardID, 1);
        SaveData()._RankingScoreConfig.SetReserveSocre(_RrankingBoardID, _RankingNewHighScore);
        SaveData().Commit();
    }
    EndUpload();
}

void FlowEmurater::EndUpload() {
    _Phase = IsScoreMode() ? Phase::HiScoreEndPauseOpen : Phase::HiScoreUpEnd;
}

// Undoes the pause and the hidden pad of `OnGameOver`. The phase has to return to `Run`, or the
// next game over would pause even with nothing to offer.
void FlowEmurater::ResumeAfterUpload() {
    Screen().Pause(false);
    ShowVirtualPad();
    RefreshVirtualPad();
    _Phase = Phase::Run;
}

}  // namespace QX_Application
