#pragma once

#include <deque>

#include "host/services/score_database.h"

namespace host {

/// The user under whose account the program runs.
engine::UserProfile SystemUser();

/// Game services that need no server: one player signs in, and the leaderboards are `services.db` in the data folder.
/// A request is carried out at once and answered in the next frame.
class LocalGameServices : public engine::GameServices {
public:
    LocalGameServices(const std::filesystem::path& dataFolder, engine::UserProfile player);

    /// Opened on first use.
    ScoreDatabase& GetDatabase();

    void Activate(const Configuration& configuration) override;
    void Poll() override;

    void SignIn(Completion<bool> done) override;
    void SignOut() override;
    bool IsSignedIn() const override { return _SignedIn; }
    std::string GetUserId() const override { return _SignedIn ? _Player.userId : std::string(); }

    void ReportScore(std::int64_t score, const std::string& leaderboard, Completion<bool> done) override;
    void LoadTopScores(const std::string& leaderboard, int rowCount, Completion<engine::LeaderboardPage> done) override;
    void LoadMoreScores(const std::string& pageToken, int rowCount, Completion<engine::LeaderboardPage> done) override;
    void LoadUsers(const std::vector<std::string>& userIds, Completion<engine::UserProfiles> done) override;

private:
    struct Pending {
        std::uint64_t askedInFrame;
        std::function<void()> deliver;
    };

    /// Queues the answer of `work`; when the player is signed out or the file fails, an empty one, which means failure.
    template <class Answer, class Work>
    void Serve(std::string_view request, Completion<Answer> done, Work work);
    engine::LeaderboardPage ReadPage(const std::string& leaderboard, std::uint32_t skip, int rowCount);
    void Trace(std::string_view request) const;

    std::filesystem::path _File;
    std::optional<ScoreDatabase> _Database;
    engine::UserProfile _Player;
    Configuration _Configuration;
    bool _SignedIn = false;
    std::deque<Pending> _Pending;
};

}  // namespace host
