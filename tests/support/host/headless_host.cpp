/*
 * Runs an application without a window or sound device, keeping what it asks for in public fields.
 * Begin comes before each run, and AdvanceClocks moves both clocks by the same step. Plugged
 * controllers reach the input through ReadDevices, while Poll lets the services, HTTP and web give
 * their answers.
 */
#include "support/host/headless_host.h"

#include "host/keyboard_joystick.h"
#include "host/system.h"

namespace test {

using namespace std::chrono;

// The qualified call takes the base's store; the override would bind `store` to itself.
HeadlessHost::HeadlessHost(const std::filesystem::path& dataFolder)
    : BasicHost(host::ProgramFolder() / "assets", dataFolder),
      wallClock(local_days{2026y / 12 / 26} + 14h),
      store(BasicHost::GetStore()),
      services(dataFolder) {}

void HeadlessHost::Plug(int joystick, std::string name) {
    _Controllers[joystick] = std::move(name);
    _ControllersChanged = true;
}

void HeadlessHost::Begin(engine::Input& input) {
    host::ConnectKeyboard(input);
    // Makes the next ReadDevices name the controllers again, for the input of the new run.
    _ControllersChanged = true;
    quit = false;
}

void HeadlessHost::AdvanceClocks(float seconds) {
    realTime += seconds;
    wallClock += round<microseconds>(duration<float>(seconds));
}

void HeadlessHost::ReadDevices(engine::Input& input) {
    // Names go out once per change, not in each frame.
    if (!std::exchange(_ControllersChanged, false)) return;
    for (const auto& [joystick, name] : _Controllers) input.SetJoystickName(joystick, name);
}

void HeadlessHost::Poll() {
    services.Poll();
    GetHttp().Poll();
    GetWeb().Poll();
}

void HeadlessHost::PlaySound(std::span<const float> samples) {
    if (onSound) onSound(samples);
}

void HeadlessHost::SetFramePacing(int rate, bool sync) {
    framesPerSecond = rate;
    verticalSync = sync;
}

std::unique_ptr<engine::SharedLibrary> HeadlessHost::LoadLibrary(const std::string& fileName) {
    return loadLibrary ? loadLibrary(fileName) : BasicHost::LoadLibrary(fileName);
}

bool HeadlessHost::OpenAddress(const std::string& address) {
    if (!engine::IsWebAddress(address)) return false;
    openedAddresses.push_back(address);
    return true;
}

}  // namespace test
