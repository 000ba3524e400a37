#pragma once

#include "standin/game/state.h"

namespace standin {

/// The switches as the game uses them: whatever the bytes hold, every value here is in range.
struct Settings {
    explicit Settings(const Memory& memory);

    bool AllowsContinue(int used) const;

    int playFrames;
    int continueFrames;
    int continues;
    int difficulty;
    bool story;
    bool howTo;
    bool demoSound;
    bool freePlay;
    bool japanese;
};

}  // namespace standin
