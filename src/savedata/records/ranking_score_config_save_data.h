/*
 * Keeps three parallel arrays in which a leaderboard's flag, score and rank share one index. The
 * flag is separate from the score, so a waiting score of 0 can be told from none. Setting a score
 * does not raise the flag; a caller has to set both.
 */
#pragma once

#include <array>
#include <cstdint>

#include "savedata/ranking_board.h"
#include "savedata/records/settings_record.h"

namespace QX_Application {

/// For each leaderboard, the score that waits for a later upload and the rank last shown to the player.
struct RankingScoreConfigSaveData : SettingsRecord<RankingScoreConfigSaveData> {
    std::array<std::uint8_t, RankingBoard::RankingNum> _IsHaveReserveScore{};
    std::array<std::int64_t, RankingBoard::RankingNum> _ReserveScore{};
    std::array<std::uint32_t, RankingBoard::RankingNum> _CheckedRank{};

    bool operator==(const RankingScoreConfigSaveData&) const = default;

    static RankingScoreConfigSaveData Reset() { return {}; }

    // The id is used directly as the index, and `at` throws for 3 or more, whereas
    // `ConvertRankingIDtoIdx` would turn it into 0.
    std::uint8_t IsHaveReserveScore(std::uint32_t board) const { return _IsHaveReserveScore.at(board); }
    void SetHaveReserveScore(std::uint32_t board, std::uint8_t have) { _IsHaveReserveScore.at(board) = have; }
    std::int64_t GetReserveScore(std::uint32_t board) const { return _ReserveScore.at(board); }
    void SetReserveSocre(std::uint32_t board, std::int64_t score) { _ReserveScore.at(board) = score; }
    // Clears flag and score together; the checked rank stays.
    void ResetReserveScore(std::uint32_t board) {
        SetHaveReserveScore(board, 0);
        SetReserveSocre(board, 0);
    }
    std::uint32_t GetCheckedRank(std::uint32_t board) const { return _CheckedRank.at(board); }
    void SetCheckedRank(std::uint32_t board, std::uint32_t rank) { _CheckedRank.at(board) = rank; }
};

}  // namespace QX_Application
