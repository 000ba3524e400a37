/*
 * Checks how controllers, slots and players are matched, first by calling the binding function on
 * a table of cases and then by working through the menu. Owners is a short form of the saved
 * record: ToRecord builds the settings that go in, and Of reads the result back for comparison.
 * The menu tests store a record, plug in two controllers, open the list and compare the stored
 * settings after the player's changes. They also cover refusals, abandoned captures and
 * controllers that vanish while their page is open.
 */
#include <gmock/gmock.h>

#include "pausemenu/controller/using_controller_configuration_menu.h"
#include "support/players/controller_fitter.h"

namespace QX_Application {
namespace {

using Record = ControllerConfigSaveData;
using Text = TLocalizeText;
using Id = PauseMenuID;

/// Whose each slot is, from the first, and the slots of the two players.
struct Owners {
    std::vector<std::pair<std::string, int>> slots;
    int player1 = -1;
    int player2 = -1;

    bool operator==(const Owners&) const = default;

    /// Each of these slots is configured, with its own number as button A.
    Record ToRecord() const {
        Record record;
        for (std::int16_t id = 0; const auto& [name, index] : slots) {
            // at throws when a case lists more slots than a record holds.
            auto& slot = record.Configs.at(id);
            slot.JoystickName = name;
            slot.JoystickIndex = static_cast<std::int16_t>(index);
            slot.ButtonA = id++;
        }
        record.Player1SlotId = static_cast<std::int16_t>(player1);
        record.Player2SlotId = static_cast<std::int16_t>(player2);
        return record;
    }

    static Owners Of(const Record& record) {
        Owners owners{{}, record.Player1SlotId, record.Player2SlotId};
        // Empty slots at the end are dropped afterwards, so that a short list compares equal to a
        // full record. An empty slot between others stays.
        for (const auto& slot : record.Configs) owners.slots.emplace_back(slot.JoystickName, slot.JoystickIndex);
        while (!owners.slots.empty() && owners.slots.back().first.empty()) owners.slots.pop_back();
        return owners;
    }
};

// googletest finds this function through the namespace of Owners and prints readable values when a
// comparison fails.
void PrintTo(const Owners& owners, std::ostream* out) {
    *out << ::testing::PrintToString(std::tie(owners.slots, owners.player1, owners.player2));
}

TEST(ControllerSlots, AreBoundToWhatIsConnected) {
    const std::pair<std::string, int> free{"", -1};
    const std::vector full(8, std::pair<std::string, int>{"Old", 5});
    // With no slot free, the two newcomers overwrite slots 0 and 1, and the players bound to those
    // slots are cleared.
    auto reused = full;
    reused[0] = {"X", 0};
    reused[1] = {"Y", 1};
    // Names in connected stand in order of place, an empty one being a place without a controller;
    // players are given as slot numbers. In the first case X at place 1 takes the free slot 1,
    // while player 1 pointed to Y in slot 0, which is not connected, so neither player is set
    // afterwards.
    const struct {
        const char* what;
        std::vector<std::string> connected;
        Owners before;
        Owners after;
    } cases[] = {
        {"a newcomer takes the first free slot",
         {"", "X"},
         {{{"Y", 0}, free, {"Z", 2}}, 0},
         {{{"Y", 0}, {"X", 1}, {"Z", 2}}}},
        {"or the first that is not in use", {"X", "Y"}, {full, 0, 1}, {reused}},
        {"a slot without a place keeps its player", {"", "X"}, {{{"X", -1}}, 0}, {{{"X", 1}}, 0}},
        {"one that has moved loses its player", {"X"}, {{{"X", 1}, {"X", 2}}, 1}, {{{"X", 1}, {"X", 0}}}},
        {"twins go by their places", {"X", "X"}, {{{"X", 1}, {"X", 0}}, 0, 1}, {{{"X", 1}, {"X", 0}}, 0, 1}},
        {"a lone player 2 becomes player 1", {"X"}, {{{"Y", 1}, {"X", 0}}, 0, 1}, {{{"Y", 1}, {"X", 0}}, 1}},
        {"else another becomes player 1", {"X", "Y"}, {{{"X", 0}}, -1, 0}, {{{"X", 0}, {"Y", 1}}, 1, 0}},
    };
    for (const auto& [what, connected, before, after] : cases) {
        // A new app for each case keeps the joystick names of the one before out of it.
        test::App app(test::Bare());
        for (int place = 0; const std::string& name : connected) app.Devices().SetJoystickName(place++, name);
        // The names are set before this step, so that the input has seen them when the slots are
        // bound.
        app.Step();
        const Record bound =
            UsingControllerConfigurationMenu::CalcuratePlayerIdControllerConfigSaveData(before.ToRecord());
        EXPECT_EQ(Owners::Of(bound), after) << what;
        // Binding may change a slot's name, place and player but must not wipe its buttons.
        EXPECT_EQ(bound.Configs[0].ButtonA, 0) << what;
    }
}

class ControllerSetUp : public ::testing::Test {
protected:
    /// With the controllers X and Y at places 1 and 2.
    void Open(const Owners& stored = {}) {
        // The record has to be in the settings before the title starts, and the controllers are
        // plugged in before the list opens.
        app.ChangeSettings([&](SavedataInfomation& settings) { settings._ControllerConfig = stored.ToRecord(); });
        app.StartAt(FlowID::Title);
        player.Plug(1, "X");
        player.Plug(2, "Y");
        player.OpenList();
    }
    const Record& Stored() const { return app.Settings()._ControllerConfig; }

    const Owners twoPlayers{{{"X", 1}, {"Y", 2}, {"Keyboard", 0}}, 0, 1};
    test::App app{{.start = false}};
    test::ControllerFitter player{app};
};

TEST_F(ControllerSetUp, AControllerExchangesPlayerOrSlotWithTheOneThatHadIt) {
    Open(twoPlayers);
    const auto change = [&](const char* controller, int row, bool up) {
        player.Tap(controller);
        player.Change(row, up);
        player.Return();
        return Owners::Of(Stored());
    };
    // X in slot 0 goes from player 1 to player 2, and Y in slot 1 takes its place.
    EXPECT_EQ(change("X", Id::ControllerPlayer, true), (Owners{twoPlayers.slots, 1, 0}));
    EXPECT_EQ(change("X", Id::ControllerPlayer, false), twoPlayers);
    // X gives up being a player, and Y, left alone, moves up from player 2 to player 1.
    EXPECT_EQ(change("X", Id::ControllerPlayer, false), (Owners{twoPlayers.slots, 1}));
    // Keyboard had no player to give in exchange, so Y is left without one.
    EXPECT_EQ(change("Keyboard", Id::ControllerPlayer, true), (Owners{twoPlayers.slots, 2}));
    // Y and Keyboard trade slots 1 and 2, and player 1 follows Keyboard to slot 1.
    EXPECT_EQ(change("Y", Id::ControllerSlot, true), (Owners{{{"X", 1}, {"Keyboard", 0}, {"Y", 2}}, 1}));
    // The buttons stay with the slot; a 2 here would mean that they had moved along with Keyboard.
    EXPECT_EQ(Stored().Configs[1].ButtonA, 1);
}

TEST_F(ControllerSetUp, AnEmptySlotCanNeitherBeTriedNorLeftToAPlayer) {
    Open();
    player.Tap("X");
    // X is now a player whose slot has no configuration. Trying the slot is refused, and so is
    // leaving the list, until X is no player again.
    player.Change(Id::ControllerPlayer);
    player.Tap(Text::ControllerItem4);
    EXPECT_TRUE(player.Sees(Text::ControllerItemExp4));
    player.Dismiss(Text::DialogControllerSlotEmpty);
    player.Back();
    player.Back();
    player.WaitToSee(Text::DialogControllerPlayer1SlotEmpty);
    player.Back();

    player.Tap("X");
    player.Change(Id::ControllerPlayer, false);
    player.Back();
    player.Back();
    EXPECT_FALSE(player.Sees(Text::ControllerListCaption));
    EXPECT_EQ(Stored().Player1SlotId, -1);
}

TEST_F(ControllerSetUp, OnlyAnAcceptedCaptureReplacesTheSlot) {
    Open(twoPlayers);
    // This must be a copy, because Stored returns a reference to the live settings.
    const Record before = Stored();
    player.Tap("Y");
    player.Tap(Text::ControllerItem3);
    player.Answer(Text::DialogControllerSlotConfirm, false);
    const auto begin = [&] {
        player.Tap(Text::ControllerItem3);
        player.Answer(Text::DialogControllerSlotConfirm, true);
        player.Dismiss(Text::DialogControllerStartSetting);
    };
    begin();
    // One button is captured and the capture then abandoned, which must leave the record as it
    // was.
    player.Press(engine::JoystickButton(2, 9));
    player.Return();
    EXPECT_TRUE(player.Sees(Text::ControllerItemExp3));
    EXPECT_EQ(Stored(), before);

    begin();
    player.CaptureGamePad(2);
    // Player 1's confirm button does not answer.
    player.Press(engine::JoystickButton(1, 0));
    player.Press(engine::JoystickButton(1, 0));
    // Declining the result leads to the question whether to start over. No returns to the first
    // question and yes begins a new capture; nothing is stored before Keep.
    player.Answer(Text::DialogControllerEditorConfirm, false);
    player.Answer(Text::DialogControllerEditorReset, false);
    player.Answer(Text::DialogControllerEditorConfirm, false);
    player.Answer(Text::DialogControllerEditorReset, true);
    player.CaptureGamePad(2);
    EXPECT_EQ(Stored(), before);
    player.Keep();
    EXPECT_EQ(Stored().Configs[1].ButtonOption, player.Option);
    EXPECT_EQ(Owners::Of(Stored()), twoPlayers);

    player.Tap(Text::ControllerItem4);
    EXPECT_TRUE(player.SeesNode("PadStick"));
    player.Dismiss(Text::DialogControllerConfirm);
    EXPECT_TRUE(player.Sees(Text::ControllerItemExp4));
    EXPECT_FALSE(player.SeesNode("PadStick"));
}

TEST_F(ControllerSetUp, KeepsToItsControllerWhileOthersGoAndReturnsToTheListWhenThatGoes) {
    Open();
    player.Tap("Y");
    // X leaves while the page of Y is open. The page stays, and a capture can still be started and
    // left.
    player.Unplug(1);
    player.StartCapture();
    player.Return();
    player.WaitToSee("Y");

    // Once Y itself is gone, choosing the capture leads back to the list instead.
    player.Unplug(2);
    player.Tap(Text::ControllerItem3);
    player.WaitToSee(Text::ControllerListCaption);

    // A single controller cannot be player 2.
    player.Tap("Keyboard");
    player.Change(Id::ControllerPlayer);
    player.Change(Id::ControllerPlayer);
    EXPECT_TRUE(player.Sees("1P"));
    // The keyboard was the last controller, so the way back ends in a notice and not in an empty
    // list.
    player.Unplug(0);
    player.Return();
    player.Dismiss(Text::DialogControllerNotFound);
    EXPECT_FALSE(player.Sees(Text::ControllerListCaption));
}

}  // namespace
}  // namespace QX_Application
