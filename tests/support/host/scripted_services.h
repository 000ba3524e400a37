#pragma once

#include <limits>
#include <map>

#include "host/services/local_game_services.h"

namespace test {

/// The real local game services, which a test can fill and make slow, silent or failing. Boards go by their ids.
class ScriptedServices : public engine::GameServices {
public:
    enum class Call { SignIn, SignOut, ReportScore, LoadScores, LoadUsers };

    static constexpr const char* PlayerName = "Rider";

    explicit ScriptedServices(const std::filesystem::path& dataFolder);

    void AddScore(std::uint32_t board, const std::string& rival, std::int64_t score);
    /// "Rival 1" with the score `best`, "Rival 2" with `step` less, and so on.
    void AddRivals(std::uint32_t board, int count, std::int64_t best, std::int64_t step);
    void AddOwnScore(std::uint32_t board, std::int64_t score);
    std::optional<engine::LeaderboardEntry> OwnEntry(std::uint32_t board);

    // These hold for the calls made from now on, over restarts too. A sign-out can only fail.
    void Fail(Call call) { _Conduct[call].fails = true; }
    void Delay(Call call, float seconds) { _Conduct[call].delay = seconds; }
    void Silence(Call call) { Delay(call, std::numeric_limits<float>::infinity()); }
    void Recover() { _Conduct.clear(); }

    /// When set, it may change each page that has been read.
    std::function<void(engine::LeaderboardPage&)> alterPage;
    /// When set, it may change the profiles that have been read.
    std::function<void(engine::UserProfiles&)> alterProfiles;

    int Count(Call call) { return _Counts[call]; }

    void Activate(const Configuration& configuration) override;
    void Poll() override;
    void SignIn(Completion<bool> done) override;
    void SignOut() override;
    bool IsSignedIn() const override { return _Real.IsSignedIn(); }
    std::string GetUserId() const override { return _Real.GetUserId(); }
    void ReportScore(std::int64_t score, const std::string& leaderboard, Completion<bool> done) override;
    void LoadTopScores(const std::string& leaderboard, int rowCount, Completion<engine::LeaderboardPage> done) override;
    void LoadMoreScores(const std::string& pageToken, int rowCount, Completion<engine::LeaderboardPage> done) override;
    void LoadUsers(const std::vector<std::string>& userIds, Completion<engine::UserProfiles> done) override;

private:
    struct Conduct {
        bool fails = false;
        float delay = 0;
    };

    /// Lets `ask` put the request to the real client when it is due, or fails it then.
    template <class Answer, class Ask>
    void Pass(Call call, Completion<Answer> done, const Ask& ask);

    host::LocalGameServices _Real;
    std::map<Call, Conduct> _Conduct;
    std::map<Call, int> _Counts;
    /// By the game time at which they are due.
    std::multimap<double, std::function<void()>> _Held;
};

}  // namespace test
