#pragma once

#include "support/senses/sight.h"
#include "support/stages/menu_test.h"
#include "support/stages/pad.h"
#include "support/stages/widget_stage.h"

namespace test {

/// A player in front of a `WidgetStage`, in landscape unless told otherwise.
class WidgetTest : public MenuTest {
protected:
    explicit WidgetTest(QX_Framework::DisplayDirection direction = QX_Framework::DisplayDirection::LandScape)
        : stage(app, direction) {}

    WidgetStage stage;
};

/// The same, for a suite that is instantiated with `AllDirections`.
class TurnedWidgetTest : public testing::WithParamInterface<QX_Framework::DisplayDirection>, public WidgetTest {
protected:
    TurnedWidgetTest() : WidgetTest(GetParam()) {}
};

}  // namespace test
