/*
 * Gives the input tests a started application, a player who works its devices, and a list of the
 * buttons held on a pad.
 */
#pragma once

#include <vector>

#include <gmock/gmock.h>

#include "input/input_wrapper.h"
#include "support/players/player.h"

namespace QX_Framework {

/// The application on an empty stage.
class InputFixture : public testing::Test {
protected:
    InputFixture() { app.StartStage(); }

    static InputWrapper& Input() { return InputWrapper::Instance(); }

    /// In the order of `PadButton`.
    static std::vector<PadButton> Held(PadID pad = PadID::Pad1) {
        std::vector<PadButton> held;
        for (const PadButton button : AllIds<PadButton>) {
            if (Input().GetPress(pad, button)) held.push_back(button);
        }
        return held;
    }

    // Must come before the player, which is built on it. Starting is left to StartStage in the
    // constructor.
    test::App app{{.start = false}};
    test::Player player{app};
};

}  // namespace QX_Framework
