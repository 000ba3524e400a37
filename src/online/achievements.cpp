/*
 * Works out which achievements a finished game earns and asks the network manager to unlock them.
 * One table holds the rules for ranked scores, the other those for points. Nothing here remembers
 * earlier unlocks, so a later game can request the same id again.
 */
#include "online/achievements.h"

#include "online/network_manager.h"
#include "savedata/emulator_define.h"

namespace QX_Application {
namespace {

using ID = AppliAchieveInfo::ID;

constexpr int AnyMode = -1;

struct RegistRankingAchieveInfo {
    ID achieveID;
    int gameMode;
};

struct ScoreAchieveInfo {
    ID achieveID;
    int gameMode;
    /// The least that earns it.
    std::uint32_t score;
};

// These need a ranked score in the given mode, whatever its height.
constexpr RegistRankingAchieveInfo RegistRankingAchieveTable[] = {
    {ID::RecordScore, EmuraterDefine::GameModeOriginal},
    {ID::HiScorePlayer, EmuraterDefine::GameModeHiScore},
};

// Rows add up instead of replacing each other: 160,000 in the original mode earns
// `MarkHighScore01`, `Score01Points` and `Score02Points`.
constexpr ScoreAchieveInfo ScoreAchieveInfoTable[] = {
    {ID::MarkHighScore01, AnyMode, 0},
    {ID::Score01Points, EmuraterDefine::GameModeOriginal, 100'000},
    {ID::Score02Points, EmuraterDefine::GameModeOriginal, 150'000},
    {ID::Score03Points, EmuraterDefine::GameModeOriginal, 200'000},
    {ID::HiScoreMode01Points, EmuraterDefine::GameModeHiScore, 50'000},
    {ID::HiScoreMode02Points, EmuraterDefine::GameModeHiScore, 100'000},
    {ID::HiScoreMode03Points, EmuraterDefine::GameModeHiScore, 150'000},
    {ID::TarvoskMode01Points, EmuraterDefine::GameModeTarvosk, 50'000},
    {ID::TarvoskMode02Points, EmuraterDefine::GameModeTarvosk, 100'000},
    {ID::TarvoskMode03Points, EmuraterDefine::GameModeTarvosk, 150'000},
};

}  // namespace

std::vector<ID> AppliAchieveInfo::CheckAchieveScore(int gameMode, std::int64_t score, bool registRanking) {
    const auto applies = [&](const auto& row) { return row.gameMode == AnyMode || row.gameMode == gameMode; };
    std::vector<ID> earned;
    for (const auto& row : RegistRankingAchieveTable) {
        if (registRanking && applies(row)) earned.push_back(row.achieveID);
    }
    for (const auto& row : ScoreAchieveInfoTable) {
        // The comparison is made in 64 signed bits, so a negative score stays negative and misses
        // even the row with 0.
        if (score >= row.score && applies(row)) earned.push_back(row.achieveID);
    }
    return earned;
}

void AppliAchieveInfo::RequestAchieve(int gameMode, std::int64_t score, bool registRanking) {
    NetworkManager* manager = NetworkManager::singleton();
    if (manager == nullptr) return;
    for (const ID id : CheckAchieveScore(gameMode, score, registRanking)) {
        // The enumerator's value is sent as the trophy id, so reordering `ID` would unlock the
        // wrong ones.
        manager->RequestUnlockTrophy(static_cast<int>(id));
    }
}

}  // namespace QX_Application
