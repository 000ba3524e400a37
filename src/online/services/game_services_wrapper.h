#pragma once

#include "engine/base/handle.h"
#include "framework/namespaces.h"
#include "online/services/game_services_wrapper_base.h"

namespace QX_Application {

/// The game services' identifiers of the three boards: configuration values.
struct LeaderboardIDs {
    std::string AndroidRankingBoardIDOriginal;
    std::string AndroidRankingBoardIDHighScore;
    std::string AndroidRankingBoardIDTarvosk;
};

/// This game's adapter to the host's game services. A list has at most `RowCount` rows, whatever is asked for.
class GooglePlayGameServicesWrapper : public GooglePlayGameServicesWrapperBase, public engine::Tracked {
public:
    static constexpr int RowCount = 25;

    explicit GooglePlayGameServicesWrapper(LeaderboardIDs ids);

    /// An unknown id counts as ORIGINAL MODE's.
    const std::string& ConvertID(std::uint32_t id) const override;
    void Initialize(Callbacks callbacks) override;
    void Authenticate() override;
    /// Answers before it returns.
    void Signout() override;
    void ReportScore(std::uint32_t leaderboardID, std::int64_t score) override;
    void LoadScoresTop(std::uint32_t leaderboardID, int startIdx, int length) override;
    /// The player is in the middle of the rows, unless the board ends too soon on one side.
    void LoadScoresNear(std::uint32_t leaderboardID, int length) override;
    void LoadUsers(const std::vector<std::string>& userIDs) override;

private:
    /// Makes a completion that does nothing once the adapter has ended.
    template <class Step>
    auto WhileAlive(Step step);

    void OnTopPage(const engine::LeaderboardPage& page) const;
    void OnFirstNearPage(const engine::LeaderboardPage& page);
    /// Takes one more page of the walk down to the player; `rows` are those above it.
    void WalkToPlayer(const std::string& userId, Scores rows, const engine::LeaderboardPage& page);

    LeaderboardIDs _LeaderboardIDs;
};

}  // namespace QX_Application
