#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/basic_host.h"
#include "support/host/failing_store.h"
#include "support/host/scripted_http.h"
#include "support/host/scripted_services.h"
#include "support/host/scripted_web.h"

namespace test {

/// A host with no window and no sound device. Assets, text layout and the store are the real ones; the clock, the
/// devices and the outside world are what a test makes of these public fields.
class HeadlessHost : public host::BasicHost {
public:
    explicit HeadlessHost(const std::filesystem::path& dataFolder);

    engine::IVec2 window{1280, 720};
    engine::SystemLanguage language = engine::SystemLanguage::English;
    bool localizationReady = true;
    /// These two advance with the steps.
    double realTime = 0;
    std::chrono::local_time<std::chrono::microseconds> wallClock;
    std::uint32_t randomSeed = 1;
    FailingStore store;
    ScriptedServices services;
    ScriptedHttp http;
    ScriptedWeb web;
    /// When set, these take the place of the scripted ones.
    std::unique_ptr<engine::HttpClient> realHttp;
    std::unique_ptr<engine::WebBrowser> realWeb;
    /// When set, it takes the place of the real loader.
    std::function<std::unique_ptr<engine::SharedLibrary>(const std::string& fileName)> loadLibrary;
    /// When set, it hears what the mixer puts out.
    std::function<void(std::span<const float>)> onSound;

    // What the application asked for
    std::vector<std::string> openedAddresses;
    std::optional<engine::Rect> textEntry;
    int framesPerSecond = 0;
    bool verticalSync = true;
    bool quit = false;

    /// Lists a controller from the next frame on, in this run and later ones; an empty name unplugs it.
    void Plug(int joystick, std::string name);
    /// Before each run.
    void Begin(engine::Input& input);
    void AdvanceClocks(float seconds);

    void ReadDevices(engine::Input& input) override;
    void Poll() override;
    void PlaySound(std::span<const float> samples) override;
    engine::IVec2 GetWindowSize() const override { return window; }
    void SetFramePacing(int rate, bool sync) override;
    void SetTextEntry(std::optional<engine::Rect> field) override { textEntry = field; }
    double GetRealTime() const override { return realTime; }
    std::chrono::local_time<std::chrono::microseconds> GetWallClock() const override { return wallClock; }
    std::uint32_t GetRandomSeed() override { return randomSeed; }
    engine::SystemLanguage GetSystemLanguage() const override { return language; }
    bool IsLocalizationReady() const override { return localizationReady; }
    std::unique_ptr<engine::SharedLibrary> LoadLibrary(const std::string& fileName) override;
    bool OpenAddress(const std::string& address) override;
    void Quit() override { quit = true; }
    engine::KeyValueStore& GetStore() override { return store; }
    engine::GameServices& GetGameServices() override { return services; }
    engine::HttpClient& GetHttp() override { return realHttp ? *realHttp : http; }
    engine::WebBrowser& GetWeb() override { return realWeb ? *realWeb : web; }

private:
    std::map<int, std::string> _Controllers;
    bool _ControllersChanged = false;
};

}  // namespace test
