/*
 * Checks which achievements a result earns and that they reach the network manager as trophy
 * numbers. The first test asks for the list alone; the second sends the requests through a manager
 * that records them.
 */
#include "online/achievements.h"

#include <gmock/gmock.h>

#include "online/services/android_network_manager.h"
#include "support/app.h"

namespace {

using namespace QX_Application;
using enum AppliAchieveInfo::ID;

TEST(Achievements, FollowTheModeTheScoreAndTheRegistration) {
    // Registration adds an achievement in modes 0 and 2, but none in 1 and 3. The score 1 << 32
    // has zeros in its lower 32 bits, so cut to 32 bits it would earn no more than a score of 0.
    const struct {
        int mode;
        std::int64_t score;
        bool registered;
        std::vector<AppliAchieveInfo::ID> earned;
    } games[] = {
        {0, -1, false, {}},
        {0, 0, false, {MarkHighScore01}},
        {0, 150'000, true, {RecordScore, MarkHighScore01, Score01Points, Score02Points}},
        {0, std::int64_t{1} << 32, false, {MarkHighScore01, Score01Points, Score02Points, Score03Points}},
        {1, 999'999, true, {MarkHighScore01}},
        {2, 99'999, true, {HiScorePlayer, MarkHighScore01, HiScoreMode01Points}},
        {3, 150'000, true, {MarkHighScore01, TarvoskMode01Points, TarvoskMode02Points, TarvoskMode03Points}},
    };
    for (const auto& [mode, score, registered, earned] : games) {
        EXPECT_EQ(AppliAchieveInfo::CheckAchieveScore(mode, score, registered), earned) << mode << ", " << score;
    }
}

TEST(Achievements, ReachTheManagerAsTrophyIds) {
    const test::App app(test::Bare());
    // RequestAchieve is not handed a manager and has to find this one through shared state, so it
    // must be built before the call.
    struct : AndroidNetworkManager {
        std::vector<int> trophies;
        void RequestUnlockTrophy(int trophyId) override { trophies.push_back(trophyId); }
    } manager;
    AppliAchieveInfo::RequestAchieve(2, 50'000, true);
    EXPECT_THAT(manager.trophies, testing::ElementsAre(5, 1, 9));
}

}  // namespace
