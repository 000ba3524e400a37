#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/host/game_services.h"
#include "host/storage/database.h"

namespace host {

/// Players and their best scores in an SQLite file. Of two equal scores the earlier one ranks higher.
///
/// A file that cannot be read or written at the moment makes a call throw `SQLite::Exception`.
class ScoreDatabase {
public:
    struct Score {
        engine::UserProfile player;
        std::int64_t value = 0;
    };

    /// See `OpenDatabase` for what becomes of a damaged or unwritable file.
    explicit ScoreDatabase(const std::filesystem::path& file);
    ~ScoreDatabase();

    /// In one transaction. A score that does not beat its player's best is ignored.
    void Record(const std::string& leaderboard, std::span<const Score> scores);

    /// Up to `count` entries, leaving out the first `skip`.
    std::vector<engine::LeaderboardEntry> GetEntries(const std::string& leaderboard, std::uint32_t skip,
                                                     std::int64_t count) const;
    std::optional<engine::LeaderboardEntry> FindEntry(const std::string& leaderboard, const std::string& userId) const;
    /// Of a player who has a score on some board.
    std::optional<engine::UserProfile> FindProfile(const std::string& userId) const;

private:
    std::unique_ptr<SQLite::Database> _Database;
};

}  // namespace host
