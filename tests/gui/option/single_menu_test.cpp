/*
 * Drives a menu of one-value rows with fingers, mouse and pad, and checks values, cursor, sounds,
 * marks and scrolling. The fixture opens one menu with a row of each kind; the tests act through
 * the player or Push, then read the row's value, the lit rows or the ids collected in page.fixed.
 * Several tests hold an input over many steps, because repeat speed depends on what came before.
 * The last tests open further menus to see what passes from one to the next.
 */
#include "gui/option/option_fixture.h"
#include "scenes/option/option_rows.h"
#include "support/senses/playing_sounds.h"
#include "support/stages/pad.h"

namespace {

using namespace QX_Application;
using std::make_shared;
using testing::ElementsAre;
using testing::IsEmpty;

class SingleMenu : public test::OptionFixture {
protected:
    // These are positions in the list, not item ids: Volume is 2 while its id is 12. Their order
    // must match the rows given to page.Open below.
    enum Row : std::size_t { Plain, List, Volume, Switch, Time, Balance };

    // The menu is a member with an initialiser, so it is already open when this body lets it
    // settle.
    explicit SingleMenu(DisplayDirection direction = DisplayDirection::LandScape) : OptionFixture(direction) {
        player.Settle();
    }

    int Value(Row row) const { return menu.GetInfo().infoItems.at(row).GetValue(); }

    // The wait keeps sounds of an earlier call out of the result, so each call reports just its
    // own input.
    std::vector<std::string> SoundsOf(Input input) {
        app.Wait(1);
        Push(menu, {input, Input::None});
        return test::PlayingSounds();
    }

    // The second list holds the defaults. Sound starts at Off although its default is On, and Time
    // has no default, so neither starts out marked. The repeat stages of Time step by 1 up to a
    // multiple of 10, then by 10.
    GUISingleMenu& menu =
        page.Open({{{10, "Start"},
                    {11, "Level", {"Easy", "Fair", "Hard"}, "Fair", false},
                    {12, "Volume", make_shared<Menu::SliderInfo>(0, 100, 50)},
                    {13, "Sound", make_shared<Menu::ToggleInfo>("Off", "On", "Off")},
                    {14, "Time",
                     make_shared<Menu::RepeadValueInfo>(test::NumberedLabels(100, " s"), "7 s",
                                                        std::vector<Menu::RepeatOffset>{{1, 10}, {10, 0}}, false)},
                    {15, "Balance", make_shared<Menu::SliderInfo>(ValueLabels{"L", "C", "R"}, "C")}}},
                  {{11, "Fair"}, {12, 50}, {13, "On"}});
};

class TurnedSingleMenu : public testing::WithParamInterface<DisplayDirection>, public SingleMenu {
protected:
    TurnedSingleMenu() : SingleMenu(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Directions, TurnedSingleMenu, testing::ValuesIn(test::AllDirections));

TEST_P(TurnedSingleMenu, FingersAndTheMouseWorkEveryKindOfRow) {
    player.Tap("Start");
    // Level has a value to change, so a tap on its name moves the cursor there without confirming
    // it.
    player.Tap("Level");
    EXPECT_THAT(page.fixed, ElementsAre(10));
    EXPECT_THAT(LitRows(), ElementsAre(11));

    // The second tap finds the arrow gone.
    for (int tap = 0; tap < 2; ++tap) player.Tap(Part(List, "ArrowRight"));
    EXPECT_TRUE(player.Sees("Hard"));
    player.Click(player.Locate(Part(List, "ArrowLeft")));
    EXPECT_EQ(Value(List), 1);

    // The track spans 0 to 100, so a share of 0.8 gives 80.
    player.Drag(OnTrack(Volume, 0.5F), OnTrack(Volume, 0.8F));
    EXPECT_EQ(Value(Volume), 80);
    EXPECT_TRUE(player.Sees("80"));
    player.Click(OnTrack(Balance, 1));
    EXPECT_TRUE(player.Sees("R"));

    player.Tap("Off");
    EXPECT_EQ(Value(Switch), 1);
    player.Click(player.Locate("On"));
    EXPECT_EQ(Value(Switch), 0);
    EXPECT_TRUE(player.Sees("Off"));

    player.Tap(Part(Time, "ArrowLeft"));
    EXPECT_TRUE(player.Sees("6 s"));
}

TEST_F(SingleMenu, ThePadMovesRoundConfirmsOnlyPlainRowsAndCancels) {
    menu.SetCursor(-1);
    // With no row selected, Fix and Right do nothing, and Up enters the list at its last row.
    Push(menu, {Input::Fix, Input::Right, Input::Up});
    EXPECT_EQ(menu.GetSelectID(), 15);
    // Left takes Balance from 1 to 0, and SubNext must leave it there, as these rows have no
    // sub-value. Down then wraps to Start, the one row here that Fix confirms.
    Push(menu, {Input::Fix, Input::Left, Input::SubNext, Input::Down, Input::Fix, Input::None});
    EXPECT_EQ(Value(Balance), 0);
    EXPECT_THAT(page.fixed, ElementsAre(10));

    menu.SetCursorFromID(13);
    // An id that no row has leaves the cursor where it was, so Right still switches the sound on.
    menu.SetCursorFromID(99);
    Push(menu, {Input::Right});
    EXPECT_EQ(menu.GetValue(), 1);

    Push(menu, {Input::Cancel});
    EXPECT_EQ(menu.GetFixID(), Menu::ID_Back);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_FALSE(player.Sees("Start"));
}

TEST_F(SingleMenu, EachActionHasItsOneSoundAndARefusedStepHasNone) {
    EXPECT_THAT(SoundsOf(Input::Fix), ElementsAre("fix"));
    EXPECT_THAT(SoundsOf(Input::Down), ElementsAre("select"));
    EXPECT_THAT(SoundsOf(Input::Right), ElementsAre("change_large"));
    // Level already stands at Hard, its last value, so this step is refused.
    EXPECT_THAT(SoundsOf(Input::Right), IsEmpty());
    menu.SetCursor(Volume);
    EXPECT_THAT(SoundsOf(Input::Left), ElementsAre("change_small"));
}

TEST_F(SingleMenu, AValueIsMarkedWhileItIsAtItsDefault) {
    const auto marks = [] { return std::vector{IsMarked("Fair"), IsMarked("50"), IsMarked("On"), IsMarked("7 s")}; };
    EXPECT_THAT(marks(), ElementsAre(true, true, false, false));

    Push(menu, {Input::Down, Input::Left, Input::Down, Input::Left});
    for (const char* text : {"Easy", "49", "Off"}) EXPECT_TRUE(player.Sees(text) && !IsMarked(text)) << text;

    // Values may come as text or as numbers, and the entry for the unknown id 99 is passed over.
    menu.InitializeValues({{11, "Fair"}, {12, "50"}, {13, 1}, {99, 0}});
    // Of the two numbers only 7 names a value of Time; 500 lies outside its 100 labels and does no
    // harm.
    menu.SetChangeColorValues(14, {500, 7});
    EXPECT_THAT(marks(), ElementsAre(true, true, true, true));
}

TEST_F(SingleMenu, AHeldArrowRepeatsInStagesUntilItIsLetGo) {
    player.FingerDown(0, player.Locate(Part(Time, "ArrowRight")));
    EXPECT_EQ(Value(Time), 8);
    // The press has already moved 7 to 8. The first repeat comes on step 36, so 35 steps must
    // still show 8.
    app.Step(35);
    EXPECT_EQ(Value(Time), 8);
    app.Step();
    EXPECT_EQ(Value(Time), 9);

    // A second finger neither steps, nor takes the cursor away, nor ends the repeat.
    player.FingerDown(1, player.Locate(Part(Time, "ArrowLeft")));
    player.FingerUp(1);
    player.FingerDown(1, player.Locate("Off"));
    player.FingerUp(1);
    // Three more repeats run 9, 10, 20, 30: on reaching 10 the second stage takes over.
    app.Step(14);
    EXPECT_EQ(Value(Time), 30);
    EXPECT_TRUE(player.Sees("Off"));

    player.FingerUp(0);
    // Letting go returns the repeat to its first stage, so a new tap on 30 gives 31, not 40. The
    // wait shows that no repeat is left running.
    player.Tap(Part(Time, "ArrowRight"));
    app.Wait(1);
    EXPECT_EQ(Value(Time), 31);
}

TEST_F(SingleMenu, AHeldDirectionSpeedsASliderUpUntilSomethingElseHappens) {
    menu.InitializeValues({{12, 0}});
    menu.SetCursor(Volume);
    app.Step();
    // Returns how far the slider moved on each of the given number of inputs, so growth in step
    // size can be read directly.
    const auto steps = [&](Input input, int count) {
        std::vector<int> sizes;
        while (std::ssize(sizes) < count) {
            const int before = Value(Volume);
            Push(menu, {input});
            sizes.push_back(Value(Volume) - before);
        }
        return sizes;
    };
    EXPECT_THAT(steps(Input::Right, 7), ElementsAre(1, 1, 1, 1, 2, 3, 4));
    // Turning round drops the step size to one at once. The following run grows sooner than the
    // first one, 1, 2, 3, because the four slow steps are not asked for again.
    EXPECT_THAT(steps(Input::Left, 1), ElementsAre(-1));
    EXPECT_THAT(steps(Input::Right, 3), ElementsAre(1, 2, 3));
    // After 30 idle steps the full slow start is back.
    app.Step(30);
    EXPECT_THAT(steps(Input::Right, 6), ElementsAre(1, 1, 1, 1, 2, 3));

    GUISingleMenu& next = page.Open({{{0, "Music", make_shared<Menu::SliderInfo>(0, 100, 0)}}});
    // The step size is shared between menus, so a new page must begin again at one.
    Push(next, {Input::Right});
    EXPECT_EQ(next.GetValue(), 1);
}

TEST_F(SingleMenu, ADraggedSliderKeepsTheCursorAndLocksTheOthers) {
    player.FingerDown(0, OnTrack(Volume, 0.5F));
    app.Step(2);
    // The finger ends over another row, but the drag still belongs to Volume and takes it to 0.
    // Until release, the second finger cannot change Balance, which stays at 1.
    player.FingerMove(0, OnTrack(Balance, 0));
    player.FingerDown(1, OnTrack(Balance, 1));
    player.FingerUp(1);
    player.FingerUp(0);
    player.Settle();
    EXPECT_EQ(Value(Volume), 0);
    EXPECT_EQ(Value(Balance), 1);
    EXPECT_THAT(LitRows(), ElementsAre(12));

    player.TapAt(OnTrack(Balance, 1));
    EXPECT_EQ(Value(Balance), 2);
}

TEST_F(SingleMenu, ASlidersValueStaysWithItsRowWhenThePadMovesOnInTheSameFrame) {
    player.FingerDown(0, OnTrack(Volume, 0.5F));
    app.Step(2);
    // The cursor goes down to Switch in the frame in which the drag reports 0.3. The value must go
    // to the slider's own row, giving 30, and not to the row under the cursor.
    menu.SetInput(Input::Down);
    player.FingerMove(0, OnTrack(Volume, 0.3F));
    player.FingerUp(0);
    player.Settle();
    EXPECT_EQ(Value(Volume), 30);
    EXPECT_EQ(Value(Switch), 0);
}

TEST_F(SingleMenu, AClickUnderARestingMouseChangesItsOwnRowAfterThePadMovedTheCursor) {
    // The points are located before the loop starts, while the switch still reads Off.
    for (const engine::Vec2 point :
         {OnTrack(Volume, 0.2F), player.Locate("Off"), player.Locate(Part(Time, "ArrowRight"))}) {
        player.Hover(point);
        // Down takes the cursor off the hovered row, and the mouse does not move before the click.
        // The row must therefore come from the click itself; otherwise Balance would change in the
        // last round.
        Push(menu, {Input::Down});
        player.Click(point);
    }
    EXPECT_THAT((std::vector{Value(Volume), Value(Switch), Value(Time), Value(Balance)}), ElementsAre(20, 1, 8, 1));
    EXPECT_THAT(LitRows(), ElementsAre(14));
}

TEST_F(SingleMenu, ALongListFollowsTheCursorAndScrollsAgainAfterAPageEndedUnderAHeldArrow) {
    player.FingerDown(0, player.Locate(Part(Time, "ArrowRight")));
    GUISingleMenu::Info info;
    for (int id = 0; id < 20; ++id) info.infoItems.emplace_back(id, "Row " + std::to_string(id));
    info.infoItems.emplace_back(Menu::ID_Back, "Back");
    GUISingleMenu& next = page.Open(info);
    // The finger comes up only after its page has been replaced. Were the held arrow still to
    // count, the drag below could not scroll the new list.
    player.FingerUp(0);
    player.Settle();

    // A drag that starts on a row scrolls the list and must not confirm that row.
    player.Drag(player.Locate("Row 4"), player.Locate("Row 1"));
    EXPECT_FALSE(player.Sees("Row 0"));
    EXPECT_THAT(page.fixed, IsEmpty());

    next.SetCursor(0);
    // Up from the first row wraps to Back and scrolls it into view. Its id is ID_Back, so
    // confirming it closes the menu.
    Push(next, {Input::None, Input::Up});
    EXPECT_TRUE(player.Sees("Back"));
    Push(next, {Input::Fix});
    EXPECT_FALSE(next.IsOpen());
}

TEST_F(SingleMenu, TheMenuBuiltLastIsTheLiveOneAndTakesItsRowsWithIt) {
    {
        GUISingleMenu second;
        second.Init({{{77, "Second"}}}, scenes::OptionRow, page.frame.GetRootScrollItems());
        // From here, calls made through the older menu act on the rows of the newer one, which is
        // why id 77 comes back below.
        EXPECT_FALSE(menu.IsOpen());
        menu.OpenMenu();
        menu.SetCursor(0);
        EXPECT_EQ(menu.GetSelectID(), 77);
        EXPECT_TRUE(player.Sees("Second"));
    }
    // The destroyed menu's rows are checked after one more step, and the first menu answers with
    // its own id again.
    app.Step();
    EXPECT_FALSE(player.Sees("Second"));
    EXPECT_EQ(menu.GetSelectID(), 10);
}

TEST_F(SingleMenu, AnEmptyMenuTakesAnyInput) {
    GUISingleMenu& empty = page.Open({});
    Push(empty, {Input::Up, Input::Down, Input::Right, Input::Fix});
    // With no rows there is no selection, which is reported as -1.
    EXPECT_EQ(empty.GetSelectID(), -1);
    EXPECT_THAT(page.fixed, IsEmpty());
}

}  // namespace
