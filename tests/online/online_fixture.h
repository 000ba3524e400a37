/*
 * Turns the network manager's callbacks into a queue of answers that tests can compare. Upload,
 * AskTop and AskNear send requests whose callbacks append to answers, and Take runs the app until
 * the oldest can be removed. Faults are scripted through services, which refers into app and so
 * depends on it being declared earlier.
 */
#pragma once

#include <gmock/gmock.h>

#include "online/network_manager.h"
#include "support/players/player.h"

namespace test {

/// The application on an empty stage, signed in, with every answer of the manager kept.
class OnlineFixture : public testing::Test {
protected:
    using Call = ScriptedServices::Call;
    using NetworkResult = QX_Framework::NetworkResult;
    using RankingRows = QX_Framework::RankingRows;

    struct Answer {
        bool success = false;
        bool networkError = false;
        RankingRows rows;

        bool operator==(const Answer&) const = default;
    };

    const Answer Done{.success = true};
    // A request that did not succeed although the network was not at fault.
    const Answer NoData{};
    const Answer NetworkFailure{.networkError = true};

    OnlineFixture() { app.StartStage(); }

    static QX_Framework::NetworkManager& Manager() { return *QX_Framework::NetworkManager::singleton(); }

    auto Keep() {
        // The default for rows lets the same lambda serve callbacks that bring no rows.
        return [this](bool success, const NetworkResult& result, const RankingRows& rows = {}) {
            answers.push_back({success, Manager().IsNetworkError(result), rows});
        };
    }
    void Upload(std::int64_t score, std::uint32_t board = 0) {
        Manager().RequestRankingSetScroe(board, score, {}, Keep());
    }
    void AskTop(std::uint32_t board = 0) { Manager().RequestRankingGetRangeOfRanks(board, 0, 100, Keep()); }
    void AskNear(std::uint32_t board = 0) { Manager().RequestRankingGetNearRanking(board, 100, Keep()); }

    /// Waits for the oldest answer that has not been taken.
    Answer Take() {
        if (!app.WaitUntil([&] { return !answers.empty(); })) throw std::runtime_error("No answer came.");
        Answer answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    // Declared before app and so destroyed after it: a callback that runs while the app shuts down
    // still finds the vector.
    std::vector<Answer> answers;
    App app{{.start = false}};
    Player player{app};
    ScriptedServices& services = app.Host().services;
};

}  // namespace test
