#pragma once

#include <array>
#include <cstdint>

#include "savedata/emulator_define.h"
#include "savedata/ranking_board.h"

namespace QX_Application {

/// What the flows tell each other during one run. It is never stored.
struct PlayerStatus {
    static constexpr int NoStateSave = -1;

    /// The player's row on a leaderboard, as last fetched.
    struct RankingInfo {
        std::uint32_t _Rank = 0;
        std::int64_t _Score = 0;

        bool operator==(const RankingInfo&) const = default;
    };

    int _GameMode = EmuraterDefine::GameModeOriginal;
    int _UseStateSave = NoStateSave;  // the slot, 0 to 9, that the next game start resumes
    int _MatchingType = 0;
    int _MatchingMethodReservation = EmuraterDefine::MatchingMethodNon;
    std::array<RankingInfo, RankingBoard::RankingNum> _Ranking;

    void SetRankingInfo(std::uint32_t rankingBoardID, RankingInfo rankingInfo) {
        _Ranking[RankingBoard::ConvertRankingIDtoIdx(rankingBoardID)] = rankingInfo;
    }
    RankingInfo GetRakingInfo(std::uint32_t rankingBoardID) const {
        return _Ranking[RankingBoard::ConvertRankingIDtoIdx(rankingBoardID)];
    }
};

}  // namespace QX_Application
