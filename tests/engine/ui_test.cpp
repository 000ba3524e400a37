/*
 * Checks text, layout, widgets and animation on a canvas whose root is turned by -90 degrees, as
 * for a portrait screen. Box places a node around the root's centre, and the tests put text,
 * sliders, dropdowns, fields or animators on it. The widgets are driven through the test player's
 * taps, drags and keys, so hit testing and the turned coordinates take part as well. The results
 * are read from the widgets' callbacks and state.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_field.h"
#include "engine/ui/markup.h"
#include "engine/ui/vertical_layout.h"
#include "support/players/player.h"
#include "support/senses/layout_check.h"

namespace engine {
namespace {

using testing::ElementsAre;

class UiTest : public testing::Test {
protected:
    Node& Box(Vec2 size, Vec2 position = {0, 0}) { return root.AddChild("Box").Place(anchor::Center, position, size); }

    test::App app{test::Bare()};
    test::Player player{app};
    Node& root = test::AddCanvas().AddChild("Root").FillTurned(-90);
};

TEST_F(UiTest, MarkupGivesIconsAndColoursAndLeavesTheRestAsWritten) {
    const auto runs =
        ParseMarkup("a<sprite=\"IconButton\" index=64><color = red>b</color><c> 1 < 2 <sprite=\"../x\" index=1>");
    // The runs are "a", the icon, the red "b" and the rest. Spaces around the equals sign are
    // accepted, while an unknown tag, a lone "<" and a sprite name with a path in it stay as text.
    ASSERT_EQ(runs.size(), 4U);
    EXPECT_EQ(runs[1].icon, LoadSprite("IconButton/64"));
    EXPECT_EQ(runs[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(runs[3].text, "<c> 1 < 2 <sprite=\"../x\" index=1>");

    // Escaped text must come back out of the parser unchanged, even when it looks like valid
    // markup.
    const std::string name = "<b><sprite=\"IconButton\" index=64></b>";
    std::string shown;
    for (const TextRun& run : ParseMarkup(EscapeMarkup(name))) shown += run.text;
    EXPECT_EQ(shown, name);

    auto& label = Box({900, 50}).Add<Text>(TextStyle{}, "<b></b>");
    const float asMarkup = label.GetPreferredWidth();
    label.SetPlain(true);
    // Plain text shows the tags themselves, which makes the label wider.
    EXPECT_GT(label.GetPreferredWidth(), asMarkup + 100);
}

TEST_F(UiTest, ALongTextIsFittedAsItsStyleSaysAndShapedOnlyOnce) {
    // The text is wider than 400 in all four cases, so each style has to act. Grow starts from a
    // box just one unit high, which has to become taller.
    const std::pair<Fit, float> heights[] = {{Fit::Shrink, 40}, {Fit::Wrap, 100}, {Fit::Ellipsis, 50}, {Fit::Grow, 1}};
    for (const auto& [fit, height] : heights) {
        Node& box = Box({400, height});
        auto& label = box.Add<Text>(TextStyle{.fit = fit}, "Diagonal input detection angle");
        app.Step();
        EXPECT_GT(label.GetPreferredWidth(), 400);
        // The negative inset widens the box by one unit on each side as a tolerance.
        EXPECT_TRUE(box.GetRect().Inset(Edges::All(-1)).Contains(label.GetTextRect())) << static_cast<int>(fit);

        // The address stands for the shaping result: setting the same text, another colour or
        // another position must not produce a new one.
        const ShapedText* shaped = &label.GetShaped();
        label.SetText("Diagonal input detection angle");
        label.SetColor(Color::Black());
        box.SetPosition({13.7F, 5});
        app.Step();
        EXPECT_EQ(&label.GetShaped(), shaped);
    }
}

TEST_F(UiTest, TheLayoutCheckFindsEachKindOfFault) {
    Box({100, 40}, {0, 400}).Add<Text>(TextStyle{}, "Far too long for such a box");
    // A private-use character, for which the font has no glyph.
    Box({300, 50}, {0, 200}).Add<Text>(TextStyle{}, "\U0010FFFD");
    Box({300, 50}).Add<Text>(TextStyle{}, "Under");
    Box({300, 50}).Add<Text>(TextStyle{}, "Over");
    // The turned root is 1080 wide, so a centre at 540 lies on its edge and half the box is
    // outside.
    AddHitArea(Box({100, 100}, {540, 0})).GetNode().Add<Button>();
    AddHitArea(Box({100, 100}, {0, -400})).GetNode().Add<Button>();
    // Added later and larger than the button at the same place, so it takes all of that button's
    // hits.
    AddHitArea(Box({200, 200}, {0, -400}));
    app.Step();
    EXPECT_THAT(test::FindLayoutFaults(-90),
                ElementsAre("\"Far too long for such a box\" is cut off", "\"\U0010FFFD\" lacks a glyph",
                            "\"Under\" overlaps \"Over\"", "Box lies outside the window", "Box cannot be hit"));

    // The page lies over the boxes before it, which leaves the new text as the one fault to
    // report.
    AddHitArea(root.AddChild("Page"));
    Box({300, 50}).Add<Text>(TextStyle{}, "Sideways");
    // The root is still turned by -90, so text that is upright in it is sideways for a check that
    // expects 0.
    EXPECT_THAT(test::FindLayoutFaults(0), ElementsAre("\"Sideways\" is not upright"));
}

TEST_F(UiTest, ASliderFollowsTheFingerBeyondItsEnds) {
    Node& track = Box({400, 80});
    AddHitArea(track);
    Node& handle = track.AddChild("Handle").Place(anchor::Center, {0, 0}, {40, 40});
    auto& slider = track.Add<Slider>(Slider::Parts{track, track.AddChild("Fill"), handle});
    std::vector<int> reported;
    slider.SetRange(10, 50);
    slider.SetOnValueChanged([&](int value) { reported.push_back(value); });

    player.Drag(track.LocalToWorld({-100, 0}), track.LocalToWorld({500, 300}), 3);
    // The track spans -200 to 200 for the values 10 to 50, so -100 gives 20. The three moves reach
    // 100, 300 and 500: the first gives 40, the second is held at 50, and the third changes
    // nothing and is not reported.
    EXPECT_THAT(reported, ElementsAre(20, 40, 50));
    EXPECT_FLOAT_EQ(handle.GetLocalPosition().x, 200);
}

TEST_F(UiTest, ADropdownTakesATappedRowAndClosesOnATapOutside) {
    Node& box = Box({400, 80}, {0, 500});
    AddHitArea(box);
    // The dropdown gets functions rather than nodes, and builds its list and its rows through
    // them.
    const auto list = [](Node& parent) -> ScrollView& {
        auto& view = parent.AddChild("List").StretchAcross(1, -80, 160).Add<ScrollView>();
        view.GetContent().Add<VerticalLayout>();
        return view;
    };
    const auto row = [](Node& content) {
        Node& node = content.AddChild("Row").SetHeight(80);
        AddHitArea(node);
        return Dropdown::Row{node.Add<Toggle>(), {node.Add<Text>()}};
    };
    auto& dropdown = box.Add<Dropdown>(Dropdown::Parts{{box.Add<Text>()}, list, row});
    dropdown.SetOptions({{"One"}, {"Two"}, {"Three"}});

    player.Tap("One");
    player.Tap("Three");
    EXPECT_EQ(dropdown.GetValue(), 2);
    EXPECT_FALSE(player.Sees("Two"));

    // With the list closed, "Three" is the caption of the box, so this tap opens the list again.
    player.Tap("Three");
    EXPECT_TRUE(dropdown.IsShown());
    player.TapAt({5, 5});
    EXPECT_FALSE(dropdown.IsShown());
    EXPECT_EQ(dropdown.GetValue(), 2);
}

TEST_F(UiTest, ATextFieldEditsWholeCharactersAndKeepsTheKeysToItself) {
    Node& box = Box({400, 80});
    AddHitArea(box);
    auto& field = box.Add<TextField>(TextField::Parts{box.Add<Text>(), box.AddChild("Caret")});
    std::vector<std::string> ended;
    field.SetCharacterLimit(4);
    field.SetOnEndEdit([&](const std::string& text) { ended.push_back(text); });

    player.Tap(box);
    EXPECT_TRUE(app.Host().textEntry);
    // The limit counts characters, not bytes: the line break is dropped and the fifth kana
    // refused, leaving four. Left and Backspace then remove the third, and "x" takes its place.
    player.Type("あい\nうえお");
    player.Press(KeyCode::LeftArrow);
    player.Press(KeyCode::Backspace);
    player.Type("x");
    player.Press(KeyCode::Return);

    player.Tap(box);
    player.Press(KeyCode::Backspace);
    // The first Escape drops the edit, so the text from before the Backspace is reported again.
    // The second is the same key repeating while held.
    player.Hold(KeyCode::Escape);
    player.Hold(KeyCode::Escape);
    EXPECT_FALSE(GetInput().GetKey(KeyCode::Escape)) << "the repeat of the key that ended the edit is no Back";
    EXPECT_THAT(ended, ElementsAre("あいxえ", "あいxえ"));
    EXPECT_FALSE(app.Host().textEntry);
}

TEST_F(UiTest, AnAnimatorJumpsAtFirstThenEasesAndFinishesWhatMustFinish) {
    Node& box = Box({10, 10});
    auto& animator = box.Add<Animator>();
    animator.AddParameter("State", Animator::Type::Int);
    animator.AddParameter("Open", Animator::Type::Trigger);
    animator.AddState("Opening", 0.2F).When("Open").PlayToEnd().With(Ease::Linear).Scale(box, 1, 0);
    animator.AddState("Dim", 0.2F).When("State", 0).With(Ease::Linear).Opacity(box, 0.2F);
    animator.AddState("Lit", 0.2F).When("State", 1).With(Ease::Linear).Opacity(box, 1);
    app.Step();
    // The first state applies its values at once, with no easing from full opacity.
    EXPECT_FLOAT_EQ(box.GetOpacity(), 0.2F);

    const int dim = animator.GetStateHash();
    animator.SetInteger("State", 1);
    app.Step(7);
    EXPECT_NE(animator.GetStateHash(), dim);
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.5, 0.001);
    // Halfway through 0.2 s, and so halfway from 0.2 to 1.
    EXPECT_NEAR(box.GetOpacity(), 0.6, 0.001);

    animator.SetTrigger("Open");
    // The state that this asks for has to wait, because "Opening" was declared to play to its end.
    animator.SetInteger("State", 0);
    app.Step(7);
    EXPECT_NEAR(box.GetScale().x, 0.5, 0.001);
    app.Wait(1);
    EXPECT_EQ(box.GetScale().x, 1);
    // Once "Opening" has finished, the integer set in the meantime decides the state.
    EXPECT_EQ(animator.GetStateHash(), dim);
}

}  // namespace
}  // namespace engine
