/*
 * Defines the calls by which the game services are asked to sign in, take a score and load boards
 * or users. Every request returns nothing, so an outcome can reach the caller only through the
 * functions handed over in Callbacks. Initialize brings them and therefore comes before any
 * request whose answer matters.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/game_services.h"
#include "online/network_manager.h"

namespace QX_Framework {

/// The adapter through which the manager reaches the game-services client.
class GooglePlayGameServicesWrapperBase {
public:
    using AndroidNetworkResult = QX_Framework::AndroidNetworkResult;
    using Scores = std::vector<engine::LeaderboardEntry>;
    using ScoresCallback = std::function<void(bool success, const Scores& scores, const NetworkResult& result)>;

    /// Where the answers go. An answer whose entry is empty is dropped.
    struct Callbacks {
        std::function<void(bool success)> OnAuthenticated;
        std::function<void()> OnSignout;
        NetworkManager::ScoreCallback OnReportedScore;
        ScoresCallback OnLoadedTopScore;
        ScoresCallback OnLoadedNearScore;
        std::function<void(bool success, const engine::UserProfiles& profiles, const NetworkResult& result)>
            OnLoadedUser;
    };

    virtual ~GooglePlayGameServicesWrapperBase() = default;

    /// The client's identifier of a board.
    virtual const std::string& ConvertID(std::uint32_t id) const = 0;
    virtual void Initialize(Callbacks callbacks) = 0;
    virtual void Authenticate() = 0;
    virtual void Signout() = 0;
    virtual void ReportScore(std::uint32_t leaderboardID, std::int64_t score) = 0;
    virtual void LoadScoresTop(std::uint32_t leaderboardID, int startIdx, int length) = 0;
    virtual void LoadScoresNear(std::uint32_t leaderboardID, int length) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs) = 0;

protected:
    // Open to implementations directly. Until it is filled all its entries are empty, and calling
    // an empty std::function throws, so an entry has to be tested before it is called.
    Callbacks _Callbacks;
};

}  // namespace QX_Framework
