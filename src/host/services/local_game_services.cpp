/*
 * Answers game service requests from a score database on this machine. `Serve` is the common path:
 * it does the work at once if the player is signed in, and queues the answer with the number of
 * the current frame. `Poll` hands out answers from earlier frames, in the order of asking.
 * Completions are therefore not called from within the request itself.
 */
#include "host/services/local_game_services.h"

#include <array>
#include <charconv>

#include <SQLiteCpp/Exception.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace host {

using engine::LeaderboardPage;

engine::UserProfile SystemUser() {
    // The data folder is the user's own, so the id can stay the same when the account is renamed or the folder moved.
    const passwd* account = getpwuid(geteuid());
    return {.userId = "local", .userName = account != nullptr ? account->pw_name : "Player"};
}

LocalGameServices::LocalGameServices(const std::filesystem::path& dataFolder, engine::UserProfile player)
    : _File(dataFolder / "services.db"), _Player(std::move(player)) {}

// If opening throws, the optional stays empty and the next call tries again.
ScoreDatabase& LocalGameServices::GetDatabase() {
    return _Database ? *_Database : _Database.emplace(_File);
}

// Answers still waiting are dropped, and their completions are not called.
void LocalGameServices::Activate(const Configuration& configuration) {
    _Configuration = configuration;
    _SignedIn = false;
    _Pending.clear();
}

void LocalGameServices::Poll() {
    while (!_Pending.empty() && _Pending.front().askedInFrame != engine::FrameCount()) {
        // The entry leaves the queue before it is delivered, because the completion may make new
        // requests or change the queue. Those requests carry the current frame's number, which
        // ends the loop.
        const auto deliver = std::move(_Pending.front().deliver);
        _Pending.pop_front();
        deliver();
    }
}

void LocalGameServices::SignIn(Completion<bool> done) {
    Trace("sign in");
    _Pending.push_back({engine::FrameCount(), [this, done = std::move(done)] {
                            // The state changes on delivery, so a request made between `SignIn`
                            // and that moment is still answered as signed out.
                            _SignedIn = true;
                            done(true);
                        }});
}

void LocalGameServices::SignOut() {
    Trace("sign out");
    _SignedIn = false;
}

// `work` runs before this returns, so the callers' lambdas may capture their arguments by
// reference. Only the finished answer is kept for later.
template <class Answer, class Work>
void LocalGameServices::Serve(std::string_view request, Completion<Answer> done, Work work) {
    Trace(request);
    Answer answer{};
    try {
        if (_SignedIn) answer = work();
    } catch (const SQLite::Exception& error) {
        engine::LogError("The file " + _File.string() + " could not be used (" + error.what() + ").");
    }
    _Pending.push_back({engine::FrameCount(), [done = std::move(done), answer = std::move(answer)] { done(answer); }});
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboard, Completion<bool> done) {
    Serve("report a score", std::move(done), [&] {
        GetDatabase().Record(leaderboard, std::array{ScoreDatabase::Score{_Player, score}});
        // Also the answer for a score that does not beat the best, as nothing failed.
        return true;
    });
}

void LocalGameServices::LoadTopScores(const std::string& leaderboard, int rowCount, Completion<LeaderboardPage> done) {
    Serve("load the top scores", std::move(done), [&] { return ReadPage(leaderboard, 0, rowCount); });
}

// A token is the number of rows before its page, a colon and the leaderboard.
void LocalGameServices::LoadMoreScores(const std::string& pageToken, int rowCount, Completion<LeaderboardPage> done) {
    Serve("load more scores", std::move(done), [&] {
        const char* const end = pageToken.data() + pageToken.size();
        std::uint32_t skip = 0;
        // "20:board" gives 20 and the rest as the name, which may itself contain colons. A token
        // without a leading number or its colon gives an empty page.
        const auto [colon, error] = std::from_chars(pageToken.data(), end, skip);
        if (error != std::errc() || colon == end || *colon != ':') return LeaderboardPage();
        return ReadPage({colon + 1, end}, skip, rowCount);
    });
}

LeaderboardPage LocalGameServices::ReadPage(const std::string& leaderboard, std::uint32_t skip, int rowCount) {
    // A count of 0 would leave no last entry to make the token from, and a negative limit means no
    // limit to SQLite.
    if (rowCount < 1) return {};
    // One row more than is asked for tells whether a page follows.
    LeaderboardPage page{.status = LeaderboardPage::Status::Success,
                         .entries = GetDatabase().GetEntries(leaderboard, skip, std::int64_t{rowCount} + 1),
                         .own = GetDatabase().FindEntry(leaderboard, _Player.userId)};
    // With 10 rows after the first 20, ranks 21 to 31 are read; 31 is removed, and the token
    // begins with 30, the rows to skip next time.
    if (std::ssize(page.entries) > rowCount) {
        page.entries.pop_back();
        page.nextPageToken = std::to_string(page.entries.back().rank) + ":" + leaderboard;
    }
    return page;
}

void LocalGameServices::LoadUsers(const std::vector<std::string>& userIds, Completion<engine::UserProfiles> done) {
    Serve("load profiles", std::move(done), [&] {
        // The profiles come in the order of the ids. The player's own comes from memory, so it is
        // known before any score is recorded.
        engine::UserProfiles profiles;
        for (const auto& id : userIds)
            profiles.push_back(id == _Player.userId ? _Player : GetDatabase().FindProfile(id));
        return profiles;
    });
}

void LocalGameServices::Trace(std::string_view request) const {
    if (_Configuration.debugLog) engine::Log(std::string("Game services: ").append(request));
}

}  // namespace host
