// The three leaderboards, fetched once a visit, the badges made from them, and the sign-in on which they depend.

#include <algorithm>

#include "engine/base/log.h"
#include "frontend/title/flow_title.h"
#include "localisation/localize_manager_base.h"
#include "pausemenu/settings_apply.h"

namespace QX_Application {
namespace {

using Look = RankingButton::DispInfo;

// Used for both lists: the number of rows from the top, and the size asked for around the player's
// own rank.
constexpr std::uint32_t ListLength = 100;

NetworkManager& Network() {
    return *NetworkManager::singleton();
}

template <class Step>
Step After(Step step, int steps) {
    // Relies on the order of the phases in the enum. Each request must be followed directly by its
    // wait, and each wait by the next request.
    return static_cast<Step>(static_cast<int>(step) + steps);
}

/// Rank 0 is none.
int TrophyFor(std::uint32_t rank) {
    // Ranks 1 to 10 give gold, 11 to 50 silver, 51 to 100 copper. Rank 101 gives iron, as does
    // having no rank.
    if (rank == 0 || rank > 100) return Look::TrophyIron;
    if (rank <= 10) return Look::TrophyGold;
    return rank <= 50 ? Look::TrophySilver : Look::TrophyCopper;
}

}  // namespace

// Each call acts on a request phase; the wait phases fall through to the default until an answer
// moves them on. A board's badges are set at the step after its second list, when both its answers
// are in.
void FlowTitle::StepPrefetch() {
    switch (_RankingPhase) {
    case RankingPhase::OriginalTopRankingRequest:
        return StartPrefetch();
    case RankingPhase::OriginalMyRankingRequest:
    case RankingPhase::HiScoreMyRankingRequest:
    case RankingPhase::TarvoskMyRankingRequest:
        return RequestNearList();
    case RankingPhase::HiScoreTopRankingRequest:
        ShowBoardBadges(RankingBoard::RankingTypeOriginal);
        return RequestTopList();
    case RankingPhase::TarvoskTopRankingRequest:
        ShowBoardBadges(RankingBoard::RankingTypeHiScore);
        return RequestTopList();
    case RankingPhase::LastSetup:
        ShowBoardBadges(RankingBoard::RankingTypeTarvosk);
        _RankingPhase = RankingPhase::End;
        return;
    default:
        return;
    }
}

void FlowTitle::StartPrefetch() {
    // Returning without a change of phase means this is tried again at the next step, until the
    // network is ready. Without a sign-in, or while one is changing, the prefetch ends at once.
    if (!Network().IsInitializeEnd()) return;
    if (Network().IsLogin() && !_SignChangeWait) return RequestTopList();
    _RankingPhase = RankingPhase::End;
}

// The answer can arrive before the request returns, so the wait starts first. After an error the remaining steps only
// set their badges.
bool FlowTitle::EnterWait() {
    if (!_RankingError) {
        // One step on is the wait for this request. In the other branch two steps on is the next
        // request, so the wait that nobody would answer is skipped.
        _RankingPhase = After(_RankingPhase, 1);
    } else {
        _RankingPhase = _Phase == Phase::FadeInWaitToGuide ? RankingPhase::End : After(_RankingPhase, 2);
    }
    return !_RankingError;
}

void FlowTitle::RequestTopList() {
    if (!EnterWait()) return;
    // `_RankingRequestBoardIdx` picks a mode, and the mode gives the board number for the request.
    // The same index says where the answer is stored, so it must not move while an answer is due.
    const std::uint32_t board = SettingsApply::GetRankingBoardNo(RannkingBoardMode.at(_RankingRequestBoardIdx));
    Network().RequestRankingGetRangeOfRanks(board, 0, ListLength, Callback(&FlowTitle::GetRangeOfRankDelegate));
}

void FlowTitle::RequestNearList() {
    if (!EnterWait()) return;
    const std::uint32_t board = SettingsApply::GetRankingBoardNo(RannkingBoardMode.at(_RankingRequestBoardIdx));
    Network().RequestRankingGetNearRanking(board, ListLength, Callback(&FlowTitle::GetNearRankingDelegate));
}

void FlowTitle::GetRangeOfRankDelegate(bool success, const NetworkResult& result, const RankingRows& list) {
    using enum RankingInfo::State;
    RankingInfo& info = _RankingInfo.at(_RankingRequestBoardIdx);
    // A successful answer with no rows still counts as failed, so the badge stays a frame and the
    // board cannot be opened. The same holds for answers that arrive after rankings have been
    // disabled.
    info._TopRankingState = success && !list.empty() && !_DisableRanking ? Fetched : Failed;
    info._TopRankingList = list;
    TakeAnswer(result);
}

void FlowTitle::GetNearRankingDelegate(bool registScore, const NetworkResult& result, const RankingRows& list) {
    using enum RankingInfo::State;
    engine::Log(std::string("!!! GetNearRankingDelegate success") + (registScore ? "True" : "False"));
    RankingInfo& info = _RankingInfo.at(_RankingRequestBoardIdx);
    info._MyRankingState = registScore && !_DisableRanking ? Fetched : Failed;
    const auto own = std::ranges::find_if(list, &RankingUserInfomation::mySelf);
    // If the player's own row is not in the list, the score and rank keep their former values.
    if (info._MyRankingState == Fetched && own != list.end()) {
        info._MyScore = own->score;
        info._MyRank = own->rank;
    }
    info._MyRankingList = list;
    // The near list is the second of a board's two requests, so the index moves on here and not
    // after the top list. With three boards it runs 0, 1, 2 and then stays at 2, within range for
    // `at`.
    _RankingRequestBoardIdx = std::min(_RankingRequestBoardIdx + 1, _RankingInfo.size() - 1);
    TakeAnswer(result);
}

void FlowTitle::TakeAnswer(const NetworkResult& result) {
    // Once an error has been seen it sticks, and `EnterWait` sends no more requests.
    _RankingError = _RankingError || Network().IsNetworkError(result);
    // When the player is already on the way into a game, the answer just received is the last one,
    // so the game need not wait for the remaining boards.
    const bool leaving = _Phase == Phase::FadeInWaitToGuide || _Phase == Phase::LoadStateSaveRankingWait;
    const bool goesOn = !leaving && !_SignChangeWait && Network().IsLogin() && _RankingPhase != RankingPhase::End;
    _RankingPhase = goesOn ? After(_RankingPhase, 1) : RankingPhase::End;
}

void FlowTitle::ShowBoardBadges(std::uint32_t board) {
    using enum RankingInfo::State;
    const RankingInfo& info = _RankingInfo.at(board);
    // The mark shows that the rank differs from the one last looked at, which `OpenRanking`
    // stores. With 40 stored and 12 now, the badge is a silver trophy with an exclamation mark,
    // provided the top list was fetched.
    const bool changed = !_RankingError && info._MyRankingState != Failed &&
                         info._MyRank != SaveData()._RankingScoreConfig.GetCheckedRank(board);
    for (const ModeButtonParam& row : ButtonParams) {
        // Modes can share a board, so every row is checked. The manual is skipped before its board
        // number is asked for.
        if (row._Mode == ID_Manual || SettingsApply::GetRankingBoardNo(row._Mode) != board) continue;
        SetRankingIcon(row._Ranking, info._TopRankingState == Fetched, info._MyRank, changed);
    }
    _GuideUpdate = true;
}

void FlowTitle::SetRankingIcon(int rankingButtonID, bool state, std::uint32_t rank, bool changedRank) {
    const int trophy = changedRank ? Look::TypeTrophyExclamation : Look::TypeTrophy;
    GetBadge<RankingButton>(rankingButtonID).SetDisInfo({state ? trophy : Look::TypeFrame, TrophyFor(rank)});
}

// Signs in or out, depending on the state at the moment of the press. The state is read once, so
// the later steps agree with each other.
void FlowTitle::OnPressedLoginButton() {
    PlaySE(SoundResources::SE_Fix);
    const bool signedIn = Network().IsLogin();
    if (signedIn) ForgetRankings();
    // One change at a time: further presses stop here until `OnSignChange` clears the flag.
    if (std::exchange(_SignChangeWait, true)) return;
    if (!signedIn) return Network().RequestLogin(Callback(&FlowTitle::OnSignChange));

    // Pending callbacks go before the logout is requested; afterwards, the logout's own callback
    // would be removed too.
    Network().RemoveCallbacks();
    // A kept score that is on its way will now never be answered. It stays kept.
    if (_Phase == Phase::ReserveScoreUp || _Phase == Phase::ReserveScoreUpWait) _Phase = Phase::Title;
    Network().RequestLogout(Callback(&FlowTitle::OnSignChange));
}

// Clears what belongs to the account that is leaving. With the flag set and the phase at `End`, a
// late answer is marked as failed and does not restart the prefetch.
void FlowTitle::ForgetRankings() {
    _DisableRanking = true;
    _RankingPhase = RankingPhase::End;
    _RankingInfo = {};
    for (const ModeButtonParam& row : ButtonParams) SetRankingIcon(row._Ranking, false, 0, false);
}

// The wait ends on failure too, or the button would stay dead. The label is left for a later step
// and changes only if the sign-in state did.
void FlowTitle::OnSignChange(bool success) {
    if (success) _LoginStateTextChange = true;
    _SignChangeWait = false;
}

void FlowTitle::SetLoginButtonText() {
    // The label names what a press will do, so a signed-in player sees the logout text.
    _LoginButton->SetTextLabel(GetText(Network().IsLogin() ? T::TitleLogout : T::TitleLogin));
}

}  // namespace QX_Application
