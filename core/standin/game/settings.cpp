/*
 * Turns the raw switch bytes into values the game can use as they are: times as frame counts,
 * three on/off switches that read zero as on, and a capped difficulty.
 */
#include "standin/game/settings.h"

namespace standin {
namespace {

constexpr int NoLimit = 100;
constexpr int HardestLevel = 7;

int FromBcd(int byte) {
    return (byte >> 4) * 10 + (byte & 15);
}

// The clamp keeps the time between one second and 29:59: zero bytes still give 60 frames, and 0x99
// minutes give 107,940.
int Frames(int minutes, int seconds) {
    return std::clamp(FromBcd(minutes) * 60 + FromBcd(seconds), 1, 30 * 60 - 1) * Second;
}

}  // namespace

Settings::Settings(const Memory& memory) {
    const auto& dip = memory.softDip.Data;
    playFrames = Frames(dip[MORVANE_SOFTDIP_PLAYTIMEMIN], dip[MORVANE_SOFTDIP_PLAYTIMESEC]);
    continueFrames = Frames(dip[MORVANE_SOFTDIP_CONTINUETIMEMIN], dip[MORVANE_SOFTDIP_CONTINUETIMESEC]);
    continues = dip[MORVANE_SOFTDIP_CONTINUE];
    difficulty = std::min<int>(dip[MORVANE_SOFTDIP_DIFFICULTY], HardestLevel);
    story = dip[MORVANE_SOFTDIP_STORYMODE] == 0;
    howTo = dip[MORVANE_SOFTDIP_PLAYMANUAL] == 0;
    demoSound = dip[MORVANE_SOFTDIP_DEMOSOUND] == 0;
    freePlay = memory.mode != MORVANE_GAMEMODE_ORIGINAL || (memory.hardDip & MORVANE_HARDDIP_FREEPLAY) != 0;
    japanese = memory.region == MORVANE_REGION_JAPAN;
}

// From `NoLimit` up, `used` no longer counts.
bool Settings::AllowsContinue(int used) const {
    return continues >= NoLimit || used < continues;
}

}  // namespace standin
