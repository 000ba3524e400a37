#pragma once

#include <cstdint>
#include <string>

#include "framework/namespaces.h"

namespace QX_Application {

/// What sets this title's scores apart from those of other games on the board.
struct EmuraterApplicationSpecificDefine {
    // The least score that is worth an upload.
    static constexpr std::int64_t HiScoreMinOriginalMode = 7000;
    static constexpr std::int64_t HiScoreMinOriginalModeKorv = 1;
    static constexpr std::int64_t HiScoreMinHiScoreMode = 7000;
    static constexpr std::int64_t HiScoreMinHiScoreModeKorv = 1;
    static constexpr std::int64_t HiScoreMinTarvoskMode = 7000;
    static constexpr std::int64_t HiScoreMinTarvoskModeKorv = 1;
    static constexpr std::int64_t HiScoreMinOriginalModeAscendingOrder = -1;
    static constexpr std::int64_t HiScoreMinOriginalModeKorvAscendingOrder = -1;
    static constexpr std::int64_t HiScoreMinHiScoreModeAscendingOrder = -1;
    static constexpr std::int64_t HiScoreMinHiScoreModeKorvAscendingOrder = -1;
    static constexpr std::int64_t HiScoreMinTarvoskModeAscendingOrder = -1;
    static constexpr std::int64_t HiScoreMinTarvoskModeKorvAscendingOrder = -1;

    /// The one of these that holds for a mode in this build; 0 for a mode without a leaderboard.
    static std::int64_t GetHiScoreMin(int gameMode);

    /// Whether scores are written in a form of the title's own, such as a lap time, and that form.
    static bool IsUpScoreStringOriginalFormat(int /*gameMode*/) { return false; }
    static std::string GetUpScoreStringOriginalFormat(int /*gameMode*/, std::int64_t /*score*/) { return {}; }
    /// A score as the player reads it.
    static std::string GetScoreText(int gameMode, std::int64_t score);

    /// The scores of a player who is on no leaderboard.
    static void GetClearRankingScore(std::int64_t& original, std::int64_t& hiScore, std::int64_t& tarvosk) {
        original = hiScore = tarvosk = 0;
    }
};

}  // namespace QX_Application
