#include "host/desktop/desktop_host.h"

#include <ctime>
#include <random>
#include <thread>

#include <glib.h>

#include "engine/base/log.h"
#include "engine/host/http_client.h"
#include "framework/screen_wrapper.h"
#include "host/desktop/keyboard.h"
#include "host/keyboard_joystick.h"

namespace host {
namespace {

using engine::SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {
    {"ja", SystemLanguage::Japanese}, {"en", SystemLanguage::English}, {"fr", SystemLanguage::French},
    {"it", SystemLanguage::Italian},  {"de", SystemLanguage::German},  {"es", SystemLanguage::Spanish},
};

constexpr std::pair<const char*, const char*> Hints[] = {
    {SDL_HINT_APP_NAME, "VELTRAX"},
    // A finger and the mouse are reported once each, as what they are.
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"},
    // Without a window manager no window ever has the focus; the host heeds the focus itself.
    {SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"},
    {SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0"},
    {SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

GameWindow OpenWindow(const std::filesystem::path& assetsFolder) {
    for (const auto& [name, value] : Hints) SDL_SetHint(name, value);
    return GameWindow(assetsFolder);
}

bool IsControllerPress(const SDL_Event& event) {
    return event.type == SDL_JOYBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONDOWN;
}

/// The press of F11 or Alt+Enter, which the game never sees.
bool IsFullScreenKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (event.key.keysym.mod & KMOD_ALT) != 0);
}

/// The application turns its canvas for the way the player holds the screen. Nobody turns a monitor, so the window
/// turns the picture back, as the player's hands would turn a phone.
QuarterTurn TurnForDisplayDirection() {
    using QX_Framework::ScreenWrapper;
    if (!ScreenWrapper::IsInstantated()) return {};
    return QuarterTurn::Of(-ScreenWrapper::Instance().GetCanvasRotation());
}

}  // namespace

DesktopHost::DesktopHost(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder)
    : BasicHost(assetsFolder, dataFolder), _Window(OpenWindow(assetsFolder)), _Services(dataFolder, SystemUser()) {}

void DesktopHost::Run(const std::function<void()>& launch) {
    engine::Engine engine(*this);
    engine::SetLogSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) Tell(line);
    });
    launch();
    while (!_Quit) {
        _SettingUp = !_Window.HasHadPicture();
        if (!_SettingUp) std::this_thread::sleep_until(_Pacer.NextDeadline(FramePacer::Clock::now()));
        engine.Step(_Pacer.GetFrameTime(), &_Screen);
    }
}

void DesktopHost::ReadDevices(engine::Input& input) {
    if (engine::Engine::Current().GetFrameCount() == 0) {
        ConnectKeyboard(input);
    } else if (!_Controllers && !_SettingUp) {
        _Controllers.emplace();
        _Sound.emplace();
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, input);
    if (_Controllers && !_Window.IsLeft()) _Controllers->ReadAxes(input);
    _Window.HidePointerWhenStill(engine::Engine::Current().GetFrameCount());
}

void DesktopHost::Handle(const SDL_Event& event, engine::Input& input) {
    // SDL reports SIGINT and SIGTERM as it does the closing of the window.
    if (event.type == SDL_QUIT) Quit();
    if (event.type == SDL_WINDOWEVENT) {
        _Window.Handle(event.window);
        engine::Engine::Current().SetPaused(_Window.IsLeft());
    }
    if (event.type == SDL_KEYDOWN && IsFullScreenKey(event)) {
        if (event.key.repeat == 0) _Window.ToggleFullScreen();
        _FullScreenKeys.insert(event.key.keysym.sym);
        return;
    }
    // The game sees the release of a key only if it saw the press.
    if (event.type == SDL_KEYUP && _FullScreenKeys.erase(event.key.keysym.sym) > 0) return;
    if (event.type == SDL_MOUSEMOTION) _Window.NotePointerMoved();
    HandleKeyboard(event, input);
    _Pointers.Handle(event, input);
    if (_Controllers && !(_Window.IsLeft() && IsControllerPress(event))) _Controllers->Handle(event, input);
    if (_Sound) _Sound->Handle(event);
}

void DesktopHost::Screen::Draw(const engine::DrawList& list) {
    // The list was laid out for the direction as it is now, which may have changed during the frame.
    _Window.Turn(TurnForDisplayDirection());
    _Window.Draw(list);
}

void DesktopHost::Poll() {
    _Services.Poll();
    _Http.Poll();
    _Web.Poll();
}

void DesktopHost::PlaySound(std::span<const float> samples) {
    if (_Sound) _Sound->Play(samples);
}

void DesktopHost::SetFramePacing(int framesPerSecond, bool verticalSync) {
    _Pacer.SetRate(framesPerSecond);
    _Window.SetVerticalSync(verticalSync);
}

double DesktopHost::GetRealTime() const {
    return std::chrono::duration<double>(FramePacer::Clock::now() - _Start).count();
}

std::chrono::local_time<std::chrono::microseconds> DesktopHost::GetWallClock() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    return local_time<microseconds>(floor<microseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

std::uint32_t DesktopHost::GetRandomSeed() {
    return std::random_device()();
}

SystemLanguage DesktopHost::GetSystemLanguage() const {
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    for (const SDL_Locale* locale = locales.get(); locale != nullptr && locale->language != nullptr; ++locale) {
        for (const auto& [code, language] : Languages) {
            if (code == locale->language) return language;
        }
    }
    return SystemLanguage::Unknown;
}

bool DesktopHost::OpenAddress(const std::string& address) {
    if (!BundledSite::Covers(address)) return engine::IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
    // The system's browser knows nothing of the bundled site, so it is given the file.
    const auto file = _Site.Find(address);
    const Owned<char, g_free> fileAddress(file ? g_filename_to_uri(file->c_str(), nullptr, nullptr) : nullptr);
    return fileAddress && SDL_OpenURL(fileAddress.get()) == 0;
}

}  // namespace host
