/*
 * Shows one widget at a time and drives it from the stage's step. Opening a widget clears the
 * stage, builds the window frame if the widget needs one, and stores a function that both owns the
 * widget and steps it. Each step first notes and stops the sounds that are playing, then runs the
 * frame, the widget and the test's own poll. References to a widget or its frame end with the next
 * clearing.
 */
#include "support/stages/widget_stage.h"

#include <memory>

#include "engine/base/time.h"
#include "gui/direction_root.h"
#include "localisation/localize_manager_base.h"
#include "savedata/sound_resources.h"
#include "savedata/state_save.h"
#include "scenes/frame/menu_frame.h"
#include "scenes/ranking/ranking_view.h"
#include "scenes/theme.h"
#include "scenes/widgets/display_editors.h"
#include "scenes/widgets/profile_rows.h"
#include "scenes/widgets/save_slots.h"
#include "scenes/widgets/title_widgets.h"
#include "support/senses/playing_sounds.h"

namespace test {

using namespace QX_Application;

namespace {

/// Redder to the right and bluer downwards, so that a turned or mirrored picture shows.
Bytes Thumbnail() {
    // The bytes not set below keep 64. Red is half the column and blue is the row: column 100 of
    // row 30 gives red 50 and blue 30.
    Bytes pixels(StateSave::ThumbnailSize, 64);
    for (std::size_t pixel = 0; pixel < pixels.size() / 4; ++pixel) {
        pixels[4 * pixel] = static_cast<std::uint8_t>(pixel % GUISaveMenuItem::Width / 2);
        pixels[4 * pixel + 2] = static_cast<std::uint8_t>(pixel / GUISaveMenuItem::Width);
    }
    return pixels;
}

// Day 0 is 1 January of year 1, and the minutes count from midnight, so 9 * 60 + 5 = 545 stands
// for 9.05.
constexpr std::int64_t Ticks(std::int64_t days, std::int64_t minutes) {
    return (days * 24 * 60 + minutes) * 60 * engine::TicksPerSecond;
}

/// A new widget, which lives for as long as `step` is the function that steps it.
template <class Widget, class... Args>
Widget& Stepped(std::function<void()>& step, Args... args) {
    // The stored function shares ownership of the widget, so replacing or emptying `step` destroys
    // it. The arguments are copied once and passed again at each step.
    const auto widget = std::make_shared<Widget>();
    step = [widget, args...] { widget->Calc(args...); };
    return *widget;
}

}  // namespace

WidgetStage::WidgetStage(App& app, DisplayDirection direction) : _App(app), _Direction(direction) {
    // The step holds this object's address, so the stage must stay in place for as long as the
    // application steps.
    app.StartStage([this] { Step(); });
    ScreenWrapper::Instance().SetDisplayDirection(direction);
}

std::vector<std::string> WidgetStage::Heard() {
    // Sounds are collected before the widget is stepped, so one that begins in this step is noted
    // in the next. Two steps bring in both.
    _App.Step(2);
    return std::exchange(_Heard, {});
}

void WidgetStage::Step() {
    for (engine::AudioPlayer* player : BusyPlayers()) {
        _Heard.push_back(player->GetClip()->GetName());
        // Stopping the player keeps a long sound from being noted again in the next step.
        player->Stop();
    }
    if (_Frame) _Frame->Calc();
    if (_Step) _Step();
    if (poll) poll();
}

engine::Node& WidgetStage::Clear() {
    // The widget goes first, then the frame, and the canvas that holds their nodes last. The poll
    // goes too, so a test must set it after opening its widget.
    _Step = poll = nullptr;
    _Frame.reset();
    if (_Canvas) _Canvas->Destroy();
    _Canvas = AddCanvas();
    return *_Canvas;
}

void WidgetStage::OpenFrame(FrameMode mode, int caption) {
    // Clearing empties the step function, so callers open the frame before they create their
    // widget; the other way round would destroy it.
    engine::Node& canvas = Clear();
    _Frame.emplace().Init(mode, GetText(caption), scenes::MenuFrameTemplateFor(), canvas);
    _Frame->Open();
}

GUITitleSaveManager& WidgetStage::OpenSlots() {
    engine::Node& canvas = Clear();
    const Bytes picture = Thumbnail();
    // The three slots not listed are value-initialised and stand for empty ones.
    const std::array<GUISaveMenu::SaveMenuInfo, 5> slots{
        {{Ticks(360'129, 0), picture}, {Ticks(738'951, 9 * 60 + 5), picture}}};
    auto& window = Stepped<GUITitleSaveManager>(_Step);
    window.Init(GetText(TLocalizeText::CaptionLoad), canvas, scenes::MenuFrameTemplateFor(),
                GetText(TLocalizeText::TitleGameModeOverseas), slots, scenes::SaveSlot, scenes::SaveModeTitle);
    window.SetActiveDeleteButton(true);
    window.SetCursor(0);
    window.Open();
    return window;
}

GUIProfileSettingMenu& WidgetStage::OpenProfile(GUIProfileSettingMenu::ProfileSettingInfo info) {
    OpenFrame(FrameMode::Option, TLocalizeText::CaptionProfileSetting);
    auto& menu = Stepped<GUIProfileSettingMenu>(_Step);
    menu.Init(std::move(info), GetText(TLocalizeText::ProfileSettingName),
              GetText(TLocalizeText::ProfileSettingRequestNameInput), GetText(TLocalizeText::ProfileSettingCountry),
              scenes::ProfileNameRow, scenes::ProfileCountryRow, _Frame->GetRootProfileSettingName(),
              _Frame->GetRootProfileSettingCountry());
    menu.SetCursor(0);
    menu.OpenMenu();
    return menu;
}

GUILayoutMenu& WidgetStage::OpenPresets(int preset) {
    OpenFrame(FrameMode::LayoutAndManual, TLocalizeText::CaptionDisplayLayout);
    auto& menu = Stepped<GUILayoutMenu>(_Step);
    // The first size is wider in landscape, 240 against 169, while the second stays at 100.
    menu.Init({0, 0, IsLandscape(_Direction) ? 240 : 169, 100}, scenes::LayoutPresets, _Frame->GetRootItems(), false);
    menu.SetCursor(preset);
    menu.OpenMenu();
    return menu;
}

GUIDisplayMenu& WidgetStage::OpenEditor(const DisplayData& data, bool displayOffScreen) {
    OpenFrame(FrameMode::Display, TLocalizeText::CaptionDisplayCustom);
    auto& editor = Stepped<GUIDisplayMenu>(_Step, _Direction);
    editor.Init(data, {0, 0, 150, 100},
                {GetText(TLocalizeText::DisplayCustomHorizontal), GetText(TLocalizeText::DisplayCustomVertical),
                 GetText(TLocalizeText::DisplayCustomSize), GetText(TLocalizeText::DisplayCustomRatio)},
                GUIDisplayMenu::ValueType::Position, scenes::DisplayEditor, _Frame->GetRootItems(), displayOffScreen,
                _Direction);
    editor.SetActiveButton(true);
    editor.Open();
    return editor;
}

TitleAnimationController& WidgetStage::OpenTitleModes() {
    constexpr std::array<int, TitleRows> labels{TLocalizeText::TitleGameModeJapan, TLocalizeText::TitleGameModeOverseas,
                                                TLocalizeText::TitleGameModeHiScore};
    engine::Node& root = AddDirectionRoot(Clear(), "Modes");
    auto& modes = Stepped<TitleAnimationController>(_Step);
    modes.Init(TitleRows, 3);
    modes.SetModeFixSE(SoundResources::SE_ModeStart);
    for (int row = 0; row < TitleRows; ++row) {
        const auto add = [&](int kind, const engine::Component& button, std::string_view label = {}) {
            // Indices run through all the rows of one kind before the next kind. Row 1 has its
            // mode button at 1, its ranking badge at 4 and its save badge at 7, with the ids 101,
            // 104 and 107.
            const int index = row + kind * TitleRows;
            modes.AddItem(100 + index, index, *button.GetNode().Get<AnimationButton>(), label);
        };
        const TitleButton& button = scenes::TitleModeButton(root);
        // Each row is 100 lower than the one before and shifted sideways by the theme's lean, so
        // row 2 is at -200 and -200 times the lean.
        button.GetNode().SetLocalPosition(engine::Vec2(-100 * scenes::theme::Lean, -100) * static_cast<float>(row));
        add(0, button, GetText(labels.at(row)));
        add(1, scenes::TitleRankingBadge(button.RankingButtonParent()));
        add(2, scenes::TitleSaveBadge(button.SaveButtonParent()));
    }
    modes.SetCursor(0, false);
    return modes;
}

// No step function is set here, so the stage itself does not step this view. From the title it is
// placed under a direction root instead of directly on the canvas. The wait lets twice the
// transition time pass before the caller gets the view.
RankingFullScreenRoot& WidgetStage::OpenRanking(RankingRows top, RankingRows near, bool closeLock, bool fromTitle) {
    engine::Node& canvas = Clear();
    RankingFullScreenRoot& view = scenes::RankingView(fromTitle ? AddDirectionRoot(canvas, "Title") : canvas);
    view.SetRengeRankingInfomation(std::move(top));
    view.SetNearRankingInfomation(std::move(near));
    if (fromTitle) view.SetIsTitle();
    view.Open(GetText(TLocalizeText::RankingModeOriginal), closeLock, 0);
    _App.Wait(scenes::theme::TransitionTime * 2);
    return view;
}

// Scores fall as ranks grow: rank 1 has 9876540 and rank 2 has 4938270. Ranks must start at 1 or
// more, because the score divides by them, and so the default own rank of 0 marks no row.
RankingRows RankedRiders(std::uint32_t firstRank, std::uint32_t count, std::uint32_t ownRank) {
    RankingRows rows;
    for (std::uint32_t rank = firstRank; rank < firstRank + count; ++rank) {
        rows.push_back({.userName = "Rider " + std::to_string(rank),
                        .score = 9'876'540 / rank,
                        .rank = rank,
                        .country = static_cast<std::uint8_t>(rank * 11 % 64),
                        .mySelf = rank == ownRank});
    }
    return rows;
}

}  // namespace test
