/*
 * Draws integers and floats from one generator per run, so both kinds of call advance the same
 * sequence.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/run_local.h"
#include "engine/host/host.h"

namespace engine {
namespace {

struct Source {
    // The seed is fetched at the first draw that needs the generator.
    std::mt19937 generator{GetHost().GetRandomSeed()};
};

}  // namespace

int RandomInt(int min, int max) {
    // The integer distribution includes its upper bound, hence max - 1. An empty range returns
    // without advancing the generator.
    return min < max ? std::uniform_int_distribution(min, max - 1)(RunLocal<Source>().generator) : min;
}

float RandomFloat(float min, float max) {
    return min < max ? std::uniform_real_distribution(min, max)(RunLocal<Source>().generator) : min;
}

}  // namespace engine
