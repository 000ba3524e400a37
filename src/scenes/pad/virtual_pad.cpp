#include "scenes/pad/virtual_pad.h"

#include <array>
#include <string>
#include <vector>

#include "engine/controls/key_finger.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "input/pad/virtual_button.h"
#include "scenes/canvas_order.h"

namespace QX_Application::scenes {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::KeyOf;
using engine::Node;
using engine::Vec2;
using ID = VirtualButtonID;
namespace anchor = engine::anchor;

/// The pictures of a kind of button, at rest and lit by a finger.
struct Shape {
    const char* picture;
    const char* litPicture;
    Vec2 size;
    engine::Font font;
};

constexpr Shape Round{"pad/round", "ui/disc", {170, 170}, {.size = 68, .weight = engine::FontWeight::Black}};
constexpr Shape Pill{
    "pad/pill", "pad/pill_lit", {152, 92}, {.size = theme::RowSize, .weight = engine::FontWeight::Bold}};
constexpr Shape Pause{"pad/pause", "ui/disc", {104, 104}, {}};
constexpr Vec2 StickSize{340};
constexpr Vec2 KnobSize{150};

/// A control's default centre, from a point on the edge of the upright screen. It follows that point when the window
/// changes shape and shrinks towards it with the pad's scale.
struct Spot {
    Vec2 anchor;
    Vec2 position;
};

struct Spots {
    Spot landscape;
    Spot portrait;
};

struct ButtonRow {
    ID id;
    const char* name;
    const Shape& shape;
    Color color;
    std::array<KeyCode, 2> keys;
    Spots spots;
};

constexpr Spot FromLeft(float x, float y) {
    return {anchor::BottomLeft, {x, y}};
}

constexpr Spot FromRight(float x, float y) {
    return {anchor::BottomRight, {-x, y}};
}

// In landscape the controls keep to the bars beside the picture as far as they can, and the pause button stays under
// the score board. In portrait all lie below the picture, whether it is raised or small.
constexpr Spots StickSpots{FromLeft(224, 232), FromLeft(240, 300)};
constexpr ButtonRow Buttons[] = {
    {ID::A, "A", Round, theme::PadA, {KeyOf('z')}, {FromRight(150, 150), FromRight(170, 210)}},
    {ID::B, "B", Round, theme::PadB, {KeyOf('x')}, {FromRight(345, 115), FromRight(365, 175)}},
    {ID::C, "C", Round, theme::PadC, {KeyOf('c')}, {FromRight(116, 380), FromRight(136, 440)}},
    {ID::D, "D", Round, theme::PadD, {KeyOf('v')}, {FromRight(311, 345), FromRight(331, 405)}},
    {ID::L1, "L1", Pill, theme::Text, {KeyOf('5')}, {FromLeft(116, 560), FromLeft(130, 640)}},
    {ID::R1, "R1", Pill, theme::Text, {KeyOf('1'), KeyCode::Return}, {FromRight(116, 560), FromRight(130, 640)}},
    {ID::L2, "L2", Pill, theme::Text, {}, {FromLeft(116, 680), FromLeft(310, 640)}},
    {ID::R2, "R2", Pill, theme::Text, {}, {FromRight(116, 680), FromRight(310, 640)}},
    {ID::Start,
     "Pause",
     Pause,
     theme::Text,
     {KeyOf('p')},
     {{anchor::TopRight, {-116, -248}}, {anchor::Bottom, {0, 640}}}},
};

class PadBuilder {
public:
    explicit PadBuilder(Node& root) { _Parts.root = root; }

    void AddButton(const ButtonRow& row, const Spot& spot) {
        Node& node = AddControl(row.id, row.name, spot, row.shape.size, row.shape.picture, row.color);

        // Clear at rest, and so not drawn.
        auto& light = node.AddChild("Light").Add<engine::Image>(engine::LoadSprite(row.shape.litPicture), row.color);
        TintWhenPressed(row.id, light, Color::White().WithAlpha(0), Color::White().WithAlpha(0.45F));

        if (&row.shape != &Pause) {
            const engine::TextStyle style{.font = row.shape.font, .color = row.color, .align = engine::Align::Center};
            node.AddChild("Label").Add<engine::Text>(style, row.name);
        }
        std::vector keys(row.keys.begin(), row.keys.end());
        std::erase(keys, KeyCode::None);
        if (!keys.empty()) node.Add<engine::KeyFinger>(std::move(keys));
    }

    void AddStick(const Spot& spot) {
        Node& base = AddControl(ID::StickL, "Stick", spot, StickSize, "pad/stick", theme::Text);
        Node& knob = base.AddChild("Knob").Place(anchor::Center, {0, 0}, KnobSize);
        TintWhenPressed(ID::StickL, knob.Add<engine::Image>(engine::LoadSprite("ui/disc")),
                        theme::Text.WithAlpha(0.85F), theme::Selection);
        base.Add<engine::KeyFinger>(engine::KeyFinger::Steering{
            KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, VirtualButton::StickRange});
        _Parts.stickBase = base;
        _Parts.stickKnob = knob;
    }

    /// The controls that this game has no use for exist too, under an inactive parent.
    void Finish() {
        for (const ID id : AllIds<ID>) {
            if (_Parts.buttons[id]) continue;
            Node& node = _Parts.root->AddChild("Unused").SetActive(false).AddChild("Button");
            _Parts.buttons[id] = node.Add<VirtualButtonGuiCompornent>(node.Add<engine::Image>());
        }
        _Parts.root->Add<VirtualButton>(_Parts);
    }

private:
    Node& AddControl(ID id, const std::string& name, const Spot& spot, Vec2 size, const char* picture, Color color) {
        Node& scaled = _Parts.root->AddChild("Scaled").Place(spot.anchor, {0, 0}, {0, 0});
        Node& parent = scaled.AddChild("Spot").Place(anchor::Center, spot.position, {0, 0});
        Node& node = parent.AddChild("Pad" + name).Place(anchor::Center, {0, 0}, size);
        auto& image = node.Add<engine::Image>(engine::LoadSprite(picture), color);
        image.SetRaycastTarget(true);
        _Parts.scalingObjects.emplace_back(scaled);
        _Parts.buttons[id] = node.Add<VirtualButtonGuiCompornent>(image);
        return node;
    }

    /// A control answers faster than a menu does.
    void TintWhenPressed(ID id, engine::Graphic& target, Color rest, Color pressed) {
        _Parts.buttons[id]->SetTints(target, {rest, rest, pressed, rest, rest, theme::StateTime / 3});
    }

    VirtualButton::Parts _Parts;
};

Node& BuildPad(Node& parent, Spot Spots::*orientation) {
    Node& pad = parent.AddChild("VirtualPad");
    pad.Add<engine::Canvas>(canvas_order::VirtualPad);
    PadBuilder builder(pad.AddChild("Root"));
    builder.AddStick(StickSpots.*orientation);
    for (const ButtonRow& row : Buttons) builder.AddButton(row, row.spots.*orientation);
    builder.Finish();
    return pad;
}

}  // namespace

VirtualPadList& VirtualPadListTemplate(Node& parent) {
    // This game has one design for all types of pad.
    const VirtualPadList::VirtualPad pad{
        .horizontal = [](Node& above) -> Node& { return BuildPad(above, &Spots::landscape); },
        .vertical = [](Node& above) -> Node& { return BuildPad(above, &Spots::portrait); },
    };
    return parent.AddChild("VirtualPadList").Add<VirtualPadList>(VirtualPadList::Parts{pad, pad, pad});
}

}  // namespace QX_Application::scenes
