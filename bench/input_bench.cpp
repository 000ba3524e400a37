/*
 * Times InputWrapper::Calculate with the same fingers and controllers present in both variants;
 * only the switch for Bluetooth pads differs. Everything is plugged in, configured and pressed
 * before the timed loop, and a check afterwards confirms that pad 1 is being steered.
 */
#include "allocation_counter.h"
#include "support/players/player.h"
#include "support/stages/pad.h"

namespace {

using namespace QX_Framework;

/// Five fingers rest on the on-screen pad and two controllers are matched; they drive pads 1 and 2, or are ignored.
void InputStep(benchmark::State& state, bool byControllers) {
    test::App app({.start = false});
    test::Player player(app);
    app.StartStage();
    test::ShowPad();

    InputWrapper& input = InputWrapper::Instance();
    VirtualControllerConfigs configs;
    // Joysticks are numbered from 1, and each config takes the next number. The device is then
    // plugged in under the index and name stored there.
    for (int joystick = 1; auto& config : configs) {
        config = {"A game controller with a long name",
                  joystick++,
                  {0,
                   1,
                   2,
                   3,
                   4,
                   -1,
                   5,
                   -1,
                   6,
                   {13, true},
                   {12, true},
                   {6, false},
                   {6, true},
                   {5, false},
                   {5, true},
                   {2, false},
                   {2, true},
                   {1, false},
                   {1, true}}};
        player.Plug(config->JoystickIndex, config->JoystickName);
        player.SetAxis(config->JoystickIndex, 1, 1);
    }
    input.SetVirtualControllerConfig(configs);
    input.SetEnableBluetoothPad(byControllers);
    using enum VirtualButtonID;
    // Finger 0 takes the stick and fingers 1 to 4 the buttons; the move below then pushes finger 0
    // to the right.
    for (int finger = 0; const auto control : {StickL, A, B, C, D})
        player.FingerDown(finger++, test::PadPoint(control));
    player.FingerMove(0, test::PadPoint(StickL, {100, 0}));

    const bench::AllocationCounter allocations(state);
    for (auto _ : state) input.Calculate();
    // A run in which nothing steers is reported as an error instead of as a time.
    if (!input.GetPressDirection(PadID::Pad1, PadAxis::Right)) state.SkipWithError("Pad 1 is not being steered.");
}
BENCHMARK_CAPTURE(InputStep, Controllers, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InputStep, OnScreenPad, false)->Unit(benchmark::kMicrosecond);

}  // namespace
