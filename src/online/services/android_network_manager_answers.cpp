/*
 * Takes the adapter's answers and brings requests to their end. A score or sign-in answer settles
 * its request directly, while a filled list takes two steps: its scores are kept in
 * `_ProfileLoads` until the players' profiles arrive, then both are joined into rows. `Deliver`
 * ends a request by calling its callback; a network failure may first go to the error dialog,
 * which delivers it on closing.
 */
#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "online/services/android_network_manager.h"

namespace QX_Framework {
namespace {

using Scores = GooglePlayGameServicesWrapperBase::Scores;

std::string PlayerId() {
    return engine::GetHost().GetGameServices().GetUserId();
}

/// Empty unless the profiles are those of these scores, in whatever order.
std::optional<RankingRows> Pair(const Scores& scores, const engine::UserProfiles& profiles) {
    if (scores.size() != profiles.size()) return std::nullopt;
    const std::string playerId = PlayerId();
    RankingRows rows;
    for (const engine::LeaderboardEntry& entry : scores) {
        const auto profile =
            std::ranges::find_if(profiles, [&](const auto& each) { return each && each->userId == entry.userId; });
        // One missing profile rejects the whole match, so a list never comes out with gaps. Scores
        // of a, b and profiles of b, a give rows for a, then b.
        if (profile == profiles.end()) return std::nullopt;
        rows.push_back({.userName = (*profile)->userName,
                        .score = entry.value,
                        .rank = entry.rank,
                        .mySelf = entry.userId == playerId});
    }
    return rows;
}

/// Forgets the callback first, so that it may make the next request.
template <class Callback, class... Args>
void CallOnce(Callback& stored, const Args&... args) {
    if (const Callback callback = std::exchange(stored, nullptr)) callback(args...);
}

}  // namespace

void AndroidNetworkManager::OnAuthenticated(bool success) {
    engine::Log("---ログインコールバック呼び出し");
    // Stopped here because a failure reaches `Deliver` only when the dialog closes, and the timer
    // would run on until then.
    ErrorCountReset(Request::SignIn);
    success ? Deliver(Request::SignIn, true, {}) : ShowError(Request::SignIn);
    // Set after a failure too: it says that the sign-in has been answered, not that it worked.
    _IsInitializeEnd = true;
}

void AndroidNetworkManager::OnSignout() {
    // No outcome is passed in, so the sign-in state tells it: still signed in means failure.
    IsLogin() ? ShowError(Request::SignOut) : Deliver(Request::SignOut, true, {});
}

void AndroidNetworkManager::OnReportedScore(bool success, const NetworkResult& result) {
    engine::Log("---スコアアップコールバック呼び出し");
    ErrorCountReset(Request::Score);
    DeliverOrShowError(Request::Score, success, result);
}

void AndroidNetworkManager::OnLoadedTopScore(bool success, const Scores& scores, const NetworkResult& result) {
    engine::Log("---トップスコアコールバック呼び出し");
    if (!success) {
        engine::Log("---トップスコア失敗終了");
        return DeliverOrShowError(Request::TopList, false, result);
    }
    // The list's timer keeps running, so its limit covers the profile request as well.
    scores.empty() ? Deliver(Request::TopList, true, result) : LoadProfiles(Request::TopList, scores);
}

void AndroidNetworkManager::OnLoadedNearScore(bool success, const Scores& scores, const NetworkResult& result) {
    engine::Log("---ニアスコアコールバック呼び出し");
    if (!success) {
        engine::Log("---ニアスコア失敗終了");
        return DeliverOrShowError(Request::NearList, false, result);
    }
    // A list without the player fails at once and opens no dialog.
    const bool holdsPlayer = std::ranges::count(scores, PlayerId(), &engine::LeaderboardEntry::userId) > 0;
    holdsPlayer ? LoadProfiles(Request::NearList, scores) : Deliver(Request::NearList, false, result);
}

void AndroidNetworkManager::LoadProfiles(Request list, const Scores& scores) {
    DropProfileLoad(list);
    _ProfileLoads.push_back({list, scores});
    std::vector<std::string> ids;
    for (const engine::LeaderboardEntry& entry : scores) ids.push_back(entry.userId);
    engine::Log("---ユーザープロフィール呼び出し");
    _Wrapper->LoadUsers(ids);
}

void AndroidNetworkManager::DropProfileLoad(Request list) {
    std::erase_if(_ProfileLoads, [&](const ProfileLoad& load) { return load.list == list; });
}

void AndroidNetworkManager::OnLoadedUser(bool success, const engine::UserProfiles& profiles,
                                         const NetworkResult& result) {
    engine::Log("---ユーザープロフィールコールバック呼び出し");
    if (!IsNetworkError(result)) {
        for (const ProfileLoad& load : _ProfileLoads) {
            // The answer names no request, so its ids are tried against the loads: if one waits
            // for a, b and another for b, c, d, then profiles of b, c, d go to the second.
            // `Deliver` erases from the list being walked, so the loop must end with it.
            if (const auto rows = Pair(load.scores, profiles)) return Deliver(load.list, success, result, *rows);
        }
        return;
    }
    _IsNetworkError = true;
    if (_ProfileLoads.empty()) return;
    // A failure does not say whose it is; the oldest load is the likeliest.
    const Request list = _ProfileLoads.front().list;
    // Dropped now, or a late answer could deliver the list while its dialog is still open.
    DropProfileLoad(list);
    _ShownErrors.empty() ? ShowError(list) : Deliver(list, false, result);
}

void AndroidNetworkManager::DeliverOrShowError(Request request, bool success, const NetworkResult& result) {
    if (IsNetworkError(result)) {
        _IsNetworkError = true;
        // A list that times out while waiting for its profiles finds its own load here, so it
        // fails without a dialog.
        if (_ShownErrors.empty() && _ProfileLoads.empty()) return ShowError(request);
    }
    Deliver(request, success, result);
}

void AndroidNetworkManager::Deliver(Request request, bool success, const NetworkResult& result,
                                    const RankingRows& rows) {
    // Timer and load are cleared before the callback, which may send the same request again and
    // need them anew.
    ErrorCountReset(request);
    DropProfileLoad(request);
    switch (request) {
    case Request::SignIn:
        return CallOnce(_OnAuthenticated, success);
    case Request::SignOut:
        return CallOnce(_OnLogouted, success);
    case Request::Score:
        return CallOnce(_OnRankingSetScroe, success, result);
    case Request::TopList:
        return CallOnce(_OnGetRangeOfRanks, success, result, rows);
    case Request::NearList:
        return CallOnce(_OnGetNearRanking, success, result, rows);
    case Request::Profiles:
    case Request::Num:
        return;
    }
}

}  // namespace QX_Framework
