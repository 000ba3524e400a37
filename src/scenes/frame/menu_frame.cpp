/*
 * Builds the frame that surrounds a menu or a page: a veil, a clipped list, anchors for other
 * content, a header with two titles and a footer. The public templates all lead to `AddFrame` and
 * differ in shape or in an added ground. The body is built before the header and the footer, so
 * that the bars lie over it. The titles are animated by an integer parameter whose values come
 * from `GUIMenuFrameItem`, and layout rules keep the header line and the footer texts in step with
 * what is shown.
 */
#include "scenes/frame/menu_frame.h"

#include "gui/frame/scroll_manager.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Animator;
using engine::Node;
using engine::Vec2;
using Item = GUIMenuFrameItem;
namespace anchor = engine::anchor;

constexpr float ButtonSize = 92;
constexpr Vec2 SlashSize{32, 56};
constexpr Vec2 TabSize{480, theme::TouchTarget};
/// Leaves room for exactly eight rows in landscape: the whole of the OPTION menu.
constexpr float ListMargin = 39;
/// The part of that margin in which rows still show: their plates overhang the view.
constexpr float ListBleed = 20;
constexpr float TitleTravel = 48;
/// From the footer's middle to each of its lines, when it has two.
constexpr float FooterLineOffset = 21;
constexpr auto Parameter = "State";

float SideMargin(Shape shape) {
    return shape == Shape::Landscape ? 2 * theme::Gap : theme::Gap;
}

Item::Anchors AddAnchors(Node& frame, engine::ScrollView& list, Shape shape) {
    Node& items = frame.AddChild("Items");
    Node& body = AddBody(frame);
    const auto tab = [&](const char* name, float side) -> auto& {
        // With `side` at -1 and +1 the centres lie 240 left and right of the middle, so the two
        // tabs of 480 meet there without a gap.
        return body.AddChild(name).Place(anchor::Top, {side * TabSize.x / 2, -theme::Gap}, TabSize);
    };
    const auto row = [&](const char* name, float index) -> auto& {
        // Each row starts one row height and two gaps below the one before; index 0 begins right
        // under the header.
        const float top = theme::HeaderHeight + index * (theme::RowHeight + 2 * theme::Gap);
        return PlaceInColumn(body.AddChild(name), shape, top, theme::RowHeight);
    };
    return {
        .scrollItems = list.GetContent(),
        .items = items,
        .rankingList = body.AddChild("RankingList"),
        .rankingListLeft = tab("RankingListLeft", -1),
        .rankingListRight = tab("RankingListRight", +1),
        .profileSettingName = row("ProfileSettingName", 0),
        .profileSettingCountry = row("ProfileSettingCountry", 1),
        .controllerConfiguration = frame.AddChild("ControllerConfiguration"),
    };
}

Animator& AddAnimator(Node& node) {
    auto& animator = node.Add<Animator>();
    animator.AddParameter(Parameter, Animator::Type::Int);
    return animator;
}

// The state is taken when the parameter equals `value`, so the values within one animator must
// differ.
engine::AnimatorState& AddState(Animator& animator, const char* name, int value, float seconds) {
    return animator.AddState(name, seconds).When(Parameter, value);
}

// The title comes to rest at {0, 0} and fully opaque. A positive `from` brings it in from the
// right, a negative one from the left.
void SlideIn(engine::AnimatorState& state, Node& title, float from) {
    state.Opacity(title, 1, 0).Move(title, {0, 0}, Vec2(from, 0));
}

Animator& AnimateLargeTitle(Node& header, Node& title) {
    Animator& animator = AddAnimator(header);
    // This state also comes for one frame between a title's leaving and the next one, and must not flash the old title.
    AddState(animator, "Normal", Item::ID_FrameNormal, theme::StateTime).Opacity(title, 1).Move(title, {0, 0});
    // Here the whole header fades in while the title slides, which is why the animator sits on the
    // header and not on the title.
    SlideIn(AddState(animator, "FrameIn", Item::ID_FrameIn, theme::TransitionTime).Opacity(header, 1, 0), title,
            TitleTravel);
    SlideIn(AddState(animator, "TitleIn", Item::ID_TitleLabelIn, theme::StateTime), title, TitleTravel);
    // The old title only fades and stays in place; the movement belongs to the next title's
    // "TitleIn".
    AddState(animator, "TitleOut", Item::ID_TitieLabelOut, theme::StateTime).Opacity(title, 0, 1);
    return animator;
}

Animator& AnimateSmallTitle(Node& title) {
    Animator& animator = AddAnimator(title);
    // Nothing is animated here, because each slide already ends with the title in place and
    // opaque.
    AddState(animator, "Normal", Item::ID_ManualTitleLabelNormal, 0);
    // The frame asks for a slide in one step only.
    SlideIn(AddState(animator, "InLeft", Item::ID_ManualTitleLabelInLeft, theme::TransitionTime).PlayToEnd(), title,
            -TitleTravel);
    SlideIn(AddState(animator, "InRight", Item::ID_ManualTitleLabelInRight, theme::TransitionTime).PlayToEnd(), title,
            TitleTravel);
    return animator;
}

Item::Title AddTitle(Node& header, Shape shape) {
    engine::Image& option = AddFill(header, theme::Panel);
    engine::Image& gray = AddFill(header, theme::Panel);
    Node& edge = header.AddChild("Line").StretchAcross(0, 0, theme::LineWidth);
    engine::Image& line = AddFill(edge, theme::Line);
    engine::Image& accent = AddFill(edge, theme::Selection);
    // The accent covers the plain line and is shown only while the option background is enabled,
    // so whoever switches the background need not know of the accent.
    AddLayoutRule(edge, [&] { accent.SetEnabled(option.IsEnabled()); });

    // A margin, the button and another margin, kept on both sides alike so that the centred small
    // title stays in the middle of the header.
    const float inset = 2 * SideMargin(shape) + ButtonSize;
    Node& room = header.AddChild("Titles").Stretch({.left = inset, .right = inset});
    engine::Image& slash =
        AddIcon(room.AddChild("Slash").Place(anchor::Left, {0, 0}, SlashSize), "slash", theme::Alert);
    constexpr engine::Edges aroundTitle{.left = SlashSize.x + theme::Gap, .bottom = theme::Gap, .top = theme::Gap};
    // The offset past the slash belongs to the parent, because the animation moves the title
    // itself to {0, 0}. Set on the title, the offset would be lost.
    Node& large = room.AddChild("TitleRoom").Stretch(aroundTitle).AddChild("TitleLarge");
    Node& small = room.AddChild("TitleSmall");
    return {
        .frameOption = option,
        .frameGray = gray,
        .frameLine = line,
        .decoration = slash,
        .textLarge = AddLabel(large, label::Caption),
        .textSmall = AddLabel(small, label::Heading.Centered()),
        .animator = AnimateLargeTitle(header, large),
        .animatorManual = AnimateSmallTitle(small),
    };
}

// `x` is counted from the chosen side, so a button on the right needs a negative value to stay
// inside the header.
AnimationButton& AddHeaderButton(Node& header, const char* name, const char* icon, Vec2 side, float x) {
    return DiscButton(header.AddChild(name).Place(side, {x, 0}, Vec2(ButtonSize)), icon).NormalAfterFix().Make();
}

/// The footer has the explanation in its middle, or the button guide, or the one above the other.
std::pair<ScrollText&, OperationText&> AddFooter(Node& frame, Shape shape) {
    const float inset = SideMargin(shape) + theme::Gap;
    Node& footer = frame.AddChild("Footer").StretchAcross(0, 0, theme::FooterHeight);
    engine::Image& back = AddFill(footer, theme::Panel);
    Node& marquee = footer.AddChild("Explanation");
    ScrollText& explanation = AddScrollText(marquee, label::Note.Colored(theme::Text), inset);

    Node& guideLine =
        footer.AddChild("Guide").StretchAcross(0.5F, -FooterLineOffset, 2 * FooterLineOffset, inset, inset);
    engine::Text& guide = AddLabel(guideLine, label::Note.Sized(theme::SmallestSize + 2).FlushRight());
    // When both texts are present, the explanation goes 21 up and the guide 21 down; when one is
    // empty, the other returns to the middle. The captured names are references to nodes and
    // components, so the rule can outlive this call. A local value captured in this way could not.
    AddLayoutRule(footer, [&] {
        marquee.SetPosition({0, guide.GetText().empty() ? 0 : FooterLineOffset});
        guideLine.SetPosition({0, explanation.GetText().empty() ? 0 : -FooterLineOffset});
    });
    return {explanation, footer.Add<OperationText>(guide, back)};
}

Item& AddFrame(Node& parent, Shape shape) {
    Node& frame = parent.AddChild("MenuFrame");
    engine::Image& back = AddTintedFill(frame.AddChild("Veil"), theme::Veil).Cover();
    // The veil takes the touches that miss the frame's controls, so they do not reach the screen
    // beneath.
    back.SetRaycastTarget(true);

    // 39 - 20 = 19. The clipping room is inset by 19 and the viewport inside it by another 20, so
    // rows come to rest within a margin of 39 but can still be seen for 20 units beyond the
    // viewport.
    constexpr float outside = ListMargin - ListBleed;
    Node& listRoom = AddBody(frame).AddChild("ListRoom").Stretch({.bottom = outside, .top = outside});
    Node& viewport = listRoom.SetClips(true).AddChild("ScrollView");
    engine::ScrollView& list = AddScrollList(viewport, shape);
    // Clipping is left to `listRoom`: if the viewport clipped as well, the overhanging plates
    // would be cut off. This comes after `AddScrollList` so that these settings have the last
    // word.
    viewport.Stretch({.bottom = ListBleed, .top = ListBleed}).SetClips(false);
    list.GetContent().Add<ScrollManager>(list);
    const Item::Anchors anchors = AddAnchors(frame, list, shape);
    Node& log = AddBody(frame).AddChild("Log").Stretch(engine::Edges::All(theme::Gap));

    Node& header = frame.AddChild("Header").StretchAcross(1, 0, theme::HeaderHeight);
    const auto [explanation, guide] = AddFooter(frame, shape);
    // Braced initialisers run in the order written, so the title's fills enter the header before
    // the two buttons and do not cover them.
    return frame.Add<Item>(Item::Parts{
        .backImage = back,
        .anchors = anchors,
        .scrollRectObject = listRoom,
        .title = AddTitle(header, shape),
        .buttonReturn = AddHeaderButton(header, "ButtonReturn", "chevron_left", anchor::Left, SideMargin(shape)),
        .buttonCross = AddHeaderButton(header, "ButtonCross", "close", anchor::Right, -SideMargin(shape)),
        .scrollText = explanation,
        .operationText = guide,
        .textLog = AddLabel(log, label::Note.AtTop().Fitted(engine::Fit::Wrap)),
    });
}

}  // namespace

GUIMenuFrameItem& MenuFrameTemplate(Node& parent) {
    return AddFrame(parent, Shape::Landscape);
}

GUIMenuFrameItem& MenuFrameVerticalTemplate(Node& parent) {
    return AddFrame(parent, Shape::Portrait);
}

engine::Template<GUIMenuFrameItem> MenuFrameTemplateFor(Shape shape) {
    return shape == Shape::Landscape ? MenuFrameTemplate : MenuFrameVerticalTemplate;
}

// The frame is built only when the template is called, so `shape` is captured by copy.
engine::Template<GUIMenuFrameItem> OpaqueMenuFrameTemplateFor(Shape shape) {
    return [shape](Node& parent) -> Item& {
        Item& frame = AddFrame(parent, shape);
        // The veil is the frame's first child, so a ground on its node stays behind the list and
        // the bars.
        AddPageGround(frame.GetParts().backImage.GetNode());
        return frame;
    };
}

}  // namespace QX_Application::scenes
