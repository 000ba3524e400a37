// A leaderboard's view, opened from its badge. A score that a game kept for later goes up first.

#include "frontend/title/flow_title.h"
#include "localisation/localize_manager_base.h"
#include "pausemenu/settings_apply.h"

namespace QX_Application {

void FlowTitle::RequestRanking(int gameMode) {
    const std::uint32_t board = SettingsApply::GetRankingBoardNo(gameMode);
    // Without a fetched top list the press has no effect, which matches the empty frame on the
    // badge.
    if (_RankingInfo.at(board)._TopRankingState != RankingInfo::State::Fetched) return;
    // Both are kept because they serve different ends: the board finds the lists and the kept
    // score, while the mode supplies the title.
    _RequestOpenRanking = board;
    _RequestOpenRankingMode = gameMode;
    _Phase = SaveData()._RankingScoreConfig.IsHaveReserveScore(board) != 0 ? Phase::ReserveScoreUp : Phase::RankingOpen;
}

void FlowTitle::SendReserveScore() {
    // Set before the request, since an answer that came during the call would otherwise have its
    // phase overwritten.
    _Phase = Phase::ReserveScoreUpWait;
    const RankingUploadInfomation info{.country = static_cast<std::uint8_t>(SaveData()._ProfileConfig._Country)};
    NetworkManager::singleton()->RequestRankingSetScroe(
        _RequestOpenRanking, SaveData()._RankingScoreConfig.GetReserveScore(_RequestOpenRanking), info,
        Callback(&FlowTitle::OnSetScoreDelegate));
}

/// Only a network error keeps the score for another try.
void FlowTitle::OnSetScoreDelegate(bool /*success*/, const NetworkResult& result) {
    _Phase = NetworkManager::singleton()->IsNetworkError(result) ? Phase::RankingOpen : Phase::ReserveScoreSaveClean;
}

// The kept score is removed and the removal committed before the view opens, so that the same
// score is not sent again at the next visit.
void FlowTitle::CleanReserveScore() {
    SaveData()._RankingScoreConfig.ResetReserveScore(_RequestOpenRanking);
    SaveData().Commit();
    _Phase = Phase::RankingOpen;
}

void FlowTitle::OpenRanking() {
    const RankingInfo& info = _RankingInfo.at(_RequestOpenRanking);
    // The rank counts as seen once the view is opened, which takes the exclamation mark off at the
    // next comparison in `ShowBoardBadges`. After a failed fetch the stored rank is left alone.
    if (info._MyRankingState == RankingInfo::State::Fetched) {
        SaveData()._RankingScoreConfig.SetCheckedRank(_RequestOpenRanking, info._MyRank);
        SaveData().Commit();
    }
    // The view is created under the dialog root and filled before it is opened. Its lists come
    // from the prefetch; nothing is requested here.
    _Ranking = Windows().rankingBoardTemplate(Windows().dialogRoot);
    _Ranking->SetIsTitle();
    _Ranking->SetRengeRankingInfomation(info._TopRankingList);
    _Ranking->SetNearRankingInfomation(info._MyRankingList);
    _Ranking->Open(GetText(SettingsApply::GetRankingBoardModeLabel(_RequestOpenRankingMode)), /*closeLock=*/false,
                   _RequestOpenRankingMode);
    _Phase = Phase::RankingOpenWait;
}

// Needs the view made by `OpenRanking`. Its node is destroyed after closing and the handle is
// cleared, so that no later step uses it.
void FlowTitle::AwaitRankingClose() {
    if (!_Ranking->IsClose()) return;
    _Ranking->GetNode().Destroy();
    _Ranking = nullptr;
    _Phase = Phase::Title;
}

}  // namespace QX_Application
