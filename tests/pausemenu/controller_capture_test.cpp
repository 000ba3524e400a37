/*
 * Feeds button presses and axis movements to the controller editor and checks the map it builds.
 * The stage calls Calc on the editor in its frames, Open creates the editor for a capture or a
 * preview, and the answers to the prompts appear in Captured. In a map, -1 is a button without
 * assignment, and an axis is a number with a flag for its direction. The last test runs the
 * preview, where a finished map decides what lights up.
 */
#include <gmock/gmock.h>

#include "input/pad/virtual_button.h"
#include "pausemenu/controller/using_controller_editor_menu.h"
#include "scenes/controller/capture_screen.h"
#include "support/players/controller_fitter.h"
#include "support/senses/sight.h"

namespace QX_Application {
namespace {

using Editor = GuiControllerEditorMenu;
using Map = VirtualControllerConfig::ControllerConfig;
using Text = TLocalizeText;
using ::testing::HasSubstr;

class ControllerCapture : public ::testing::Test {
protected:
    static constexpr int Place = 3;

    ControllerCapture() {
        app.StartStage([this] {
            // The stage already runs before Open has made an editor.
            if (editor) editor->Calc();
        });
        player.Plug(Place, "Pad");
    }

    void Open(Editor::Mode mode, const Map& map = {}) {
        editor = UsingControllerEditorMenu::CreateControllerEditMenu(
            mode, {"Pad", Place, map}, scenes::ControllerCaptureScreen, test::AddCanvas());
        if (mode == Editor::Mode::Editor) editor->StartEdit();
        player.Settle();
    }
    static engine::KeyCode Key(int button) { return engine::JoystickButton(Place, button); }
    void Press(std::initializer_list<int> buttons) {
        for (const int button : buttons) player.Press(Key(button));
    }
    // With next set, the prompt may be skipped: its text gains a line and the Next button is
    // shown. Otherwise the button must be absent.
    void ExpectPrompt(int text, bool next) {
        EXPECT_TRUE(player.Sees(GetText(text) + (next ? "\n" + GetText(Text::ControllerEditorItem_Skip) : "")))
            << GetText(text);
        EXPECT_EQ(player.Sees("Next"), next) << GetText(text);
    }
    const Map& Captured() const { return editor->GetInfo().Config; }

    test::App app{{.start = false}};
    test::ControllerFitter player{app};
    std::unique_ptr<Editor> editor;
};

TEST_F(ControllerCapture, AsksForSeventeenControlsAndStoresEachInItsField) {
    // The stored 19 must be missing from the result, since a capture starts from an empty map.
    Open(Editor::Mode::Editor, {.ButtonL2 = 19});
    // The order differs from the numbering: after item 9 come 14 to 17, then 10 to 13. The text
    // ids have to be consecutive, as they are computed from item 1.
    constexpr std::array prompts{1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 10, 11, 12, 13};
    player.CaptureGamePad(Place, [&](int step) {
        EXPECT_FALSE(editor->IsEndEdit());
        // Steps count from 0, so step 9 asks for item 14. Step 6 offers no skip because step 5 was
        // answered: a group that has been begun must be completed.
        ExpectPrompt(Text::ControllerEditorItem_1 + prompts.at(step) - 1,
                     step == 5 || step == 7 || step == 9 || step == 13);
        EXPECT_TRUE(player.Sees(std::to_string(step + 1) + " / 17"));
    });
    EXPECT_TRUE(editor->IsEndEdit());
    EXPECT_FALSE(player.Sees("17 / 17"));

    const Map expected{0,         1,          2,         3,          4,          -1,        5,
                       -1,        6,          {3, true}, {4, true},  {6, false}, {6, true}, {5, false},
                       {5, true}, {2, false}, {2, true}, {1, false}, {1, true}};
    EXPECT_EQ(Captured(), expected);
    // The way into the saved form and back must lose nothing.
    const auto slot = UsingControllerEditorMenu::CreateControllerConfig(*editor, {});
    EXPECT_EQ(UsingControllerEditorMenu::CreateVirtualControllerConfig(slot).Config, expected);
}

TEST_F(ControllerCapture, TakesAButtonOnceAndOnlyWhenHeldForTwoFrames) {
    Open(Editor::Mode::Editor);
    // None of these counts: a button released too soon, a button of another controller, an axis
    // where a button is asked for.
    player.Hold(Key(9));
    player.Release(Key(9));
    player.Press(engine::JoystickButton(Place - 1, 0));
    player.Flick(Place, 1, 1);
    ExpectPrompt(Text::ControllerEditorItem_1, false);

    // 12 is set first, yet the lower number is stored first. While 7 stays down it is not taken
    // again for the next prompt.
    app.Devices().SetKey(Key(12), true);
    player.Hold(Key(7));
    player.Settle();
    EXPECT_EQ(Captured(), (Map{.ButtonA = 7, .ButtonB = 12}));
    ExpectPrompt(Text::ControllerEditorItem_3, false);

    editor->StartEdit();
    player.Release(Key(7));
    player.Settle();
    EXPECT_EQ(Captured(), (Map{.ButtonA = 12}));
}

TEST_F(ControllerCapture, ATriggerUsesUpBothItsButtonAndItsAxis) {
    // From its rest at -1 the axis must travel 0.75: -0.2501 is 0.7499 away and ignored, -0.25 is
    // taken. Its flag becomes true because it rose, though the value is still negative.
    player.SetAxis(Place, 9, -1);
    Open(Editor::Mode::Editor);
    Press({0, 1, 2, 3});
    player.SetAxis(Place, 8, 1);
    Press({4});
    player.SetAxis(Place, 9, -0.2501F);
    player.Settle();
    ExpectPrompt(Text::ControllerEditorItem_6, true);

    // The axis first, measured from where it rested.
    player.Hold(Key(10));
    app.Devices().SetKey(Key(10), false);
    // Button 11 is down while the axis answers the prompt, so it counts as part of the same
    // trigger and does not answer item 7.
    app.Devices().SetKey(Key(11), true);
    player.SetAxis(Place, 9, -0.25F);
    player.Settle();
    ExpectPrompt(Text::ControllerEditorItem_7, false);
    Press({5});

    // Both at once.
    player.Hold(Key(12));
    player.SetAxis(Place, 8, -1);
    player.Settle();
    EXPECT_EQ(Captured(), (Map{0, 1, 2, 3, 4, -1, 5, 12, -1, {9, true}, {8, false}}));
}

TEST_F(ControllerCapture, TheShouldersAndTheStickCanBeSkippedButThenNotTheDirectionPad) {
    Open(Editor::Mode::Editor);
    Press({0, 1, 2, 3, 4});
    for (const int prompt :
         {Text::ControllerEditorItem_6, Text::ControllerEditorItem_7, Text::ControllerEditorItem_8}) {
        ExpectPrompt(prompt, true);
        player.Skip();
    }
    ExpectPrompt(Text::ControllerEditorItem_9, false);
    Press({5});
    // One skip passes the four stick prompts, 14 to 17. Button 6 is then ignored, since a
    // direction is answered by an axis.
    player.Skip();
    Press({6});
    ExpectPrompt(Text::ControllerEditorItem_10, false);
    EXPECT_EQ(Captured(), (Map{0, 1, 2, 3, 4, -1, -1, -1, 5}));
}

TEST_F(ControllerCapture, ThePreviewFollowsTheControllerThroughItsConfiguration) {
    Open(Editor::Mode::Confirm,
         {.ButtonA = 7, .AxisR2 = {3, false}, .DpadLeft = {5, true}, .StickUp = {2, false}, .StickLeft = {1, false}});
    const auto lit = [] {
        std::vector<std::string> controls;
        for (const test::Shown& shown : test::AllGraphics()) {
            const engine::Node& node = shown.graphic->GetNode();
            if (node.GetName() == "Light" && shown.Opacity() > 0.2F) controls.push_back(node.GetParent()->GetName());
        }
        return controls;
    };
    EXPECT_THAT(lit(), ::testing::IsEmpty());

    player.Hold(Key(7));
    // -0.1 is enough to light R2, while 0.5 leaves the direction pad dark. Axis 1 at -0.25 puts
    // the stick halfway left and axis 2 at -1 fully up.
    for (const auto& [axis, value] : {std::pair{3, -0.1F}, {5, 0.5F}, {1, -0.25F}, {2, -1.0F}}) {
        player.SetAxis(Place, axis, value);
    }
    player.Settle();
    EXPECT_THAT(lit(), ::testing::ElementsAre("PadA", "PadR2"));
    EXPECT_EQ(test::FindComponent<VirtualButton>()->StickPosition(), engine::Vec2(-0.5F, 1));

    auto& log = test::AddCanvas().Add<engine::Text>(engine::TextStyle{});
    editor->SetText(log);
    editor->SetAxisIdTextLabel();
    editor->UpdateLog();
    for (const char* part : {"R2:Axis03(-)\nDpadUp:", "Axis05:0.5      ", "ID**\nButton7      \nFrame:0"}) {
        EXPECT_THAT(log.GetText(), HasSubstr(part));
    }

    editor->Term();
    EXPECT_FALSE(player.SeesNode("PadStick"));
}

}  // namespace
}  // namespace QX_Application
