#pragma once

#include <functional>
#include <optional>
#include <set>

#include "engine/engine.h"
#include "host/basic_host.h"
#include "host/desktop/controllers.h"
#include "host/desktop/frame_pacer.h"
#include "host/desktop/game_window.h"
#include "host/desktop/pointers.h"
#include "host/desktop/sound_device.h"
#include "host/http/curl_client.h"
#include "host/services/local_game_services.h"
#include "host/web/module_browser.h"

namespace host {

/// The host of the real program: a window, the machine's devices and its clocks.
class DesktopHost : public BasicHost {
public:
    /// Opens the window. Whatever keeps the game from running is a `FatalError`.
    DesktopHost(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder);

    /// Runs the application that `launch` starts, until it quits, the window is closed or a signal ends it.
    void Run(const std::function<void()>& launch);

    void ReadDevices(engine::Input& input) override;
    void Poll() override;
    void PlaySound(std::span<const float> samples) override;

    engine::IVec2 GetWindowSize() const override { return _Window.GetSize(); }
    GameWindow& GetWindow() { return _Window; }
    /// What the frames are drawn with: the window, with the picture turned back for the display direction.
    engine::Renderer& GetScreen() { return _Screen; }
    void SetFramePacing(int framesPerSecond, bool verticalSync) override;
    void SetTextEntry(std::optional<engine::Rect> field) override { _Window.SetTextEntry(field); }

    double GetRealTime() const override;
    std::chrono::local_time<std::chrono::microseconds> GetWallClock() const override;
    std::uint32_t GetRandomSeed() override;

    engine::SystemLanguage GetSystemLanguage() const override;
    bool OpenAddress(const std::string& address) override;
    void Quit() override { _Quit = true; }

    engine::GameServices& GetGameServices() override { return _Services; }
    engine::HttpClient& GetHttp() override { return _Http; }
    engine::WebBrowser& GetWeb() override { return _Web; }

private:
    class Screen : public engine::Renderer {
    public:
        explicit Screen(GameWindow& window) : _Window(window) {}
        void Draw(const engine::DrawList& list) override;

    private:
        GameWindow& _Window;
    };

    void Handle(const SDL_Event& event, engine::Input& input);

    FramePacer::Clock::time_point _Start = FramePacer::Clock::now();
    FramePacer _Pacer;
    GameWindow _Window;
    Screen _Screen{_Window};
    Pointers _Pointers{_Window};
    // Finding these takes a while, so they start after the first picture.
    std::optional<Controllers> _Controllers;
    std::optional<SoundDevice> _Sound;
    LocalGameServices _Services;
    BundledSite _Site{GetAssetsFolder()};
    CurlClient _Http{_Site};
    ModuleBrowser _Web{_Site};
    /// Those held down for the full screen, whose release the game must not see either.
    std::set<SDL_Keycode> _FullScreenKeys;
    /// The frames before the first picture do not wait for their time.
    bool _SettingUp = false;
    bool _Quit = false;
};

}  // namespace host
