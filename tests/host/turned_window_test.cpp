// The window is the phone in the player's hands: whichever way up the screen is held, the player reads it upright.

#include <ranges>

#include <gmock/gmock.h>

#include "app/launch.h"
#include "framework/screen_wrapper.h"
#include "host/desktop/desktop_host.h"
#include "host/render/offscreen_canvas.h"
#include "localisation/localize_manager_base.h"
#include "localisation/text_ids.h"
#include "offscreen_desktop.h"
#include "support/app.h"
#include "support/players/menu_gamer.h"
#include "support/senses/sight.h"

namespace host {
namespace {

using engine::IVec2;
using engine::Vec2;
using QX_Framework::CurrentDirection;
using QX_Framework::DisplayDirection;
using QX_Framework::FlowID;
using QX_Framework::GetText;
using QX_Framework::ScreenWrapper;
using ID = QX_Application::PauseMenuID;
using Text = QX_Framework::TLocalizeText;

constexpr float FrameTime = 1.0F / 60;

float UprightDegrees(DisplayDirection direction) {
    return -ScreenWrapper::GetCanvasRotation(direction);
}

/// Where a pixel of the picture, from its lower left corner, is seen once the gallery has turned the picture upright:
/// in the system's coordinates, from the upper left. Worked out from the gallery's own turn, a column at a time.
Vec2 SeenInUpright(Vec2 pixel, IVec2 picture, DisplayDirection direction) {
    Vec2 fromTop(pixel.x, static_cast<float>(picture.y) - pixel.y);
    Vec2 size(picture);
    for (long turns = std::lround(UprightDegrees(direction) / 90) & 3; turns > 0; --turns) {
        // Turned left, the right-hand column becomes the top row.
        fromTop = {fromTop.y, size.x - fromTop.x};
        size = {size.y, size.x};
    }
    return fromTop;
}

struct Difference {
    int largest = 0;
    /// Of the pixels, those with a channel off by more than a little.
    double share = 0;
};

Difference Compare(const Bitmap& a, const Bitmap& b) {
    constexpr int Little = 24;
    Difference difference;
    std::size_t off = 0;
    for (std::size_t index = 0; index < a.pixels.size(); ++index) {
        int largest = 0;
        for (const int shift : {0, 8, 16}) {
            const int channel = static_cast<int>(a.pixels[index] >> shift & 0xFF);
            largest = std::max(largest, std::abs(channel - static_cast<int>(b.pixels[index] >> shift & 0xFF)));
        }
        difference.largest = std::max(difference.largest, largest);
        off += largest > Little ? 1 : 0;
    }
    difference.share = static_cast<double>(off) / static_cast<double>(std::max<std::size_t>(a.pixels.size(), 1));
    return difference;
}

/// The real program's host and window, on SDL's drivers for no display and no sound, started with the display
/// direction in its settings. The player works it with the mouse, by SDL's events.
class TurnedWindow : public testing::TestWithParam<DisplayDirection> {
protected:
    TurnedWindow() {
        test::ChangeStoredSettings(host, [](auto& settings) { settings._DisplayConfig.SetDirection(GetParam()); });
        run.emplace(host);
        QX_Application::Launch();
        WaitUntil([] { return test::RunningFlow() == FlowID::Title; }, "the title was shown");
    }

    void Step(int frames = 1) {
        while (frames-- > 0) run->Step(FrameTime, &host.GetScreen());
    }
    void Settle() { Step(30); }
    void WaitUntil(const std::function<bool()>& done, const std::string& what, float seconds = 30) {
        for (long frames = std::lround(seconds / FrameTime); !done(); --frames) {
            if (frames <= 0) throw std::runtime_error("Waited in vain until " + what);
            Step();
        }
        Settle();
    }

    SDL_Window* Window() { return host.GetWindow().GetSdlWindow(); }
    IVec2 WindowSize() {
        IVec2 size{0};
        SDL_GetWindowSize(Window(), &size.x, &size.y);
        return size;
    }

    // Where things are, in the picture's pixels

    /// Of the frontmost label that reads so, and is in view at least in part, or else in whole.
    std::optional<Vec2> FindLabel(std::string_view label, bool whole = false) {
        const auto all = test::AllGraphics();
        for (const test::Shown& shown : std::ranges::reverse_view(all)) {
            const engine::Text* text = shown.AsText();
            if (text == nullptr || text->GetText() != label || !shown.IsVisible()) continue;
            const engine::Rect inView = shown.Bounds().Intersection(shown.around.clip);
            if (!whole || inView.Size() == shown.Bounds().Size()) return inView.Center();
        }
        return std::nullopt;
    }
    /// Turns the mouse wheel over the list until the whole row is in view.
    void ScrollTo(int item) {
        for (int notches = 0; !FindLabel(ID::GetCaption(item), true); ++notches) {
            if (notches == 20)
                throw std::runtime_error("The wheel does not bring " + ID::GetCaption(item) + " into view");
            MoveMouse(Seen(test::FindNodes("OptionRow").front()->GetWorldRect().Center()));
            Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1}});
            Settle();
        }
    }
    Vec2 Locate(std::string_view label) {
        WaitUntil([&] { return FindLabel(label).has_value(); }, "\"" + std::string(label) + "\" was shown");
        return *FindLabel(label);
    }
    Vec2 LocateLast(std::string_view name) {
        WaitUntil([&] { return !test::FindNodes(name).empty(); }, std::string(name) + " was shown");
        return test::FindNodes(name).back()->GetWorldRect().Center();
    }
    engine::Node& Row(int item) {
        Locate(ID::GetCaption(item));
        engine::Node* row = test::FindOptionRow(item);
        if (row == nullptr) throw std::runtime_error("No row for " + ID::GetCaption(item));
        return *row;
    }

    // The mouse, by SDL's events, where the player sees the thing

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Step();
    }
    /// Takes one frame.
    void MoveMouse(Vec2 seen) {
        Send({.motion = {.type = SDL_MOUSEMOTION, .x = static_cast<Sint32>(seen.x), .y = static_cast<Sint32>(seen.y)}});
    }
    /// Takes three frames.
    void Press(Vec2 seen) {
        MoveMouse(seen);
        const auto x = static_cast<Sint32>(seen.x);
        const auto y = static_cast<Sint32>(seen.y);
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void ClickSeen(Vec2 seen) {
        Press(seen);
        Settle();
    }
    /// Clicks on a pixel of the picture where the player sees it.
    void Click(Vec2 pixel) { ClickSeen(Seen(pixel)); }
    Vec2 Seen(Vec2 pixel) { return SeenInUpright(pixel, host.GetWindowSize(), CurrentDirection()); }
    void PressKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        const auto place = SDL_GetScancodeFromKey(key);
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {place, key, modifiers}}});
        Send({.key = {.type = SDL_KEYUP, .keysym = {place, key, modifiers}}});
    }

    // What the player sees

    /// The window's own picture, beside the gallery's upright picture of the same frame.
    void ExpectUpright(const std::string& screen) {
        const auto [shown, upright] = ShownAndUpright();
        ExpectAlike(screen, shown, upright);
    }
    /// Or black, as behind a fade, in a frame in which the window's shape and the picture's differ.
    void ExpectUprightOrBlack(const std::string& screen) {
        const auto [shown, upright] = ShownAndUpright();
        if (shown.size == upright.size) return ExpectAlike(screen, shown, upright);
        EXPECT_LT(Compare(shown, Bitmap(shown.size)).share, 0.002) << screen << ": neither black nor upright";
    }
    void ExpectAlike(const std::string& screen, const Bitmap& shown, const Bitmap& upright) {
        SCOPED_TRACE(screen);
        ASSERT_EQ(shown.size, upright.size);
        ASSERT_EQ(shown.size, WindowSize());
        const Difference difference = Compare(shown, upright);
        // Edges that lean are rasterised a little differently once turned.
        EXPECT_LT(difference.share, 0.002) << "largest difference " << difference.largest;
    }
    std::pair<Bitmap, Bitmap> ShownAndUpright() {
        if (!canvas) canvas = std::make_unique<OffscreenCanvas>(host.GetAssetsFolder());
        // A text whose scale has changed is sharp from the second picture on.
        for (int picture = 0; picture < 2; ++picture) run->Draw(host.GetScreen());
        Bitmap shown = host.GetWindow().ReadPicture();
        for (int picture = 0; picture < 2; ++picture) run->Draw(*canvas);
        return {std::move(shown), test::TurnedCounterClockwise(canvas->Read(), UprightDegrees(CurrentDirection()))};
    }

    /// From the title, by way of a game.
    void OpenScreenSettings() {
        Click(Locate(GetText(Text::TitleGameModeOverseas)));
        // Past the guide to the controls, which any click turns over.
        for (int tries = 0; tries < 20 && !test::IsGamePlaying(); ++tries) Click(Vec2(host.GetWindowSize()) / 2.0F);
        WaitUntil(test::IsGamePlaying, "the game ran");
        PressKey(SDLK_ESCAPE);
        Click(Row(ID::OptionMenuSetting).GetWorldRect().Center());
        Click(Row(ID::SettingMenuDisplay).GetWorldRect().Center());
        WaitUntil([&] { return !test::FindNodes("OptionRow").empty(); }, "the screen settings were shown");
        ScrollTo(ID::Direction);
    }

    test::TemporaryFolder data;
    DesktopHost host{PrepareOffscreenDesktop(), data.Path()};
    std::optional<engine::Engine> run;
    std::unique_ptr<OffscreenCanvas> canvas;
};

INSTANTIATE_TEST_SUITE_P(, TurnedWindow,
                         testing::Values(DisplayDirection::LandScape, DisplayDirection::Prtrait,
                                         DisplayDirection::PrtraitUpsideDown, DisplayDirection::LandScapeUpsideDown),
                         [](const auto& direction) { return std::to_string(static_cast<int>(direction.param)); });

TEST_P(TurnedWindow, TheTitleAndTheOptionMenuReadUprightAndTakeClicksWhereTheyAreSeen) {
    Locate(GetText(Text::TitleGameModeOverseas));
    EXPECT_EQ(CurrentDirection(), GetParam());
    EXPECT_EQ(IsLandscape(GetParam()), WindowSize().x > WindowSize().y);
    ExpectUpright("title");

    OpenScreenSettings();
    ExpectUpright("screen settings");
}

TEST_P(TurnedWindow, ANewDirectionTurnsTheWindowAndThePictureStaysUpright) {
    // Small enough to fit the desktop once turned.
    SDL_SetWindowSize(Window(), IsLandscape(GetParam()) ? 640 : 360, IsLandscape(GetParam()) ? 360 : 640);
    OpenScreenSettings();
    const IVec2 before = WindowSize();
    // Two steps along the list lead to the other pair.
    const char* const arrow = IsLandscape(GetParam()) ? "ArrowRight" : "ArrowLeft";
    for (int step = 0; step < 2; ++step) Click(Row(ID::Direction).Find(arrow)->GetWorldRect().Center());
    Click(LocateLast("ButtonReturn"));
    Locate(GetText(Text::DialogMesDisplayRotateConfirm));
    Press(Seen(Locate(GetText(Text::CommonYes))));
    // Through the fade, the new direction, the page built anew and the fade back, a look every few frames.
    for (int frame = 0; frame < 120; frame += 3) {
        ExpectUprightOrBlack("frame " + std::to_string(frame) + " of the turn");
        Step(3);
    }
    Locate(ID::GetCaption(ID::SettingMenuDisplay));

    EXPECT_NE(IsLandscape(CurrentDirection()), IsLandscape(GetParam()));
    EXPECT_EQ(WindowSize(), IVec2(before.y, before.x));
    ExpectUpright("settings, turned");
}

TEST_P(TurnedWindow, TheWholeScreenIsTakenAndGivenBackWithThePictureUpright) {
    Locate(GetText(Text::TitleGameModeOverseas));
    SDL_SetWindowPosition(Window(), 40, 30);
    Step();
    const IVec2 size = WindowSize();
    SDL_Rect desktop{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(Window()), &desktop), 0);

    PressKey(SDLK_F11);
    Settle();
    EXPECT_TRUE(host.GetWindow().IsFullScreen());
    EXPECT_EQ(WindowSize(), IVec2(desktop.w, desktop.h));
    ExpectUpright("whole screen");
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    Step(120);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "the mouse rested";
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    PressKey(SDLK_RETURN, KMOD_LALT);
    Settle();
    EXPECT_FALSE(host.GetWindow().IsFullScreen());
    EXPECT_EQ(WindowSize(), size);
    IVec2 place{0};
    SDL_GetWindowPosition(Window(), &place.x, &place.y);
    EXPECT_EQ(place, IVec2(40, 30));
    ExpectUpright("window again");
}

/// The window by itself, on a desktop of 1024 × 768, too low for it once it is turned.
class TurnedWindowShape : public testing::Test {
protected:
    TurnedWindowShape() {
        SDL_SetWindowSize(window.GetSdlWindow(), 960, 540);
        // The whole screen is taken only by a window that shows.
        SDL_ShowWindow(window.GetSdlWindow());
    }

    IVec2 Size() {
        IVec2 size{0};
        SDL_GetWindowSize(window.GetSdlWindow(), &size.x, &size.y);
        return size;
    }

    test::TemporaryFolder data;
    DesktopHost host{PrepareOffscreenDesktop(), data.Path()};
    GameWindow& window = host.GetWindow();
};

TEST_F(TurnedWindowShape, TurningBackGivesAWindowThatWasCutDownToFitItsWholeSizeAgain) {
    const QuarterTurn portrait = QuarterTurn::Of(90);
    window.Turn(portrait);
    EXPECT_EQ(Size(), IVec2(432, 768));
    window.Turn(QuarterTurn::Of(180));
    EXPECT_EQ(Size(), IVec2(960, 540));

    // Unless the player has changed it in between.
    window.Turn(portrait);
    SDL_SetWindowSize(window.GetSdlWindow(), 400, 700);
    window.Turn({});
    EXPECT_EQ(Size(), IVec2(700, 400));
}

TEST_F(TurnedWindowShape, ATurnOnTheWholeScreenIsMadeWhenTheWindowIsGivenBack) {
    window.ToggleFullScreen();
    EXPECT_EQ(Size(), IVec2(1024, 768));
    window.Turn(QuarterTurn::Of(90));
    EXPECT_EQ(Size(), IVec2(1024, 768));
    window.ToggleFullScreen();
    EXPECT_EQ(Size(), IVec2(432, 768));
    window.Turn({});
    EXPECT_EQ(Size(), IVec2(960, 540));
}

TEST(WindowShape, ATurnedWindowThatDoesNotFitGetsTheLargestOfItsShapeThatDoes) {
    struct Case {
        IVec2 size;
        IVec2 desktop;
        IVec2 fitted;
    };
    const Case cases[] = {
        {{720, 1280}, {1920, 1400}, {720, 1280}},
        {{720, 1280}, {1920, 1080}, {607, 1080}},
        {{1280, 720}, {1024, 768}, {1024, 576}},
        {{100, 100}, {0, 50}, {1, 1}},
    };
    for (const auto& [size, desktop, fitted] : cases) EXPECT_EQ(FittedWithin(size, desktop), fitted) << desktop.x;
}

}  // namespace
}  // namespace host
