/*
 * Wraps the real local game services so that a test can fill their boards and make calls fail or
 * wait. Requests that expect an answer go through Pass, which counts them and either asks the real
 * services at once or holds the request in `_Held` until Poll finds it due by game time. The Add
 * methods and OwnEntry go straight to the score database, so conduct and counts do not touch them.
 */
#include "support/host/scripted_services.h"

#include <array>

#include "engine/base/time.h"

namespace test {
namespace {

using engine::LeaderboardPage;
using Score = host::ScoreDatabase::Score;

engine::UserProfile Own() {
    return {"player", ScriptedServices::PlayerName};
}

Score RivalScore(const std::string& name, std::int64_t value) {
    return {{"id of " + name, name}, value};
}

// Turns a board's index into its leaderboard id; `at` throws when the index is past the end.
std::string Leaderboard(std::uint32_t board) {
    return std::array{VELTRAX_LEADERBOARDS}.at(board);
}

// Copies `alter` now, so setting another hook later does not affect requests already made. The
// hook also sees the empty answer of a failed call.
template <class Answer>
auto Altered(const std::function<void(Answer&)>& alter, engine::GameServices::Completion<Answer> done) {
    return engine::GameServices::Completion<Answer>([alter, done = std::move(done)](Answer answer) {
        if (alter) alter(answer);
        done(answer);
    });
}

}  // namespace

ScriptedServices::ScriptedServices(const std::filesystem::path& dataFolder) : _Real(dataFolder, Own()) {}

void ScriptedServices::AddScore(std::uint32_t board, const std::string& rival, std::int64_t score) {
    _Real.GetDatabase().Record(Leaderboard(board), std::array{RivalScore(rival, score)});
}

void ScriptedServices::AddRivals(std::uint32_t board, int count, std::int64_t best, std::int64_t step) {
    std::vector<Score> scores;
    scores.reserve(count);
    for (int i = 0; i < count; ++i) scores.push_back(RivalScore("Rival " + std::to_string(i + 1), best - i * step));
    _Real.GetDatabase().Record(Leaderboard(board), scores);
}

void ScriptedServices::AddOwnScore(std::uint32_t board, std::int64_t score) {
    _Real.GetDatabase().Record(Leaderboard(board), std::array{Score{Own(), score}});
}

std::optional<engine::LeaderboardEntry> ScriptedServices::OwnEntry(std::uint32_t board) {
    return _Real.GetDatabase().FindEntry(Leaderboard(board), Own().userId);
}

// Requests still held are dropped without an answer, while conduct and counts stay.
void ScriptedServices::Activate(const Configuration& configuration) {
    _Held.clear();
    _Real.Activate(configuration);
}

// An entry leaves the map before it runs, so its callback may hold new ones. The comparison is
// strict: an entry due at 5.0 waits until the time is past 5.0, and one due at infinity never
// runs.
void ScriptedServices::Poll() {
    while (!_Held.empty() && _Held.begin()->first < engine::GameTime()) _Held.extract(_Held.begin()).mapped()();
    _Real.Poll();
}

template <class Answer, class Ask>
void ScriptedServices::Pass(Call call, Completion<Answer> done, const Ask& ask) {
    ++_Counts[call];
    const Conduct conduct = _Conduct[call];
    if (!conduct.fails && conduct.delay <= 0) return ask(std::move(done));
    // The lambda keeps copies, so a later Recover does not change this answer. A failure without a
    // delay is held too and comes with a later Poll.
    _Held.emplace(engine::GameTime() + conduct.delay, [=] { conduct.fails ? done(Answer{}) : ask(done); });
}

void ScriptedServices::SignIn(Completion<bool> done) {
    Pass(Call::SignIn, std::move(done), [this](auto answer) { _Real.SignIn(std::move(answer)); });
}

void ScriptedServices::SignOut() {
    ++_Counts[Call::SignOut];
    if (!_Conduct[Call::SignOut].fails) _Real.SignOut();
}

void ScriptedServices::ReportScore(std::int64_t score, const std::string& leaderboard, Completion<bool> done) {
    Pass(Call::ReportScore, std::move(done),
         [=, this](auto answer) { _Real.ReportScore(score, leaderboard, std::move(answer)); });
}

// Shares its conduct and its count with LoadMoreScores.
void ScriptedServices::LoadTopScores(const std::string& leaderboard, int rowCount, Completion<LeaderboardPage> done) {
    Pass(Call::LoadScores, Altered(alterPage, std::move(done)),
         [=, this](auto answer) { _Real.LoadTopScores(leaderboard, rowCount, std::move(answer)); });
}

void ScriptedServices::LoadMoreScores(const std::string& pageToken, int rowCount, Completion<LeaderboardPage> done) {
    Pass(Call::LoadScores, Altered(alterPage, std::move(done)),
         [=, this](auto answer) { _Real.LoadMoreScores(pageToken, rowCount, std::move(answer)); });
}

void ScriptedServices::LoadUsers(const std::vector<std::string>& userIds, Completion<engine::UserProfiles> done) {
    Pass(Call::LoadUsers, Altered(alterProfiles, std::move(done)),
         [=, this](auto answer) { _Real.LoadUsers(userIds, std::move(answer)); });
}

}  // namespace test
