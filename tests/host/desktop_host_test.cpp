/*
 * Feeds SDL events and virtual controllers to a real host without display or sound, then checks
 * what the game gets to see of them. A test changes something through SDL and runs a frame, for
 * the engine takes in news from outside frame by frame. The fixtures stack up a data folder, a
 * host, an engine on that host and the engine's input. The checks read that input directly or, one
 * layer up, the pads worked out from it. Joystick 0 is the keyboard, so the first controller
 * plugged in is joystick 1.
 */
#include "host/desktop/desktop_host.h"

#include <gmock/gmock.h>

#include "app/launch.h"
#include "input/input_wrapper.h"
#include "offscreen_desktop.h"
#include "support/temporary_folder.h"

namespace host {
namespace {

using engine::KeyCode;
using engine::Vec2;
using QX_Framework::InputWrapper;
using QX_Framework::PadButton;
using QX_Framework::PadID;
using testing::ElementsAre;
using testing::IsEmpty;

// A controller made up by SDL, attached for as long as the object lives. The values set on it
// count from SDL's next joystick update, so a test has to run a frame before it looks.
class VirtualController {
public:
    explicit VirtualController(const char* name, SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
        const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                  .type = static_cast<Uint16>(type),
                                                  .naxes = SDL_CONTROLLER_AXIS_MAX,
                                                  .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                                  .nhats = 1,
                                                  .name = name};
        _Joystick.reset(SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description)));
    }
    ~VirtualController() {
        // Detaching takes a device index, and indexes shift as devices come and go. So the
        // instance number is noted while the joystick is still open, and the index is looked up
        // from it. Closing alone would leave the device attached for later tests.
        const SDL_JoystickID id = SDL_JoystickInstanceID(_Joystick.get());
        _Joystick.reset();
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
        }
    }

    void SetButton(int button, bool down) { SDL_JoystickSetVirtualButton(_Joystick.get(), button, down ? 1 : 0); }
    void SetAxis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(_Joystick.get(), axis, value); }
    void SetHat(Uint8 value) { SDL_JoystickSetVirtualHat(_Joystick.get(), 0, value); }

private:
    Owned<SDL_Joystick, SDL_JoystickClose> _Joystick;
};

/// The real host, on SDL's drivers for no display and no sound.
class Desktop : public testing::Test {
protected:
    Desktop() { Step(2); }

    void Step(int frames = 1) {
        while (frames-- > 0) run.Step(1.0F / 60);
    }
    // One frame for each event, so two events sent in a row land in different frames. The touch
    // phases checked below rest on that.
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Step();
    }
    // The place of the key and its symbol are given apart, so that a test can play a layout in
    // which they disagree. No release follows: the key stays held.
    void SendKey(SDL_Scancode place, SDL_Keycode symbol) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {place, symbol}}});
    }
    void SendWindow(SDL_WindowEventID what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}}); }
    float Axis(int joystick, int axis) const { return input.GetAxis(engine::AxisNameOf(joystick, axis)); }

    // The order of these members matters: the host is given the folder, and the engine the host.
    // They are destroyed in reverse, so the folder outlives both.
    test::TemporaryFolder data;
    DesktopHost host{PrepareOffscreenDesktop(), data.Path()};
    engine::Engine run{host};
    engine::Input& input = run.GetInput();
};

// InputWrapper is one instance for the whole process and outlives the fixture. It is therefore set
// up anew for each test and terminated in the destructor, which runs while the engine of the base
// class still stands.
class DesktopPads : public Desktop {
protected:
    DesktopPads() {
        QX_Application::Install();
        pads.Initialize();
        pads.SetEnableBluetoothPad(true);
    }
    ~DesktopPads() override { pads.Terminate(); }

    /// In the next frame.
    std::vector<PadButton> HeldOn(PadID pad) {
        // The step comes first, because Calculate works from the input of the current frame. The
        // result is in the order of AllIds.
        Step();
        pads.Calculate();
        std::vector<PadButton> held;
        for (const PadButton button : QX_Framework::AllIds<PadButton>) {
            if (pads.GetPress(pad, button)) held.push_back(button);
        }
        return held;
    }

    InputWrapper& pads = InputWrapper::Instance();
};

TEST_F(DesktopPads, AKnownControllerFitsTheDefaultMap) {
    using enum PadButton;
    VirtualController controller("Pad");
    // A trigger at rest stands at the minimum. 2000 of the 65,535 steps of its travel are about 3
    // %, and the 3000 of 32,767 for the stick about 9 %: off rest, but not enough for a press or a
    // tilt.
    for (const int trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        controller.SetAxis(trigger, SDL_JOYSTICK_AXIS_MIN + 2000);
    }
    controller.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000);
    Step();
    EXPECT_THAT(HeldOn(PadID::Pad2), IsEmpty());
    EXPECT_EQ(pads.GetAxis(PadID::Pad2, StickL), Vec2(0)) << "a worn stick at rest";

    const std::pair<int, std::vector<PadButton>> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, {A, Submit}},
        {SDL_CONTROLLER_BUTTON_B, {B, Cancel}},
        {SDL_CONTROLLER_BUTTON_X, {X}},
        {SDL_CONTROLLER_BUTTON_Y, {Y}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {L1}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {R1}},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, {StickL}},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, {StickR}},
        {SDL_CONTROLLER_BUTTON_START, {Start}},
        {SDL_CONTROLLER_BUTTON_BACK, {Select}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {Up}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Down}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {Left}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Right}},
    };
    for (const auto& [button, expected] : buttons) {
        controller.SetButton(button, true);
        EXPECT_THAT(HeldOn(PadID::Pad2), testing::UnorderedElementsAreArray(expected)) << button;
        // The release takes effect in the next step, together with the next press, so each look
        // finds one button down.
        controller.SetButton(button, false);
    }
    controller.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
    // SDL's y axis counts downwards and the pad's upwards, so the minimum reads as +1. The x axis
    // is still at 3000 and adds nothing, and a tilted stick does not count as a held button.
    controller.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_THAT(HeldOn(PadID::Pad2), ElementsAre(L2));
    EXPECT_EQ(pads.GetAxis(PadID::Pad2, StickL), Vec2(0, 1));
    controller.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    controller.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_THAT(HeldOn(PadID::Pad2), ElementsAre(R2));
}

TEST_F(DesktopPads, AControllerIsMatchedAgainWhenItIsPluggedBackIn) {
    std::optional<VirtualController> first("First");
    std::optional<VirtualController> second("Second");
    const VirtualController third("Third");
    // Pad1 goes to the controller named in the configuration, although "First" was plugged in
    // before it.
    pads.SetVirtualControllerConfig({QX_Framework::VirtualControllerConfig{"Second", 2, {.ButtonL1 = 3}}});
    Step();
    second->SetButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_THAT(HeldOn(PadID::Pad1), ElementsAre(PadButton::L1));

    first.reset();
    second.reset();
    // HeldOn runs the frame in which the host notices the loss, so it has to come before the two
    // checks below. The empty names keep the places of the lost controllers, and "Third" stays
    // joystick 3.
    EXPECT_THAT(HeldOn(PadID::Pad1), IsEmpty());
    EXPECT_THAT(input.GetJoystickNames(), ElementsAre("Keyboard", "", "", "Third"));
    EXPECT_FALSE(pads.IsConnectedPad(PadID::Pad1));

    // For SDL this is a new device with a new instance number and all buttons up; what ties it to
    // Pad1 again is the name.
    second.emplace("Second");
    EXPECT_THAT(HeldOn(PadID::Pad1), IsEmpty());
    EXPECT_TRUE(pads.IsConnectedPad(PadID::Pad1));
}

TEST_F(Desktop, AnUnknownJoystickKeepsItsNumbersAndHasItsHatAsAxes) {
    VirtualController stick("Stick", SDL_JOYSTICK_TYPE_ARCADE_STICK);
    Step();
    stick.SetButton(4, true);
    // One past the last button a joystick can have here. Were it not dropped, key codes that run
    // on from joystick to joystick would show it as button 0 of joystick 2, which is checked
    // below.
    stick.SetButton(engine::JoystickButtonCount, true);
    stick.SetHat(SDL_HAT_LEFTDOWN);
    Step();
    EXPECT_TRUE(input.GetKey(engine::JoystickButton(1, 4)));
    EXPECT_FALSE(input.GetKey(engine::JoystickButton(2, 0)));
    EXPECT_EQ(Vec2(Axis(1, 5), Axis(1, 6)), Vec2(-1, 1));
}

TEST_F(Desktop, FingersAndTheMouseAreTouchesFromTheLowerLeft) {
    const auto finger = [](Uint32 type, SDL_FingerID id) {
        return SDL_Event{.tfinger = {.type = type, .fingerId = id, .x = 0.25F, .y = 0.25F}};
    };
    // The second has the number that the engine keeps for the mouse.
    Send(finger(SDL_FINGERDOWN, 7));
    Send(finger(SDL_FINGERDOWN, engine::Input::MouseFinger));
    // The right button makes no touch. The left one is pressed before the finger is lifted, so by
    // the last frame it is Stationary and no longer new.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 0}});
    Send(finger(SDL_FINGERUP, 7));

    using enum engine::TouchPhase;
    using testing::FieldsAre;
    // In a window of 1280 × 720, a quarter from the left is 320 and a quarter from the top is 720
    // - 180 = 540 from below. The mouse counts from the middle of its pixel: 100.5, and 720 - 0.5
    // = 719.5. SDL's finger numbers 7 and MouseFinger have become 0 and 1.
    EXPECT_THAT(std::vector(input.GetTouches().begin(), input.GetTouches().end()),
                ElementsAre(FieldsAre(0, Ended, Vec2(320, 540)), FieldsAre(1, Stationary, Vec2(320, 540)),
                            FieldsAre(engine::Input::MouseFinger, Stationary, Vec2(100.5, 719.5))));
}

TEST_F(Desktop, KeysWorkInAnyLayoutAndAsTheFirstJoystick) {
    // The symbols are neither a Latin letter nor a digit, so the key has to be told by its place
    // on the keyboard.
    SendKey(SDL_SCANCODE_Z, U'я');
    SendKey(SDL_SCANCODE_5, '(');
    SendKey(SDL_SCANCODE_LEFT, SDLK_LEFT);
    EXPECT_TRUE(input.GetKey(engine::KeyOf('z')));
    EXPECT_TRUE(input.GetKey(engine::KeyOf('5')));
    EXPECT_TRUE(input.GetKey(engine::JoystickButton(0, 0)));
    EXPECT_EQ(Axis(0, 1), -1);
}

TEST_F(Desktop, TheFullScreenKeysNeverReachTheGameAndLeaveNoKeyHeld) {
    const auto key = [&](Uint32 type, SDL_Keycode symbol, Uint16 modifiers = KMOD_NONE) {
        Send({.key = {.type = type, .keysym = {SDL_GetScancodeFromKey(symbol), symbol, modifiers}}});
    };
    key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    EXPECT_TRUE(host.GetWindow().IsFullScreen());
    EXPECT_FALSE(input.GetKey(KeyCode::Return));
    // Alt let go before Enter: the game hears nothing of it.
    key(SDL_KEYUP, SDLK_RETURN);
    EXPECT_FALSE(input.GetKey(KeyCode::Return));

    // Enter held, then Alt: the game hears the release of what it heard pressed.
    key(SDL_KEYDOWN, SDLK_RETURN);
    EXPECT_TRUE(input.GetKey(KeyCode::Return));
    key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(input.GetKey(KeyCode::Return));
    EXPECT_TRUE(host.GetWindow().IsFullScreen());

    // The press alone switches. If the release did too, the window would be back in full screen
    // here.
    key(SDL_KEYDOWN, SDLK_F11);
    key(SDL_KEYUP, SDLK_F11);
    EXPECT_FALSE(host.GetWindow().IsFullScreen());
}

TEST_F(Desktop, LeavingTheWindowReleasesEverythingUntilThePlayerIsBack) {
    VirtualController controller("Pad");
    Step();
    // No release is sent for this key, so it has to be let go because the focus was lost.
    SendKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    controller.SetButton(SDL_CONTROLLER_BUTTON_Y, true);
    controller.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    // Being restored is not enough; input comes back with the focus. The direction pad, held all
    // the while, then counts without a new press.
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(engine::JoystickButton(1, 0)));
    EXPECT_EQ(Axis(1, 6), 0);

    SendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(Axis(1, 6), 1);
}

TEST_F(Desktop, OpensNothingButWebAddresses) {
    // A local file, something a command line would take for an option, and a script: all are
    // refused with false.
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:alert(1)"}) {
        EXPECT_FALSE(host.OpenAddress(address)) << address;
    }
}

}  // namespace
}  // namespace host
