/*
 * Supplies the full-screen ranking component with the functions that build its look. RankingView
 * creates the root and passes one layout per shape plus two kinds of tab; AddPage and AddRow run
 * later, when those functions are called. AddPage makes the scrolling list with its notice for an
 * empty list, and AddRow adds one line to the list's content. Layout rules tie row heights, rank
 * colours and the notice to the current state of the nodes.
 */
#include "scenes/ranking/ranking_view.h"

#include "localisation/scene_texts.h"
#include "scenes/frame/menu_frame.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"
#include "scenes/widgets/country_flags.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;

constexpr float RowSpacing = 6;
constexpr float RankWidth = 200;
constexpr float ScoreWidth = 320;
constexpr float PortraitLineHeight = 56;
constexpr auto OwnRow = "IsDataMyself";

// The pieces stack within 360 units: the hint takes the lowest 96, the heading the next 96, and
// the icon the top 144, which leaves 24 between icon and heading.
Node& AddEmptyNotice(Node& parent) {
    namespace anchor = engine::anchor;
    Node& notice = parent.AddChild("EmptyNotice").StretchAcross(0.5F, 0, 360, theme::Margin, theme::Margin);
    AddIcon(notice.AddChild("Icon").Place(anchor::Top, {0, 0}, engine::Vec2(144)), "trophy_outline", theme::Gold);
    AddLabel(notice.AddChild("Heading").StretchAcross(0, theme::RowHeight, theme::RowHeight), label::Heading.Centered(),
             GetSceneText(SceneText::NoScores));
    AddLabel(notice.AddChild("Hint").StretchAcross(0, 0, theme::RowHeight),
             label::Note.Centered().AtTop().Fitted(engine::Fit::Wrap), GetSceneText(SceneText::NoScoresHint));
    return notice;
}

/// Between the tabs and the footer, wherever the view puts the page.
engine::ScrollView& AddPage(Node& parent, Shape shape) {
    constexpr float margin = theme::Gap / 2;
    // Undoes the parent's offset, expressed in the parent's own rotated axes. For a parent at
    // (100, 0) with a quarter turn, the offset becomes (0, -100) and the child goes to (0, 100),
    // which the parent's turn maps back to (-100, 0). The parent must have its position and
    // rotation before this runs.
    const engine::Vec2 offCenter = engine::Rotated(parent.GetPosition(), -parent.GetRotation());
    Node& viewport = AddBody(parent.AddChild("Screen").SetPosition(-offCenter)).AddChild("RankingList");
    viewport.Stretch({.bottom = margin, .top = theme::Gap + theme::TouchTarget + margin});
    engine::ScrollView& list = AddScrollList(viewport, shape, RowSpacing);
    Node& notice = AddEmptyNotice(viewport).SetActive(false);
    // Looks at the content again whenever the rule runs, so code that adds or removes rows need
    // not switch the notice itself.
    AddLayoutRule(viewport, [&] { notice.SetActive(list.GetContent().GetChildren().empty()); });
    return list;
}

// Compares the exact text, so an empty rank or one with extra characters gets the secondary
// colour.
engine::Color RankColor(std::string_view rank) {
    if (rank == "1") return theme::Gold;
    return rank == "2" ? theme::Silver : rank == "3" ? theme::Copper : theme::SecondaryText;
}

// The outline is created clear and gets its colour from the Own state, so an ordinary row carries
// it unseen. The condition must use the same name as the declared parameter, hence the shared
// constant.
engine::Animator& AnimateOwnRow(Node& row, engine::Image& rankFrame, engine::Image& nameFrame) {
    engine::Image& outline = AddPlateOutline(nameFrame.GetNode(), engine::Color::Clear());
    auto& animator = row.Add<engine::Animator>();
    animator.AddParameter(OwnRow, engine::Animator::Type::Bool);
    animator.AddState("Other", 0);
    animator.AddState("Own", theme::TransitionTime)
        .When(OwnRow)
        .Tint(rankFrame, theme::SelectionPlate)
        .Tint(nameFrame, theme::SelectionPlate)
        .Tint(outline, theme::Selection);
    return animator;
}

/// One line in landscape; in portrait the score has a line of its own. Ten rows fill the page, whatever its height.
RankingUserObject& AddRow(Node& content, Shape shape) {
    constexpr float rows = RankingFullScreenRoot::kScorllViewMax;
    // Adding one spacing before dividing accounts for the last row having none after it. With ten
    // rows on a page 894 high, a row is 900 / 10 - 6 = 84, and 10 * 84 + 9 * 6 is 894 again. The
    // content must already have a parent, as it is dereferenced unchecked.
    const auto rowHeight = [&content] { return (content.GetParent()->GetSize().y + RowSpacing) / rows - RowSpacing; };
    const float slope = rowHeight() * theme::Lean;
    const float inset = slope + theme::Gap / 2;

    Node& row = content.AddChild("RankingRow").StretchAcross(1, 0, rowHeight());
    // The two plates' boxes overlap by the slope so that their leaning edges run parallel, one
    // spacing apart. For a row 84 high the slope is 27.3: the rank plate's edge goes from 194 at
    // the bottom to 221.3 at the top, the name plate's from 200 to 227.3.
    Node& rankPlate = row.AddChild("RankPlate").StretchDown(0, 0, RankWidth + slope - RowSpacing);
    Node& namePlate = row.AddChild("NamePlate").Stretch({.left = RankWidth});
    engine::Image& rankFrame = AddPlate(rankPlate, theme::Panel);
    engine::Image& nameFrame = AddPlate(namePlate);
    engine::Text& rank = AddLabel(rankPlate.AddChild("Rank").Stretch({.left = slope, .right = slope}),
                                  label::Heading.Racing().Centered());
    // The rank label has no text yet, so its colour is worked out inside the rule. The height
    // function is a local and has to be captured by copy, because the rule outlives this call.
    AddLayoutRule(row, [&row, &rank, rowHeight] {
        row.SetHeight(rowHeight());
        rank.SetColor(RankColor(rank.GetText()));
    });

    Node& player = namePlate.AddChild("Player");
    Node& score = namePlate.AddChild("Score");
    if (shape == Shape::Landscape) {
        player.Stretch({.left = inset, .right = inset + ScoreWidth});
        score.StretchDown(1, -inset, ScoreWidth);
    } else {
        player.StretchAcross(0.5F, PortraitLineHeight / 2, PortraitLineHeight, inset, inset);
        score.StretchAcross(0.5F, -PortraitLineHeight / 2, PortraitLineHeight, inset, inset);
    }
    const auto [flag, code] = AddFlagAndCode(player, label::Note);
    return row.Add<RankingUserObject>(RankingUserObject::Parts{
        .rankNoText = rank,
        .countryText = code,
        .countryFlag = flag,
        .userNameText = AddLabel(player.AddChild("Name").Stretch({.left = FlagAndCode::Width}), label::Row.ForName()),
        .scoreText = AddLabel(score, label::Row.Bold().FlushRight().Colored(theme::Gold)),
        .rankFream = rankFrame,
        .nameFream = nameFrame,
        .rankFreamSprites = {rankFrame.GetSprite(), engine::LoadSprite("ui/plate_outline"), nameFrame.GetSprite()},
        .animator = &AnimateOwnRow(row, rankFrame, nameFrame),
    });
}

RankingFullScreenRoot::Layout LayoutOf(Shape shape) {
    const auto page = [shape](Node& parent) -> engine::ScrollView& { return AddPage(parent, shape); };
    // The shape is captured by value since these functions are returned and used after its
    // lifetime ends.
    const auto row = [shape](Node& content) -> RankingUserObject& { return AddRow(content, shape); };
    return {OpaqueMenuFrameTemplateFor(shape), page, row};
}

AnimationButton& Tab(Node& parent) {
    return PlateButton(parent.AddChild("Tab")).Make();
}

Node& DarkTab(Node& parent) {
    Node& tab = parent.AddChild("DarkTab");
    AddPlate(tab, theme::Panel);
    AddLabel(tab, label::Button.Colored(theme::DisabledText));
    return tab;
}

}  // namespace

RankingFullScreenRoot& RankingView(Node& parent) {
    Node& root = parent.AddChild("RankingView");
    return root.Add<RankingFullScreenRoot>(
        RankingFullScreenRoot::Parts{root, LayoutOf(Shape::Landscape), LayoutOf(Shape::Portrait), Tab, DarkTab});
}

}  // namespace QX_Application::scenes
