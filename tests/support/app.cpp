/*
 * Runs the application on a headless host and moves its time by hand. Start builds a new engine
 * and launches either the application or a replacement; StartStage and StartAt supply a
 * replacement in which a StageFlow stands in for the logo. From then on every wait comes down to
 * Step, which advances the host's clocks and the engine together. Settings can be changed through
 * the running application or, with none running, through a temporary engine on the same store.
 */
#include "support/app.h"

#include <cmath>
#include <stdexcept>

#include "app/application_entry.h"
#include "app/launch.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "flow/scene_entry.h"
#include "framework/save/android_save_data_manager.h"
#include "framework/save/save_data_information_utility.h"
#include "input/input_wrapper.h"
#include "pausemenu/controller/using_controller_editor_menu.h"
#include "scenes/packaged.h"

namespace test {
namespace {

using namespace QX_Application;

/// Takes the logo's place.
class StageFlow : public FlowBase {
public:
    explicit StageFlow(std::function<void(FlowBase&)> step) : _Step(std::move(step)) {}

protected:
    void UpdateStaySub() override { _Step(*this); }

private:
    std::function<void(FlowBase&)> _Step;
};

void LaunchStage(const std::function<void(FlowBase&)>& step) {
    Install();
    // Registered under the logo's name, so that the flow system builds a StageFlow where it would
    // build the logo. Each one gets its own copy of the step.
    ApplicationEntry::Assembly().Register<FlowBase>(FlowDefined::FlowNameLogo,
                                                    [step] { return std::make_unique<StageFlow>(step); });
    scenes::RegisterFlowScene("Stage", FlowID::Logo, [](engine::Node& root) { root.Add<SceneEntry>(FlowID::Logo); });
    engine::LoadSceneAsync("Stage");
}

host::Bitmap TurnedLeft(const host::Bitmap& picture) {
    host::Bitmap turned({picture.size.y, picture.size.x});
    for (int y = 0; y < turned.size.y; ++y) {
        // Row y of the result is a column of the source, counted from the right. A picture 3 wide
        // and 2 high becomes 2 wide and 3 high, and its top left pixel comes from Row(0)[2], the
        // old top right.
        for (int x = 0; x < turned.size.x; ++x) turned.Row(y)[x] = picture.Row(x)[picture.size.x - 1 - y];
    }
    return turned;
}

}  // namespace

FlowID RunningFlow() {
    const auto entry = ApplicationEntry::Instance();
    if (!entry) return FlowID::Non;
    const FlowManager& flows = entry->GetFrameworkRoot().GetFlowManager();
    // The manager's flow id counts only while its state is Active, so a change of flow in progress
    // reads as Non.
    return flows.GetStat() == FlowManager::Stat::Active ? flows.GetFlowID() : FlowID::Non;
}

void ChangeStoredSettings(engine::Host& host, const std::function<void(SavedataInfomation&)>& change) {
    const engine::Engine engine(host);
    Install();
    AndroidhSaveDataManager store(host.GetStore());
    SavedataInfomation settings;
    // Without a stored configuration, the change applies to default settings, which are then
    // committed as the first ones.
    if (const auto stored = store.ConfigLoad()) {
        settings.ConfigDataConvertAndExport(SaveDataInfomationUtility::ConvertToStringFromByte(*stored));
    }
    change(settings);
    if (!settings.Commit()) throw std::runtime_error("The settings were not stored");
}

host::Bitmap TurnedCounterClockwise(host::Bitmap picture, float degrees) {
    // The mask brings every angle to 0 to 3 left turns: 90 gives 1, -90 gives -1 & 3 = 3, and 360
    // gives 4 & 3 = 0. Angles between are rounded to the nearest quarter.
    for (long turns = std::lround(degrees / 90) & 3; turns > 0; --turns) picture = TurnedLeft(picture);
    return picture;
}

// The folder is declared before the host, so it exists when the host takes its path and is removed
// only after the host is gone.
App::App(Setup setup) : _Setup(std::move(setup)), _Host(_Data.Path()) {
    _Host.language = _Setup.language;
    _Host.window = _Setup.window;
    if (_Setup.start) Start();
}

App::~App() = default;

void App::Start(std::function<void()> launch) {
    // Kept in the setup, so a later start without an argument, such as Restart, launches the same
    // way.
    if (launch) _Setup.launch = std::move(launch);
    // Ends the old engine first; the assignment below alone would build the new one while the old
    // one still lived.
    Stop();
    _Engine = std::make_unique<engine::Engine>(_Host);
    // Devices reads from the engine, so this has to follow its creation.
    _Host.Begin(Devices());
    _Setup.launch ? _Setup.launch() : Launch();
}

void App::StartStage(std::function<void()> eachFrame) {
    Start([eachFrame = std::move(eachFrame)] {
        LaunchStage([eachFrame](FlowBase& /*stage*/) {
            if (eachFrame) eachFrame();
        });
    });
    WaitForFlow(FlowID::Logo);
}

void App::StartAt(FlowID flow, std::function<void(PlayerInfomation&)> prepare) {
    Start([this, flow, prepare = std::move(prepare)] {
        LaunchStage([this, flow, prepare](FlowBase& stage) {
            // The one thing that the logo does for the flows after it.
            InputWrapper::Instance().SetVirtualControllerConfig(
                UsingControllerEditorMenu::CreateVirtualControllerConfigs(Settings()._ControllerConfig));
            // Runs before the next flow is set, so that flow finds the information prepared.
            if (prepare) prepare(Information());
            stage.SetNextFlow(flow);
        });
    });
    WaitForFlow(flow);
}

FlowID App::Flow() const {
    return RunningFlow();
}

void App::WaitForFlow(FlowID flow, float seconds) {
    if (WaitUntil([&] { return Flow() == flow; }, seconds)) return;
    throw std::runtime_error("Flow " + std::to_string(static_cast<int>(flow)) + " did not get control");
}

PlayerInfomation& App::Information() const {
    PlayerInfomationBase* information = ApplicationEntry::Instance()->GetFrameworkRoot().GetPlayerInfomation();
    if (information == nullptr) throw std::logic_error("The settings have not been loaded yet");
    return dynamic_cast<PlayerInfomation&>(*information);
}

void App::ChangeSettings(const std::function<void(SavedataInfomation&)>& change) {
    if (!_Engine) return ChangeStoredSettings(_Host, change);
    change(Settings());
    if (!Settings().Commit()) throw std::runtime_error("The settings were not stored");
}

void App::Restart() {
    Start();
}

void App::Step(int frames, float frameTime) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clocks move before the engine steps, so code in this frame already reads the new
        // time.
        _Host.AdvanceClocks(frameTime);
        _Engine->Step(frameTime);
    }
}

void App::Wait(float seconds) {
    // Rounds to whole frames: 2.5 s gives 150 steps, while 0.005 s is 0.3 of a frame and gives
    // none.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool App::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each step and once more after the last. With 10 s that means
    // up to 600 steps and 601 tests; with 0 s it is tested once and nothing moves.
    for (long frames = std::lround(seconds / FrameTime); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

host::Bitmap App::TakePicture() {
    // Made on the first picture and then reused, also across restarts, since it belongs to the app
    // and not to the engine.
    if (!_Canvas) _Canvas = std::make_unique<host::OffscreenCanvas>(_Host.GetAssetsFolder());
    // A text whose scale has changed is sharp from the second frame on.
    _Engine->Draw(*_Canvas);
    _Engine->Draw(*_Canvas);
    return _Canvas->Read();
}

void App::SavePicture(const std::filesystem::path& file, float degrees) {
    if (!host::WritePng(TurnedCounterClockwise(TakePicture(), degrees), file))
        throw std::runtime_error("Cannot write " + file.string());
}

engine::Node& AddCanvas(int order) {
    return engine::GetSceneRoot().AddChild("Canvas").Add<engine::Canvas>(order).GetNode();
}

}  // namespace test
