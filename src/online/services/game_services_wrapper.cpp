/*
 * Translates between the manager's requests and the platform's game services. `Initialize` stores
 * the callbacks and must come before the other calls; a service answer then passes `WhileAlive`
 * and ends in one of those callbacks. The list near the player may need several answers:
 * `OnFirstNearPage` learns the player's id from the top page, and `WalkToPlayer` fetches page
 * after page until there are enough rows around it.
 */
#include "online/services/game_services_wrapper.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "savedata/ranking_board.h"

namespace QX_Application {
namespace {

using engine::LeaderboardEntry;
using engine::LeaderboardPage;

// Halved and rounded down: 25 rows would give 12 on each side of the player.
constexpr int RowsOnEachSide = GooglePlayGameServicesWrapper::RowCount / 2;

engine::GameServices& Client() {
    return engine::GetHost().GetGameServices();
}

NetworkResult ResultOf(bool reached) {
    return AndroidNetworkResult{reached ? AndroidNetworkResult::Success : AndroidNetworkResult::NetworkFailure};
}

template <class Callback, class... Args>
void Answer(const Callback& callback, const Args&... args) {
    if (callback) callback(args...);
}

}  // namespace

template <class Step>
auto GooglePlayGameServicesWrapper::WhileAlive(Step step) {
    // The step holds a plain `this`, so the handle is checked first: an answer may come after the
    // adapter is gone.
    return [self = engine::Handle(*this), step = std::move(step)](const auto& answer) {
        if (self) step(answer);
    };
}

GooglePlayGameServicesWrapper::GooglePlayGameServicesWrapper(LeaderboardIDs ids) : _LeaderboardIDs(std::move(ids)) {}

const std::string& GooglePlayGameServicesWrapper::ConvertID(std::uint32_t id) const {
    if (id == RankingBoard::RankingTypeTarvosk) return _LeaderboardIDs.AndroidRankingBoardIDTarvosk;
    if (id == RankingBoard::RankingTypeHiScore) return _LeaderboardIDs.AndroidRankingBoardIDHighScore;
    // Every other id falls back to this board.
    return _LeaderboardIDs.AndroidRankingBoardIDOriginal;
}

void GooglePlayGameServicesWrapper::Initialize(Callbacks callbacks) {
    _Callbacks = std::move(callbacks);
    Client().Activate({.debugLog = true});
}

void GooglePlayGameServicesWrapper::Authenticate() {
    engine::Log("---Authenticate Flag ON");
    Client().SignIn(WhileAlive([this](bool ok) { Answer(_Callbacks.OnAuthenticated, ok); }));
}

void GooglePlayGameServicesWrapper::Signout() {
    Client().SignOut();
    Answer(_Callbacks.OnSignout);
}

void GooglePlayGameServicesWrapper::ReportScore(std::uint32_t leaderboardID, std::int64_t score) {
    Client().ReportScore(score, ConvertID(leaderboardID),
                         WhileAlive([this](bool ok) { Answer(_Callbacks.OnReportedScore, ok, ResultOf(ok)); }));
}

void GooglePlayGameServicesWrapper::LoadScoresTop(std::uint32_t leaderboardID, int /*startIdx*/, int /*length*/) {
    // Start and length are ignored: the request is for `RowCount` rows from the top.
    Client().LoadTopScores(ConvertID(leaderboardID), RowCount,
                           WhileAlive([this](const LeaderboardPage& page) { OnTopPage(page); }));
}

void GooglePlayGameServicesWrapper::OnTopPage(const LeaderboardPage& page) const {
    if (!page.IsValid()) return Answer(_Callbacks.OnLoadedTopScore, false, Scores(), ResultOf(false));
    if (page.own) engine::Log(std::to_string(page.own->rank));
    Answer(_Callbacks.OnLoadedTopScore, true, page.entries, ResultOf(true));
}

void GooglePlayGameServicesWrapper::LoadScoresNear(std::uint32_t leaderboardID, int /*length*/) {
    Client().LoadTopScores(ConvertID(leaderboardID), RowCount,
                           WhileAlive([this](const LeaderboardPage& page) { OnFirstNearPage(page); }));
}

void GooglePlayGameServicesWrapper::OnFirstNearPage(const LeaderboardPage& page) {
    // A valid page without an own entry fails the request but carries a successful result, so the
    // manager shows no network error for it.
    if (!page.IsValid() || !page.own) {
        return Answer(_Callbacks.OnLoadedNearScore, false, Scores(), ResultOf(page.IsValid()));
    }
    engine::Log(std::to_string(page.own->rank));
    WalkToPlayer(page.own->userId, {}, page);
}

// The walk looks for the player's id and not for a rank, which ties and new scores may shift on the way.
void GooglePlayGameServicesWrapper::WalkToPlayer(const std::string& userId, Scores rows, const LeaderboardPage& page) {
    if (!page.IsValid()) return Answer(_Callbacks.OnLoadedNearScore, false, Scores(), ResultOf(false));

    rows.insert(rows.end(), page.entries.begin(), page.entries.end());
    // Equals the number of rows while the player has not been found, so `wanted` exceeds it and
    // the walk goes on.
    const auto above = std::ranges::find(rows, userId, &LeaderboardEntry::userId) - rows.begin();
    const auto wanted = std::max<std::ptrdiff_t>(above + 1 + RowsOnEachSide, RowCount);
    const bool complete = std::ssize(rows) >= wanted || page.nextPageToken.empty();
    // With a `RowCount` of 10 and the player 14th, the second page makes 20 rows and `wanted` is
    // 13 + 1 + 5 = 19. Cutting there and keeping the last 10 leaves places 10 to 19. During the
    // walk, the second cut also bounds the rows carried on.
    if (std::ssize(rows) > wanted) rows.erase(rows.begin() + wanted, rows.end());
    if (std::ssize(rows) > RowCount) rows.erase(rows.begin(), rows.end() - RowCount);
    // Also reached when the board ends first; the manager rejects the rows if the player is not
    // among them.
    if (complete) return Answer(_Callbacks.OnLoadedNearScore, true, rows, ResultOf(true));

    Client().LoadMoreScores(page.nextPageToken, RowCount, WhileAlive([this, userId, rows](const LeaderboardPage& next) {
                                WalkToPlayer(userId, rows, next);
                            }));
}

void GooglePlayGameServicesWrapper::LoadUsers(const std::vector<std::string>& userIDs) {
    Client().LoadUsers(userIDs, WhileAlive([this](const engine::UserProfiles& profiles) {
                           // One missing profile, or none at all, fails the whole batch as a
                           // network failure.
                           const bool ok = !profiles.empty() &&
                                           std::ranges::count(profiles, std::optional<engine::UserProfile>()) == 0;
                           Answer(_Callbacks.OnLoadedUser, ok, profiles, ResultOf(ok));
                       }));
}

}  // namespace QX_Application
