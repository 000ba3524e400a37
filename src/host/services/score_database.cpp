/*
 * Stores one row for each player on a leaderboard and works out ranks when asked, so no stored
 * rank can go stale. `Record` does the writing. `GetEntries` numbers the rows as it reads them,
 * while `FindEntry` counts the rows ahead; both must use the same order, by falling value and then
 * by arrival, or a player's own rank would not match the page.
 */
#include "host/services/score_database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace host {
namespace {

// `arrival` is SQLite's row id, which it gives out in rising order. The unique pair makes a
// replacement delete the player's old row. The `SELECT` reads nothing, but fails if an existing
// `players` table lacks these columns.
constexpr const char* Tables = R"(
    BEGIN;
    CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, name TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS scores(arrival INTEGER PRIMARY KEY, leaderboard TEXT NOT NULL, player TEXT NOT NULL,
                                      value INTEGER NOT NULL, UNIQUE(leaderboard, player));
    CREATE INDEX IF NOT EXISTS ranking ON scores(leaderboard, value DESC, arrival);
    SELECT id, name FROM players LIMIT 0;
    COMMIT)";

}  // namespace

ScoreDatabase::ScoreDatabase(const std::filesystem::path& file) : _Database(OpenDatabase(file, Tables)) {}

// Defined here, where `SQLite::Database` is a complete type that the pointer can delete.
ScoreDatabase::~ScoreDatabase() = default;

void ScoreDatabase::Record(const std::string& leaderboard, std::span<const Score> scores) {
    SQLite::Transaction transaction(*_Database);
    SQLite::Statement name(*_Database, "INSERT OR REPLACE INTO players(id, name) VALUES(?, ?)");
    // Replacing the row gives it a new place in the order of arrival.
    SQLite::Statement best(*_Database, R"(
        INSERT OR REPLACE INTO scores(leaderboard, player, value) SELECT ?1, ?2, ?3
        WHERE NOT EXISTS(SELECT 1 FROM scores WHERE leaderboard = ?1 AND player = ?2 AND value >= ?3))");
    // The name is updated even when the score is not. With a best of 50, another 50 leaves the row
    // and its place alone, while 60 replaces it. A player who occurs twice keeps the higher value,
    // since the second insert sees the first.
    for (const auto& [player, value] : scores) {
        name.bind(1, player.userId);
        name.bind(2, player.userName);
        name.exec();
        // SQLite refuses new bindings on a statement that has run until it is reset.
        name.reset();

        best.bind(1, leaderboard);
        best.bind(2, player.userId);
        best.bind(3, value);
        best.exec();
        best.reset();
    }
    // If anything above throws, the transaction is rolled back and none of the scores stay.
    transaction.commit();
}

std::vector<engine::LeaderboardEntry> ScoreDatabase::GetEntries(const std::string& leaderboard, std::uint32_t skip,
                                                                std::int64_t count) const {
    SQLite::Statement select(
        *_Database,
        "SELECT player, value FROM scores WHERE leaderboard = ? ORDER BY value DESC, arrival LIMIT ? OFFSET ?");
    select.bind(1, leaderboard);
    select.bind(2, count);
    select.bind(3, skip);
    std::vector<engine::LeaderboardEntry> entries;
    // Ranks count from 1, so after 20 skipped rows the first is 21.
    for (std::uint32_t rank = skip + 1; select.executeStep(); ++rank) {
        entries.push_back({select.getColumn(0).getString(), select.getColumn(1).getInt64(), rank});
    }
    return entries;
}

// The rank is the number of higher scores plus the equal ones that came no later, itself included.
// The later 80 among 90, 80 and 80 gets 1 + 2 = 3.
std::optional<engine::LeaderboardEntry> ScoreDatabase::FindEntry(const std::string& leaderboard,
                                                                 const std::string& userId) const {
    SQLite::Statement select(*_Database, R"(
        SELECT value, (SELECT count(*) FROM scores WHERE leaderboard = ?1 AND value > own.value) +
                      (SELECT count(*) FROM scores WHERE leaderboard = ?1 AND value = own.value AND arrival <= own.arrival)
        FROM scores AS own WHERE leaderboard = ?1 AND player = ?2)");
    select.bind(1, leaderboard);
    select.bind(2, userId);
    if (!select.executeStep()) return std::nullopt;
    return engine::LeaderboardEntry{userId, select.getColumn(0).getInt64(), select.getColumn(1).getUInt()};
}

std::optional<engine::UserProfile> ScoreDatabase::FindProfile(const std::string& userId) const {
    SQLite::Statement select(*_Database, "SELECT name FROM players WHERE id = ?");
    select.bind(1, userId);
    if (!select.executeStep()) return std::nullopt;
    return engine::UserProfile{userId, select.getColumn(0).getString()};
}

}  // namespace host
