#pragma once

#include <cstdint>

#include "framework/namespaces.h"

namespace QX_Application {

/// The ids of the three leaderboards, and their places in what is kept for each.
struct RankingBoard {
    static constexpr std::uint32_t RankingTypeOriginal = 0;
    static constexpr std::uint32_t RankingTypeHiScore = 1;
    static constexpr std::uint32_t RankingTypeTarvosk = 2;
    static constexpr int RankingNum = 3;

    /// An unknown id counts as ORIGINAL MODE's.
    static constexpr int ConvertRankingIDtoIdx(std::uint32_t id) { return id < RankingNum ? static_cast<int>(id) : 0; }
};

}  // namespace QX_Application
