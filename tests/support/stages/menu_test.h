#pragma once

#include <gmock/gmock.h>

#include "support/players/player.h"

namespace test {

/// A player, and an application that the fixture starts on a stage of its own.
class MenuTest : public testing::Test {
protected:
    /// Gives the menu each input for one frame.
    template <class Menu>
    void Push(Menu& menu, std::initializer_list<typename Menu::InputEvent> inputs) {
        for (const auto input : inputs) {
            menu.SetInput(input);
            app.Step();
        }
    }

    App app{{.start = false}};
    Player player{app};
};

}  // namespace test
