/*
 * Builds the title scene in either orientation from one set of functions and two tables of
 * positions. `Build` picks the table, lays the background and then creates the lettering, the mode
 * column, the buttons and the windows in that order, which also decides what covers what. The
 * results go to `SceneTitle` on the root. Rows, badges, frames and dialogs' contents are mostly
 * passed as templates, so that the scene can create them when it needs them.
 */
#include "scenes/frontend/title_scene.h"

#include <string>

#include "engine/ui/canvas.h"
#include "frontend/title/scene_title.h"
#include "gui/widgets/title_bg_main.h"
#include "localisation/localize_manager_base.h"
#include "scenes/canvas_order.h"
#include "scenes/controller/capture_screen.h"
#include "scenes/frame/menu_frame.h"
#include "scenes/manual/manual_window.h"
#include "scenes/news/news_view.h"
#include "scenes/option/option_rows.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"
#include "scenes/ranking/ranking_view.h"
#include "scenes/widgets/save_slots.h"
#include "scenes/widgets/title_widgets.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

/// As `Node::Place` takes it.
struct Spot {
    Vec2 anchor;
    // Measured from the anchor with y pointing up: a spot at the top needs a negative y, and one
    // on the right a negative x, to lie inside the screen.
    Vec2 position;
    Vec2 size;
};

// What differs between the orientations. The column's size stays empty because only its position
// is used.
struct TitleLayout {
    const char* picture;
    Spot series;
    Spot logotype;
    Spot name;
    /// The centre of the first row.
    Spot column;
    Spot links;
    /// Where the column goes once a mode has been chosen.
    Vec2 exit;
};

constexpr float FooterHeight = 80;
constexpr float GuideHeight = 76;
// 80 + 76 = 156, the part of the bottom taken by the two bars. What is anchored to the bottom adds
// this to stay clear of them: the links start at 168 in landscape and at 160 in portrait.
constexpr float BarsHeight = FooterHeight + GuideHeight;
constexpr Vec2 LinksSize{700, theme::TouchTarget};

constexpr TitleLayout Landscape{
    .picture = "title/landscape",
    .series = {anchor::TopLeft, {theme::Margin, -36}, {440, 44}},
    .logotype = {anchor::TopLeft, {theme::Margin - 20, -84}, {912, 264}},
    .name = {anchor::Right, {-theme::Margin, 305}, {750, 96}},
    .column = {anchor::Right, {-548, 175}, {}},
    .links = {anchor::BottomRight, {-theme::Margin, BarsHeight + 12}, LinksSize},
    .exit = {480, 0},
};

constexpr TitleLayout Portrait{
    .picture = "title/portrait",
    .series = {anchor::TopLeft, {theme::Margin, -58}, {440, 44}},
    .logotype = {anchor::Top, {0, -190}, {1007, 292}},
    .name = {anchor::Bottom, {0, 748}, {900, 96}},
    .column = {anchor::Bottom, {-TitleBadgePitch / 2, 692}, {}},
    .links = {anchor::Bottom, {0, BarsHeight + 4}, LinksSize},
    .exit = {0, -240},
};

constexpr auto PanelColor = theme::Backdrop.WithAlpha(0.88F);
/// Halfway up the screen.
constexpr float PanelWidth = 965;
// Standing on the bars, the panel ends 156 + 704 = 860 above the bottom, which takes in the first
// row at 692 and the name at 748.
constexpr float PortraitPanelHeight = 704;

Node& AddAt(Node& parent, std::string name, const Spot& spot) {
    return parent.AddChild(std::move(name)).Place(spot.anchor, spot.position, spot.size);
}

void AddLeaningPanel(Node& screen) {
    // In the pictures' own pixels.
    constexpr float height = 1080;
    constexpr float slope = 350;
    constexpr float edgeWidth = 360;
    // The wedge's tip would leave a gap along the top.
    constexpr float overhang = -8;

    Node& panel = screen.AddChild("Panel").StretchDown(1, 0, PanelWidth, overhang, overhang);
    // Slicing keeps the sloping part in proportion, so that extra width goes to the straight part
    // of the panel.
    panel.Add<engine::Image>(engine::LoadSprite("ui/wedge"), PanelColor).SliceAcross(slope, 0);
    Node& edge = panel.AddChild("Edge").StretchDown(0, -theme::LineWidth, edgeWidth);
    edge.Add<engine::Image>(engine::LoadSprite("ui/wedge_edge"), theme::Selection);
    // The slope grows with the panel's height, so the widths must be worked out again whenever the
    // height changes. Half the slope is added because `PanelWidth` holds at half height: a panel
    // 1080 high has a scale of 1, a width of 965 + 175 = 1140 and an edge of 360.
    AddLayoutRule(panel, [&panel, &edge] {
        const float scale = panel.GetSize().y / height;
        panel.SetWidth(PanelWidth + scale * slope / 2);
        edge.SetWidth(scale * edgeWidth);
    });
}

void AddBackground(Node& screen, Shape shape, const TitleLayout& layout) {
    screen.AddChild("Picture").Add<engine::Image>(engine::LoadSprite(layout.picture)).Cover();
    // Landscape is finished here; what follows is the straight panel of portrait.
    if (shape == Shape::Landscape) return AddLeaningPanel(screen);
    Node& panel = screen.AddChild("Panel").StretchAcross(0, BarsHeight, PortraitPanelHeight);
    AddFill(panel, theme::Backdrop);
    AddFill(panel.AddChild("Edge").StretchAcross(1, 0, 2 * theme::LineWidth), theme::Selection);
}

// `picture` is a path without its language: "title/series" loads "title/series_japanese" and
// "title/series_english", so both sprites must exist. Both are loaded at once, whichever language
// is in use.
LocalizeImage& AddLocalizeImage(Node& node, const std::string& picture) {
    return node.Add<LocalizeImage>(LocalizeImage::Parts{
        .targetImage = node.Add<engine::Image>(engine::Color::White()).Contain(),
        .spriteJapanese = engine::LoadSprite(picture + "_japanese"),
        .spriteEnglish = engine::LoadSprite(picture + "_english"),
    });
}

SceneTitle::Lettering AddLettering(Node& screen, Shape shape, const TitleLayout& layout) {
    constexpr float versionWidth = 220;
    constexpr LabelStyle small = label::Note.Sized(theme::SmallestSize);

    // The guide starts where the footer ends, so the two bars together fill `BarsHeight`.
    Node& guide = screen.AddChild("Guide").StretchAcross(0, FooterHeight, GuideHeight);
    Node& footer = screen.AddChild("Footer").StretchAcross(0, 0, FooterHeight);
    AddFill(footer, theme::Footer);
    // The right inset leaves out the version's width and its margin, so a long notice cannot run
    // into the version.
    engine::Text& notice = AddLabel(
        footer.AddChild("Copyright").Stretch({.left = theme::Margin, .right = theme::Margin + versionWidth}), small);
    engine::Text& version =
        AddLabel(footer.AddChild("Version").StretchDown(1, -theme::Margin, versionWidth), small.FlushRight());
    // `TitleBGMain` and the scene's lettering share these two texts, so a change made through
    // either one shows in both.
    footer.Add<TitleBGMain>(TitleBGMain::Parts{.copyrightText = notice, .versionText = version});

    const LabelStyle name = shape == Shape::Landscape ? label::Note.FlushRight() : label::Note.Centered();
    return {
        .imageLogoSeries = AddLocalizeImage(AddAt(screen, "Series", layout.series), "title/series"),
        .imageGame = AddLocalizeImage(AddAt(screen, "Logotype", layout.logotype), "title/game"),
        .titleNameText = AddLabel(AddAt(screen, "Name", layout.name), name),
        .guideText = AddScrollText(guide, label::Note.Colored(theme::Text), theme::Margin, theme::Backdrop),
        .versionText = version,
        .copylightText = notice,
    };
}

SceneTitle::Column AddColumn(Node& screen, Shape shape, const TitleLayout& layout) {
    constexpr auto parameter = "Exit";
    // The rows are placed under this group, so moving and fading the group takes all of them
    // along.
    Node& group = screen.AddChild("ButtonGroup");
    auto& animator = group.Add<engine::Animator>();
    animator.AddParameter(parameter, engine::Animator::Type::Int);
    animator.AddState("Stay", 0);
    // The parameter must take the index of this orientation; the other orientation's index does
    // not start the exit. The column then fades while it moves 480 to the right in landscape or
    // 240 down in portrait.
    animator.AddState("Exit", theme::ConfirmTime + theme::TransitionTime)
        .When(parameter, shape == Shape::Landscape ? SceneTitle::IndexLandscape : SceneTitle::IndexPortrait)
        .With(engine::Ease::InOut)
        .Move(group, layout.exit)
        .Opacity(group, 0);
    return {
        .rootMode = AddAt(group, "RootMode", layout.column).SetPivot(anchor::Center),
        .animatorButtonGroup = animator,
        .modeTemplateLandscape = TitleModeButton,
        .modeTemplatePortrait = TitleModeButton,
        .rankingTemplate = TitleRankingBadge,
        .saveTemplate = TitleSaveBadge,
    };
}

// The text is looked up when the template is called and not here, so the link gets the wording in
// force when it is built.
engine::Template<GUIEventTrigger> Link(int text) {
    return [text](Node& parent) -> GUIEventTrigger& {
        Node& node = parent.AddChild("Link");
        LinkButton(node, GetText(text), label::Note.Centered()).MakePlain();
        return node.Add<GUIEventTrigger>();
    };
}

SceneTitle::Buttons AddButtons(Node& screen, const TitleLayout& layout) {
    constexpr float height = TitleCornerHeight;
    // Leaning plates overlap by their slopes.
    constexpr float overlap = height * theme::Lean - 3 * theme::LineWidth;
    // Starts one gap closer to the edge than the margin; each button placed moves it further left.
    float right = -(theme::Margin - theme::Gap);
    // Each call places a button to the left of the one before and changes `right`, so the order of
    // the calls is the order on screen. The initialisers below run as written: login is outermost,
    // then the controller, then the news. After the login button of 228, `right` moves by 228 less
    // the overlap.
    const auto nextInCorner = [&](const char* name, float width) -> auto& {
        Node& place = AddAt(screen, name, {anchor::TopRight, {right, -32}, {width, height}});
        right -= width - overlap;
        return place;
    };
    Node& links = AddAt(screen, "Links", layout.links);
    // The two links share the width less one gap, and since they hold to opposite ends, that gap
    // stays between them.
    const float linkWidth = (LinksSize.x - theme::Gap) / 2;
    return {
        .login = {nextInCorner("LoginPlace", 228), TitleLoginButton},
        .bluetooth = {nextInCorner("ControllerPlace", 244), TitleControllerButton},
        .policy = {links.AddChild("Policy").StretchDown(0, 0, linkWidth),
                   Link(TLocalizeText::DialogPrivacyPolicyJumpBottun)},
        .terms = {links.AddChild("Terms").StretchDown(1, 0, linkWidth), Link(TLocalizeText::DialogTermsJumpBottun)},
        .webView = {nextInCorner("NewsPlace", 192), TitleNewsButton},
    };
}

SceneTitle::Windows AddWindows(Node& screen, Shape shape) {
    NewsViewTemplate(screen);
    // The menus have a canvas of their own, so they stack by `canvas_order` and not by their place
    // among the screen's children. Within it the dialog root comes after the frame root, so
    // dialogs lie over frames.
    Node& menus = screen.AddChild("Menus").Add<engine::Canvas>(canvas_order::Menu).GetNode();
    return {
        .rootMenuFrame = menus.AddChild("RootMenuFrame"),
        .dialogRoot = menus.AddChild("DialogRoot"),
        .manualCmp = ManualTemplate(screen),
        .menuFrameTemplate = OpaqueMenuFrameTemplateFor(shape),
        .saveSlotTemplate = SaveSlot,
        .saveSubTitleTemplate = SaveModeTitle,
        .rankingBoardTemplate = RankingView,
        .menuItemSingleTemplate = shape == Shape::Landscape ? OptionRow : OptionRowPortrait,
        .menuItemMultiTemplate = shape == Shape::Landscape ? ControllerRow : ControllerRowPortrait,
        .controllerSettingsFrameTemplate = ControllerCaptureScreen,
    };
}

void Build(Node& root, Shape shape) {
    const TitleLayout& layout = shape == Shape::Landscape ? Landscape : Portrait;
    // Everything visible hangs under this child of the canvas, and the scene receives the child,
    // not the canvas, as its root.
    Node& screen = root.AddChild("Canvas").Add<engine::Canvas>(canvas_order::Scene).GetNode().AddChild("RootCanvas");
    AddBackground(screen, shape, layout);
    // The calls run in the order written and each adds children to `screen`, so reordering them
    // would change what lies on top.
    root.Add<SceneTitle>(SceneTitle::Parts{
        .rootCanvas = screen,
        .lettering = AddLettering(screen, shape, layout),
        .column = AddColumn(screen, shape, layout),
        .buttons = AddButtons(screen, layout),
        .windows = AddWindows(screen, shape),
    });
}

}  // namespace

void BuildTitleScene(Node& root) {
    Build(root, Shape::Landscape);
}

void BuildVerticalTitleScene(Node& root) {
    Build(root, Shape::Portrait);
}

}  // namespace QX_Application::scenes
