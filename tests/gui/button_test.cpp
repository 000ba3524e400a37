/*
 * Checks how a column of buttons answers to fingers, a pointer and direct inputs: its colours, its
 * selection and the ids it confirms. The fixture's stage callback runs the menu's `Calc` and
 * copies a confirmed id into `fixes`, so a test can look back over many frames. `Push` feeds the
 * menu directly, while `player` acts on the buttons on screen. What the callback uses is declared
 * before `app` and is therefore destroyed after it.
 */
#include <gmock/gmock.h>

#include "gui/button/animation_controller.h"
#include "gui/button/bluetooth_button.h"
#include "scenes/pieces/buttons.h"
#include "support/players/player.h"

namespace QX_Application {
namespace {

using InputEvent = AnimationController::InputEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class Column : public AnimationController {
    // `Down` adds one and any other input takes one away; the result goes to `SetCursor` without a
    // range check here.
    void MoveCursor(InputEvent input) override { SetCursor(_Cursor + (input == InputEvent::Down ? 1 : -1), true); }
};

/// Four touching buttons with the ids 10 to 13, of which "Slow" waits for its flash and "Sticky" ignores exits.
class Buttons : public testing::Test {
protected:
    Buttons() {
        app.StartStage([this] {
            // The stage goes on running after a test has called `menu.reset()`, so the callback
            // must not touch the empty optional.
            if (!menu) return;
            menu->Calc();
            if (menu->GetFix() != -1) fixes.push_back(menu->GetFix());
        });
        canvas = test::AddCanvas();
        // Item n gets the id 10 + n. `SetCursor`, `GetButton` and `SetDisableFix` take n, while
        // `GetSelectID` and `GetFix` give the id, or -1 for none.
        menu->Init(4);
        menu->AddItem(10, 0, Plate(0).Make(), "First");
        menu->AddItem(11, 1, Plate(1).NormalAfterFix().Make(), "Second");
        menu->AddItem(12, 2, Plate(2).WaitForFix().Make(), "Slow");
        menu->AddItem(13, 3, Plate(3).KeepSelectionOnExit().Make(), "Sticky");
        app.Step();
    }

    scenes::ButtonLook Plate(float row) {
        return scenes::PlateButton(
            canvas->AddChild("Button").Place(engine::anchor::Center, {0, -100 * row}, {400, 100}));
    }

    // Time passes in `Settle`, so a check on an unfinished flash has to come before this call.
    engine::Color ColorOf(int index) {
        player.Settle();
        return menu->GetButton(index)->GetImage()->GetColor();
    }

    void Push(InputEvent input) {
        menu->SetInput(input);
        app.Step();
    }

    static constexpr engine::Vec2 Nowhere{5, 5};
    std::optional<Column> menu{std::in_place};
    std::vector<int> fixes;
    engine::Handle<engine::Node> canvas;
    test::App app{{.start = false}};
    test::Player player{app};
};

TEST_F(Buttons, ATapShowsThePressAndConfirmsOnce) {
    player.FingerDown(0, player.Locate("First"));
    EXPECT_EQ(ColorOf(0), scenes::theme::Pressed);
    EXPECT_THAT(fixes, IsEmpty());
    player.FingerUp(0);
    EXPECT_EQ(ColorOf(0), scenes::theme::Selection);

    // "Second" falls back to its row colour after confirming, although it stays selected, because
    // it was made with `NormalAfterFix`.
    player.Tap("Second");
    EXPECT_EQ(ColorOf(0), scenes::theme::Row);
    EXPECT_EQ(ColorOf(1), scenes::theme::Row);
    EXPECT_EQ(menu->GetSelectID(), 11);
    EXPECT_THAT(fixes, ElementsAre(10, 11));
}

TEST_F(Buttons, TheSelectionFollowsThePointerAndGoesWithIt) {
    player.Hover(player.Locate("First"));
    player.Hover(player.Locate("Second"));
    EXPECT_EQ(menu->GetSelectID(), 11);
    EXPECT_EQ(ColorOf(0), scenes::theme::Row);
    player.Hover(Nowhere);
    EXPECT_EQ(menu->GetSelectID(), -1);

    player.Hover(player.Locate("Sticky"));
    player.Hover(Nowhere);
    EXPECT_EQ(menu->GetSelectID(), 13);

    player.Drag(player.Locate("First"), Nowhere);
    EXPECT_EQ(menu->GetSelectID(), -1);
    menu->SetCursor(0, false);
    app.SetPaused(true);
    app.SetPaused(false);
    app.Step();
    EXPECT_EQ(menu->GetSelectID(), -1);
    EXPECT_THAT(fixes, IsEmpty());
}

TEST_F(Buttons, TheLastInputWinsAndResultsLastOneFrame) {
    // Nothing is selected yet, so this confirms nothing; the list at the end holds a single 10.
    Push(InputEvent::Fix);
    menu->SetInput(InputEvent::Cancel);
    Push(InputEvent::Down);
    EXPECT_TRUE(menu->IsChangeCursor());
    // The indices run from 0 to 3, so 4 is out of range, and the next confirmation still comes
    // from the first button.
    menu->SetCursor(4, false);
    Push(InputEvent::Fix);
    EXPECT_FALSE(menu->IsChangeCursor());
    EXPECT_EQ(menu->GetFix(), 10);
    app.Step(20);
    EXPECT_THAT(fixes, ElementsAre(10));
}

TEST_F(Buttons, AWaitingButtonConfirmsAfterItsFlashOrOnceHidden) {
    menu->SetCursor(2, false);
    player.Settle();
    Push(InputEvent::Fix);
    app.Wait(scenes::theme::ConfirmTime / 2);
    EXPECT_THAT(fixes, IsEmpty());
    EXPECT_EQ(ColorOf(2), scenes::theme::Selection);
    EXPECT_THAT(fixes, ElementsAre(12));

    Push(InputEvent::Fix);
    // Hiding the canvas cuts the flash short, yet the confirmation must still arrive, as the
    // second 12.
    canvas->SetActive(false);
    player.Settle();
    EXPECT_THAT(fixes, ElementsAre(12, 12));
}

TEST_F(Buttons, ClicksAreIgnoredWhenDisabledSkippedOrOrphaned) {
    menu->SetDisableFix(0);
    player.Tap("First");
    EXPECT_THAT(fixes, IsEmpty());

    // A release two frames after `SkipPointerClick` is still swallowed, so `fixes` stays empty;
    // after three frames it counts and 11 is added.
    for (const int frames : {2, 3}) {
        player.FingerDown(0, player.Locate("Second"));
        menu->SkipPointerClick();
        app.Step(frames);
        player.FingerUp(0);
        player.Settle();
        EXPECT_EQ(fixes.size(), frames == 2 ? 0U : 1U);
    }

    menu.reset();
    player.Tap("Second");
    EXPECT_THAT(fixes, ElementsAre(11));
}

TEST_F(Buttons, TheBluetoothButtonWorksWithoutAController) {
    const engine::Sprite on = engine::LoadSprite("ui/toggle_on");
    // Row -2 gives y = 200, which leaves a free row between this button and the column's first one
    // at 0.
    auto& button = Plate(-2).Make<BluetoothButton>(on, engine::LoadSprite("ui/toggle_off"));
    button.SetPointerClickAction([&] { button.SetSprite(true); });
    player.Click(player.Locate(button.GetNode()));
    player.Settle();
    EXPECT_EQ(button.GetImage()->GetSprite(), on);
    EXPECT_EQ(button.GetImage()->GetColor(), scenes::theme::Selection);
}

}  // namespace
}  // namespace QX_Application
