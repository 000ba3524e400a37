// The leaderboard of the game mode. An answer can arrive before its request returns, so each wait starts first.

#include <algorithm>

#include "engine/base/log.h"
#include "gui/option/gui_option_menu.h"
#include "gui/overlay/gui_waiting_manager.h"
#include "pausemenu/pause_menu.h"
#include "ranking/ranking_full_screen_root.h"

namespace QX_Application {
namespace {

// Both list requests use this one limit, so the top list and the near list are asked for with the
// same length.
constexpr std::uint32_t ListLength = 100;

NetworkManager& Network() {
    return *NetworkManager::singleton();
}

void LogAnswer(const std::string& callback, bool success) {
    engine::Log("!!! " + callback + " success" + (success ? "True" : "False"));
}

}  // namespace

RankingUploadInfomation PauseMenu::GetUploadInfomation() const {
    // The country is kept as a 16-bit number but sent as 8 bits, so only values from 0 to 255
    // arrive unchanged.
    return {.version = 0, .country = static_cast<std::uint8_t>(_SaveData->_ProfileConfig._Country)};
}

PauseMenu::RankingInfo::State PauseMenu::GetListState(bool success, const NetworkResult& result) {
    using enum RankingInfo::State;
    // The network error is tested before the success flag because the two failures lead to
    // different steps: AwaitTopList gives up on the second request after a NetworkError but still
    // sends it after Failed.
    if (Network().IsNetworkError(result)) return NetworkError;
    return success ? Succeeded : Failed;
}

/// A score that was kept for later goes up first. Only a network error keeps it any longer.
void PauseMenu::StartRankings() {
    const RankingScoreConfigSaveData& scores = _SaveData->_RankingScoreConfig;
    // With nothing in reserve for this board, the upload and the cleaning step are both skipped.
    if (scores.IsHaveReserveScore(GetBoard()) == 0) {
        _Phase = Phase::RankngGetRequest;
        return;
    }
    _Phase = Phase::RankingReserveScoreUpWait;
    const auto onAnswer = [this](bool /*success*/, const NetworkResult& result) {
        if (_Phase != Phase::RankingReserveScoreUpWait) return;
        // The lists follow in either case, at once after a network error and otherwise by way of
        // CleanReserveScore. The success flag plays no part in the choice.
        _Phase = Network().IsNetworkError(result) ? Phase::RankngGetRequest : Phase::RankingReserveScoreClean;
    };
    Network().RequestRankingSetScroe(GetBoard(), scores.GetReserveScore(GetBoard()), GetUploadInfomation(), onAnswer);
}

void PauseMenu::CleanReserveScore() {
    // The reset is made on a copy, and only Commit changes the stored record.
    RankingScoreConfigSaveData scores = _SaveData->_RankingScoreConfig;
    scores.ResetReserveScore(GetBoard());
    Commit(_SaveData->_RankingScoreConfig, scores);
    _Phase = Phase::RankngGetRequest;
}

void PauseMenu::RequestTopList() {
    // Both states are reset before the first request. Done afterwards, this could overwrite an
    // answer that had already come, and AwaitTopList would wait for ever. A near state left from
    // an earlier visit would let AwaitNearList pass too soon.
    _RankingInfo._TopState = _RankingInfo._MyState = RankingInfo::State::Waiting;
    _Phase = Phase::RankingTopWait;
    const auto onAnswer = [this](bool success, const NetworkResult& result, const RankingRows& rows) {
        LogAnswer("GetRangeOfRankDelegate", success);
        _RankingInfo._TopState = GetListState(success, result);
        _RankingInfo._TopList = rows;
    };
    Network().RequestRankingGetRangeOfRanks(GetBoard(), 0, ListLength, onAnswer);
    // The overlay stays up across both requests and is closed in AwaitNearList, which every
    // outcome of the top list leads to.
    GuiWaitingManager::FadeOverlayInstance().Open(GuiWaitingManager::TextId::Empty);
}

void PauseMenu::AwaitTopList() {
    if (_RankingInfo._TopState == RankingInfo::State::Waiting) return;
    _Phase = Phase::RankingMyWait;
    if (_RankingInfo._TopState == RankingInfo::State::NetworkError) {
        // No second request is sent after a network error. Setting the state by hand lets
        // AwaitNearList go on as if an answer had come, and clearing the list keeps rows of an
        // earlier visit off the board.
        _RankingInfo._MyState = RankingInfo::State::NetworkError;
        _RankingInfo._MyList.clear();
        return;
    }
    const auto onAnswer = [this](bool success, const NetworkResult& result, const RankingRows& rows) {
        LogAnswer("GetNearRankingDelegate", success);
        _RankingInfo._MyState = GetListState(success, result);
        _RankingInfo._MyList = rows;
        const auto own = std::ranges::find_if(rows, &RankingUserInfomation::mySelf);
        if (own != rows.end()) _RankingInfo._MyRank = own->rank;
    };
    Network().RequestRankingGetNearRanking(GetBoard(), ListLength, onAnswer);
}

void PauseMenu::AwaitNearList() {
    if (_RankingInfo._MyState == RankingInfo::State::Waiting) return;
    GuiWaitingManager::FadeOverlayInstance().Close();
    // Only a successful answer updates the checked rank. The board opens after a failure as well,
    // with whatever the lists then hold.
    if (_RankingInfo._MyState == RankingInfo::State::Succeeded) {
        RankingScoreConfigSaveData scores = _SaveData->_RankingScoreConfig;
        scores.SetCheckedRank(GetBoard(), _RankingInfo._MyRank);
        Commit(_SaveData->_RankingScoreConfig, scores);
    }
    OpenRankingView();
}

void PauseMenu::OpenRankingView() {
    LeaveList(Phase::RankingListWait);
    _Ranking = _Look.rankingBoard(*_DialogParent);
    _Ranking->SetRengeRankingInfomation(_RankingInfo._TopList);
    _Ranking->SetNearRankingInfomation(_RankingInfo._MyList);
    _Ranking->Open(GetText(GetRankingBoardModeLabel(_GameMode)), _CloseLock, _GameMode);
}

void PauseMenu::AwaitRankingView() {
    if (!_Ranking->IsClose()) return;
    // Under the close lock the cross button is treated like any other way of closing the board and
    // leads back to the option menu.
    if (_Ranking->IsCrossButton() && !_CloseLock) return Close();
    // The node is destroyed while _Ranking still leads to it. Clearing the pointer afterwards
    // keeps later code from reaching a destroyed board.
    _Ranking->GetNode().Destroy();
    _Ranking = nullptr;
    OpenLogOptionMenu(false, Phase::PauseOpenWait);
}

void PauseMenu::SendRankingReset(Phase waiting, Phase next) {
    _Phase = waiting;
    // The two phases are captured by value because the callback can run after this method has
    // returned. The answer itself is not looked at: success and failure both lead to next, unless
    // the phase has changed in the meantime.
    Network().RequestRankingResetScroe(GetBoard(), GetUploadInfomation(), [=, this](bool, const NetworkResult&) {
        if (_Phase == waiting) _Phase = next;
    });
}

}  // namespace QX_Application
