#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LeaderboardEntry {
    std::string userId;
    std::int64_t value = 0;
    /// 1 is the top.
    std::uint32_t rank = 0;

    bool operator==(const LeaderboardEntry&) const = default;
};

/// One page of a public, all-time leaderboard.
struct LeaderboardPage {
    enum class Status { Error = -1, Success = 1, SuccessWithStale = 2 };

    Status status = Status::Error;
    /// In rank order.
    std::vector<LeaderboardEntry> entries;
    /// The signed-in player's entry, on whichever page it is; empty without a score on this board.
    std::optional<LeaderboardEntry> own;
    /// Empty on the last page.
    std::string nextPageToken;

    bool IsValid() const { return status == Status::Success || status == Status::SuccessWithStale; }
};

struct UserProfile {
    std::string userId;
    std::string userName;

    bool operator==(const UserProfile&) const = default;
};

/// One element for each id that was asked for, empty where the id is unknown; none at all when the request failed.
using UserProfiles = std::vector<std::optional<UserProfile>>;

/// The game-services client: sign-in, leaderboards and profiles.
///
/// A completion runs in the `Poll` of a later frame, or never. It may outlive whoever asked, so it must not hold a
/// plain reference.
class GameServices {
public:
    template <class Answer>
    using Completion = std::function<void(const Answer&)>;

    struct Configuration {
        /// Whether the client writes its requests to the engine's log.
        bool debugLog = false;
    };

    virtual ~GameServices() = default;

    /// Sets the client up and makes it the provider for this run: signed out, with no request under way.
    virtual void Activate(const Configuration& configuration) = 0;
    virtual void Poll() = 0;

    virtual void SignIn(Completion<bool> done) = 0;
    /// `IsSignedIn` tells at once whether it worked.
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty when signed out.
    virtual std::string GetUserId() const = 0;

    /// A board keeps each player's best score; reporting a lower one succeeds and changes nothing.
    virtual void ReportScore(std::int64_t score, const std::string& leaderboard, Completion<bool> done) = 0;
    virtual void LoadTopScores(const std::string& leaderboard, int rowCount, Completion<LeaderboardPage> done) = 0;
    virtual void LoadMoreScores(const std::string& pageToken, int rowCount, Completion<LeaderboardPage> done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds, Completion<UserProfiles> done) = 0;
};

}  // namespace engine
