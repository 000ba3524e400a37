/*
 * Turns a capture step into an animated picture of the control to press or push. The range in
 * which the step falls selects one of three drawings, and its offset within that range indexes the
 * icon or direction table, so both tables depend on the order of the enum. Each drawing hangs its
 * parts under one square node, which also carries the looping pulse.
 */
#include "scenes/controller/control_picture.h"

#include <array>

#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
using Step = ControllerEditFlow;
namespace anchor = engine::anchor;

/// The icons that the prompts show, by step.
constexpr std::array ButtonIcons{3, 2, 0, 1, 8, 9, 10, 11, 14};
// The button's box is 288 by 144, so it reaches 36 units past the 216-wide picture on either side.
constexpr float ButtonHeight = 144;

struct Direction {
    Vec2 toward;
    const char* arrow;
};

/// In the order of the steps.
constexpr std::array<Direction, 4> Directions{{
    {{0, 1}, "chevron_up"},
    {{0, -1}, "chevron_down"},
    {{-1, 0}, "chevron_left"},
    {{1, 0}, "chevron_right"},
}};

constexpr float KnobSize = 96;
// (216 - 96) / 2 = 60: pushed this far from the middle, the knob just touches the picture's edge.
constexpr float KnobTravel = (ControlPictureSize - KnobSize) / 2;
// 216 / 3 = 72, so two opposite keys and the hub between them fill the picture exactly.
constexpr float KeyPitch = ControlPictureSize / 3;

engine::AnimatorState& AddPulse(Node& node) {
    return node.Add<engine::Animator>().AddState("Pulse", theme::PulseTime).Loop();
}

void AddButton(Node& picture, int icon) {
    Node& glow = picture.AddChild("Glow").Place(anchor::Center, {0, 0}, Vec2(ControlPictureSize));
    AddIcon(glow, "glow", theme::Selection);
    // The end value comes before the start value: the glow grows from 0.8 to 1.4 while it fades
    // out.
    AddPulse(picture).Scale(glow, 1.4F, 0.8F).Opacity(glow, 0, 1);

    Node& button = picture.AddChild("Button").Place(anchor::Center, {0, 0}, {2 * ButtonHeight, ButtonHeight});
    button.Add<engine::Image>(LoadButtonIcon(icon)).Contain();
}

void AddStick(Node& picture, const Direction& direction) {
    picture.Add<engine::Image>(engine::LoadSprite("pad/stick"), theme::Text);
    Node& knob = picture.AddChild("Knob").Place(anchor::Center, {0, 0}, Vec2(KnobSize));
    AddIcon(knob, "disc", theme::Selection);
    AddIcon(knob.AddChild("Arrow").Place(anchor::Center, {0, 0}, Vec2(theme::IconSize)), direction.arrow,
            theme::TextOnSelection);
    AddPulse(picture).Move(knob, direction.toward * KnobTravel, Vec2(0));
}

void AddDirectionPad(Node& picture, const Direction& pushed) {
    AddFill(picture.AddChild("Hub").Place(anchor::Center, {0, 0}, Vec2(KeyPitch)), theme::Line);
    for (const Direction& direction : Directions) {
        // Compares addresses, not contents: `pushed` must be an element of `Directions`, as a copy
        // would light no key and start no pulse.
        const bool lit = &direction == &pushed;
        Node& key = picture.AddChild("Key").Place(anchor::Center, direction.toward * KeyPitch, Vec2(KeyPitch));
        AddPanel(key, lit ? theme::Selection : theme::Line);
        AddIcon(key.AddChild("Arrow").Place(anchor::Center, {0, 0}, Vec2(theme::IconSize)), direction.arrow,
                lit ? theme::TextOnSelection : theme::SecondaryText);
        if (lit) AddPulse(picture).Scale(key, 1, 1.2F);
    }
}

}  // namespace

Node& AddControlPicture(Node& parent, Step step) {
    // The subtraction is unsigned, so a step before `first` wraps to a huge index, which `at`
    // rejects by throwing.
    const auto since = [&](Step first) { return static_cast<std::size_t>(step) - static_cast<std::size_t>(first); };
    Node& picture = parent.AddChild("ControlPicture").Place(anchor::Center, {0, 0}, Vec2(ControlPictureSize));
    if (step < Step::AxisStart) {
        AddButton(picture, ButtonIcons.at(since(Step::Start)));
    } else if (step < Step::Axis2Start) {
        AddStick(picture, Directions.at(since(Step::AxisStart)));
    } else {
        AddDirectionPad(picture, Directions.at(since(Step::Axis2Start)));
    }
    return picture;
}

}  // namespace QX_Application::scenes
