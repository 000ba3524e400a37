#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/engine.h"
#include "flow/flow_defined.h"
#include "host/render/offscreen_canvas.h"
#include "savedata/player_information.h"
#include "support/host/headless_host.h"
#include "support/temporary_folder.h"

namespace test {

struct Setup {
    engine::SystemLanguage language = engine::SystemLanguage::English;
    engine::IVec2 window{1280, 720};
    /// Runs at every start, in place of the application's own launch.
    std::function<void()> launch;
    /// When false, the test calls `Start` itself, after it has prepared the host.
    bool start = true;
};

/// The engine with nothing in it.
inline Setup Bare() {
    return {.launch = [] {}};
}

/// The application on the headless host, with a data folder of its own. Time passes only in `Step`.
class App {
public:
    static constexpr float FrameTime = 1.0F / 60;

    explicit App(Setup setup = {});
    ~App();

    /// `launch`, when given, stands for this start and all later ones.
    void Start(std::function<void()> launch = {});
    /// Starts the application on an empty stage in place of the logo, and waits until its services are up. From then on
    /// `eachFrame` runs where a flow's step would: for whatever a test steps by hand, such as one menu.
    void StartStage(std::function<void()> eachFrame = {});
    /// Starts the application, passes over the logo (later restarts too) and waits until that flow has control.
    /// `prepare` does what the flows before it would have done, such as choosing the game mode.
    void StartAt(QX_Framework::FlowID flow, std::function<void(QX_Application::PlayerInfomation&)> prepare = {});
    void Stop() { _Engine.reset(); }
    /// Ends the application in order and starts it again on the same data.
    void Restart();

    void Step(int frames = 1, float frameTime = FrameTime);
    void Wait(float seconds);
    /// Steps until `done` holds; false when it has not within that time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 10);
    /// The window loses or regains the focus.
    void SetPaused(bool paused) { _Engine->SetPaused(paused); }

    /// The flow that has control; `Non` during the start-up and between two flows, fades included.
    QX_Framework::FlowID Flow() const;
    /// Throws when that flow does not get control.
    void WaitForFlow(QX_Framework::FlowID flow, float seconds = 30);

    /// Of the running application, once it has loaded them.
    QX_Application::PlayerInfomation& Information() const;
    QX_Application::SavedataInfomation& Settings() const { return Information().SaveData(); }
    /// Changes and commits the settings, whether the application runs or not.
    void ChangeSettings(const std::function<void(QX_Application::SavedataInfomation&)>& change);

    HeadlessHost& Host() { return _Host; }
    engine::Engine& Engine() { return *_Engine; }
    /// What a device would report; it shows from the next step on.
    engine::Input& Devices() { return _Engine->GetInput(); }

    /// What the window shows.
    host::Bitmap TakePicture();
    /// Writes what the window shows as a PNG, turned counter-clockwise by a multiple of 90 degrees.
    void SavePicture(const std::filesystem::path& file, float degrees = 0);

private:
    Setup _Setup;
    TemporaryFolder _Data;
    HeadlessHost _Host;
    std::unique_ptr<engine::Engine> _Engine;
    std::unique_ptr<host::OffscreenCanvas> _Canvas;
};

/// A new canvas in the current scene.
engine::Node& AddCanvas(int order = 0);

/// The flow that has control in the running application; `Non` during the start-up and between two flows.
QX_Framework::FlowID RunningFlow();
/// Changes and commits the settings in the host's store, while no application runs on it.
void ChangeStoredSettings(engine::Host& host, const std::function<void(QX_Application::SavedataInfomation&)>& change);
/// Turned counter-clockwise by a multiple of 90 degrees, as the gallery turns its pictures upright.
host::Bitmap TurnedCounterClockwise(host::Bitmap picture, float degrees);

}  // namespace test
