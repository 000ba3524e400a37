/*
 * Tests the window of five save slots, each with its own delete button, in each display direction.
 * A poll set up by the fixture turns confirmed slots and deletions into text, so their order and
 * kind can be compared together. Other tests read the cursor after single inputs, or the texts and
 * pictures on the slots. In both GetFix and GetDeleteIndex, -1 means that nothing was reported.
 */
#include "support/stages/widget_test.h"

namespace QX_Framework {
namespace {

using Input = GUISaveMenu::InputEvent;
using testing::ElementsAre;

class SaveSlots : public test::TurnedWidgetTest {
protected:
    SaveSlots() {
        // The poll refers to window and reports, which are members with their own initialisers and
        // so are ready before this body runs.
        stage.poll = [this] {
            if (window.GetFix() != -1) reports.push_back("slot " + std::to_string(window.GetFix()));
            if (window.GetDeleteIndex() != -1) reports.push_back("delete " + std::to_string(window.GetDeleteIndex()));
        };
        player.Settle();
    }

    void Press(Input input) {
        window.SetInputSave(input);
        app.Step();
    }

    // Entry i of the result is the slot reached from slot i by one press, so a list equal to 0 to
    // 4 means that the input moves nothing.
    std::vector<int> TargetsOf(Input input) {
        std::vector<int> targets;
        for (int slot = 0; slot < 5; ++slot) {
            window.SetCursor(slot);
            Press(input);
            targets.push_back(window.GetSelectID());
        }
        return targets;
    }

    GUITitleSaveManager& window = stage.OpenSlots();
    std::vector<std::string> reports;
};

TEST_P(SaveSlots, ThePadWrapsAlongTheRowAndWithinEachColumn) {
    const bool row = IsLandscape(GetParam());
    const std::vector stays{0, 1, 2, 3, 4};
    EXPECT_THAT(TargetsOf(Input::Right), ElementsAre(1, 2, 3, 4, 0));
    EXPECT_THAT(TargetsOf(Input::Left), ElementsAre(4, 0, 1, 2, 3));
    // In portrait the slots form two columns, 0, 2, 4 and 1, 3. Up from 0 therefore wraps to 4,
    // and up from 1 wraps to 3. In landscape they form one row, so up and down do nothing.
    EXPECT_EQ(TargetsOf(Input::Up), (row ? stays : std::vector{4, 3, 0, 1, 2}));
    EXPECT_EQ(TargetsOf(Input::Down), (row ? stays : std::vector{2, 3, 4, 1, 0}));

    const engine::Node& root = *test::FindNodes("RootSub_Save").at(0);
    const engine::Vec2 last = root.WorldToLocal(player.LocateNode("SaveSlot", 4));
    // Slot 4 ends the row in landscape, but lies in the third line of the left column in portrait.
    EXPECT_LT(engine::Length(last - (row ? engine::Vec2(620, 0) : engine::Vec2(-200, -400))), 0.1F);

    Press(Input::Cancel);
    EXPECT_FALSE(player.SeesNode("SaveSlot"));
}

TEST_P(SaveSlots, ASlotAndItsDeleteButtonAreReportedApart) {
    player.TapNode("SaveSlot", 3);
    player.TapNode("DeleteSlot", 1);
    EXPECT_EQ(window.GetSelectID(), 1);
    player.Click(player.LocateNode("DeleteSlot", 4));
    // A mouse that leaves a delete button leaves the cursor on the slot itself.
    player.Settle();
    player.Hover({1, 1});
    // The cursor is still on slot 4, but no longer on its delete button, so Fix must report the
    // slot and not a second deletion.
    Press(Input::Fix);
    EXPECT_THAT(reports, ElementsAre("slot 3", "delete 1", "delete 4", "slot 4"));

    std::vector<AnimState> states;
    player.Settle();
    for (const engine::Node* slot : test::FindNodes("SaveSlot")) {
        for (const auto* button : slot->Get<GUISaveMenuItem>()->GetAnimationButtons()) {
            states.push_back(button->GetState());
        }
    }
    // Slots and delete buttons are counted together, so a delete button left highlighted would
    // make this two.
    EXPECT_EQ(std::ranges::count(states, AnimState::Selected), 1);
}

TEST_P(SaveSlots, AConfirmedSlotIsNoDeletionOnceTheWindowHasEnded) {
    window.SetInputSave(Input::Fix);
    app.Step();
    // The result has to outlast the window, since it is read after Term.
    window.Term();
    EXPECT_EQ(window.GetFix(), 0);
    EXPECT_EQ(window.GetDeleteIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(AllDirections, SaveSlots, testing::ValuesIn(test::AllDirections));

using SaveSlotFaces = test::WidgetTest;

TEST_F(SaveSlotFaces, ShowTheTimeAndACopyOfThePictureUntilEmptied) {
    GUITitleSaveManager& window = stage.OpenSlots();
    player.Settle();
    // The year is not padded to four digits, whereas month, day, hour and minute are padded to
    // two.
    EXPECT_TRUE(player.Sees("987/01/01\n00:00"));
    EXPECT_TRUE(player.Sees("2024/03/07\n09:05"));
    const auto& image = *test::FindNodes("SaveSlot").at(1)->GetInChildren<engine::RawImage>();
    // A pixel takes four bytes, so this reads the first byte of pixel 319.
    EXPECT_EQ(image.GetTexture()->GetPixels()[4 * 319], 159);

    window.SetSaveInfo(1, {});
    // Three slots were empty from the start; slot 1 makes four. Its picture becomes a single
    // opaque black pixel.
    EXPECT_EQ(std::ranges::count(test::VisibleTexts(), "No Data"), 4);
    EXPECT_THAT(image.GetTexture()->GetPixels(), ElementsAre(0, 0, 0, 255));
    window.Term();
    EXPECT_FALSE(player.Sees("No Data"));
}

}  // namespace
}  // namespace QX_Framework
