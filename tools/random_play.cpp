// Lets the random player loose for as long as one likes; best in the sanitize build.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "journeys/random/random_player.h"

namespace {

constexpr const char* Usage = R"(Usage: veltrax-random-play FIRST_SEED SEEDS FRAMES [--diary | --tally]

Plays FRAMES random frames with each seed. For a seed that finds a fault it writes seed-<number>.png, the last picture.
--diary prints all that happens; --tally prints, for each text and control, how many seeds have met it.
)";

std::optional<int> Number(const char* text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), number);
    // The whole text must be a number that fits an int: "12x" stops at the x, "" has no digits,
    // "-1" is negative, and too large a value sets the error.
    return error == std::errc() && *end == '\0' && number >= 0 ? std::optional(number) : std::nullopt;
}

void Say(const std::string& line) {
    std::puts(line.c_str());
    // A sanitizer ends the program without flushing.
    std::fflush(stdout);
}

bool Play(int seed, int frames, bool diary, std::map<std::string, int>& tally) {
    Say(fmt::format("Seed {}", seed));
    // Declared outside the try block so that its application still exists when the handler saves
    // the last picture.
    test::RandomPlayer player(seed, diary ? Say : test::RandomPlayer::Diary());
    try {
        player.Play(frames);
    } catch (const std::exception& fault) {
        Say(fmt::format("Seed {} FAILED: {}", seed, fault.what()));
        player.Application().SavePicture(fmt::format("seed-{}.png", seed));
        return false;
    }
    for (const std::string& met : player.Met()) ++tally[met];
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // With any other number of arguments the option stays empty, so only exactly three arguments
    // pass without one.
    const std::string_view option = argc == 5 ? argv[4] : "";
    const bool understood = argc == 4 || option == "--diary" || option == "--tally";
    // The count is tested first, so the three arguments are known to exist when they are parsed.
    if (!understood || !Number(argv[1]) || !Number(argv[2]) || !Number(argv[3])) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const int seeds = *Number(argv[2]);
    std::map<std::string, int> tally;
    int failed = 0;
    // First seed 10 and 3 seeds play 10, 11 and 12; with 0 seeds nothing is played and the program
    // succeeds.
    for (int index = 0; index < seeds; ++index) {
        failed += Play(*Number(argv[1]) + index, *Number(argv[3]), option == "--diary", tally) ? 0 : 1;
    }
    if (option == "--tally") {
        // The map keeps its keys sorted, so the lines come in order of the text, not of the count.
        for (const auto& [met, count] : tally) Say(fmt::format("{:6} {}", count, met));
    }
    Say(fmt::format("{} of {} seeds failed.", failed, seeds));
    return failed == 0 ? 0 : 1;
}
