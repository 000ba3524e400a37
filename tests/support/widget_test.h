#pragma once

#include <gmock/gmock.h>

#include "support/pad.h"
#include "support/player.h"
#include "support/sight.h"
#include "support/widget_stage.h"

namespace test {

/// A player in front of a `WidgetStage`, in landscape unless told otherwise.
class WidgetTest : public testing::Test {
protected:
    explicit WidgetTest(QX_Framework::DisplayDirection direction = QX_Framework::DisplayDirection::LandScape)
        : stage(app, direction) {}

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
    WidgetStage stage;
};

/// The same, for a suite that is instantiated with `AllDirections`.
class TurnedWidgetTest : public testing::WithParamInterface<QX_Framework::DisplayDirection>, public WidgetTest {
protected:
    TurnedWidgetTest() : WidgetTest(GetParam()) {}
};

}  // namespace test
