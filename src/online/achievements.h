#pragma once

#include <cstdint>
#include <vector>

#include "framework/namespaces.h"

namespace QX_Application {

/// The rules by which a finished game earns achievements.
struct AppliAchieveInfo {
    /// The values are the trophy ids.
    enum class ID {
        RecordScore,
        MarkHighScore01,
        MarkHighScore02,
        MarkHighScore03,
        MarkHighScore04,
        HiScorePlayer,
        Score01Points,
        Score02Points,
        Score03Points,
        HiScoreMode01Points,
        HiScoreMode02Points,
        HiScoreMode03Points,
        TarvoskMode01Points,
        TarvoskMode02Points,
        TarvoskMode03Points,
    };

    /// What the game earns; `registRanking` says that its score went to the online ranking.
    static std::vector<ID> CheckAchieveScore(int gameMode, std::int64_t score, bool registRanking);
    /// Asks the network manager to unlock each of those.
    static void RequestAchieve(int gameMode, std::int64_t score, bool registRanking);
};

}  // namespace QX_Application
