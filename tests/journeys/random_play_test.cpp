#include <gmock/gmock.h>

#include "journeys/random/random_player.h"

namespace {

/// The short run; `veltrax-random-play SEED 1 FRAMES --diary` tells what happened in one that fails.
class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothingAndFindsTheTitleAgain) {
    test::RandomPlayer player(GetParam());
    EXPECT_NO_THROW(player.Play(10'000));
    EXPECT_GT(player.Met().size(), 60U) << "The player got nowhere";
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, ::testing::Range(0, 4));

}  // namespace
