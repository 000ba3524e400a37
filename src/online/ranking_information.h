#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QX_Framework {

/// One row of a leaderboard.
struct RankingUserInfomation {
    std::string userName;
    std::int64_t score = 0;
    /// 1 is the top.
    std::uint32_t rank = 0;
    std::uint8_t version = 0;
    std::uint8_t country = 0;
    std::vector<std::uint8_t> gameInfo;
    /// The signed-in player's own row.
    bool mySelf = false;

    bool operator==(const RankingUserInfomation&) const = default;
};

/// In rank order.
using RankingRows = std::vector<RankingUserInfomation>;

/// Sent along with a score, for the services that keep it.
struct RankingUploadInfomation {
    std::uint8_t version = 0;
    std::uint8_t country = 0;
};

struct UserProfileInfomation {
    std::optional<std::string> userName;
};

}  // namespace QX_Framework
