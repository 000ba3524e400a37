/*
 * Judges the screen by its drawn graphics, which come from back to front, and gathers a sentence
 * for each fault. The search first drops everything up to the frontmost graphic that covers the
 * window. Each text with a look in the remaining layer is then measured alone and against the
 * texts drawn after it, and last the controls are probed with hit tests. The list of faults is
 * handed through these checks, and each adds to its end.
 */
#include "support/senses/layout_check.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/format.h>

#include "engine/controls/scroll_view.h"
#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "support/senses/sight.h"

namespace test {
namespace {

using engine::Edges;
using engine::Node;
using engine::Rect;
using engine::Text;
using engine::Vec2;
using Faults = std::vector<std::string>;

constexpr float Tolerance = 1;
constexpr float SmallestTextSize = 24;
constexpr float HidingOpacity = 0.85F;

Rect Window() {
    return {Vec2(0), engine::GetScreenSize()};
}

// A negative inset grows the rectangle, so an edge that misses by no more than the tolerance still
// counts as inside.
Rect Widened(const Rect& rect) {
    return rect.Inset(Edges::All(-Tolerance));
}

bool Scrolls(const Node& node) {
    return node.GetInParents<engine::ScrollView>() != nullptr;
}

// A graphic covers if it stops the pointer, however clear it is, or if it is opaque enough to hide
// what is behind. It is clipped first, so a large picture in a small viewport does not count.
bool CoversWindow(const Shown& shown) {
    const bool blocks = shown.graphic->IsRaycastTarget() && shown.around.takesPointer;
    const bool covers = Widened(shown.Bounds().Intersection(shown.around.clip)).Contains(Window());
    return covers && (blocks || shown.Opacity() >= HidingOpacity);
}

/// A line is higher than its glyphs.
Rect InkOf(Text& text) {
    // Half of the spare line height goes from above and half from below: size 40 with a line
    // height of 1.2 loses 40 * 0.3 / 2 = 6 on each side.
    const engine::Font& font = text.GetStyle().font;
    const float leading = font.size * (font.lineHeight - 0.9F) / 2;
    return text.GetTextRect().Inset({0, leading, 0, leading});
}

Rect VisibleInkOf(const Shown& shown) {
    return shown.graphic->GetNode().GetWorldTransform().Bounds(InkOf(*shown.AsText())).Intersection(shown.around.clip);
}

bool IsCutOff(Text& text, const Rect& clip) {
    const Node& node = text.GetNode();
    const bool free = text.GetStyle().fit == engine::Fit::Overflow;
    const Rect ink = InkOf(text);
    if (!free && !Widened(node.GetRect()).Contains(ink)) return true;

    // The ink is in the node's own units, so the clip is brought back into them before the two are
    // compared.
    const Rect room = Widened(node.GetWorldTransform().Inverse().Bounds(clip));
    // Overflowing text in a clip other than the window may run out sideways. Height is excused
    // separately, for whatever is inside a scroll view.
    const bool marquee = free && clip != Window();
    return (!marquee && (ink.min.x < room.min.x || ink.max.x > room.max.x)) ||
           (!Scrolls(node) && (ink.min.y < room.min.y || ink.max.y > room.max.y));
}

void CheckText(const Shown& shown, float degrees, Faults& faults) {
    Text& text = *shown.AsText();
    const auto report = [&](std::string_view fault) {
        faults.push_back(fmt::format("\"{}\" {}", text.GetText(), fault));
    };
    const Vec2 across = text.GetNode().GetWorldTransform().xAxis;
    // Dividing by the canvas scale leaves layout units, so the limit is the same at every screen
    // size. With 2 pixels to a unit and an axis of length 1.5, size 30 counts as 22.5 and is
    // reported, being under 23.5.
    const float scale = engine::Length(across) / engine::Canvas::PixelsPerUnit(engine::GetScreenSize());

    if (text.GetShaped().LacksGlyphs()) report("lacks a glyph");
    if (IsCutOff(text, shown.around.clip)) report("is cut off");
    if (text.GetStyle().font.size * scale < SmallestTextSize - 0.5F) report("is too small");
    // The distance between the two unit vectors passes 0.01 at a turn of about 0.6 degrees.
    if (engine::Length(engine::Normalized(across) - engine::Rotated({1, 0}, degrees)) > 0.01F) report("is not upright");
}

// Looks only at later texts, so a pair is reported once. Half the tolerance comes off each side of
// the shared area, which forgives a slight touch.
void CheckOverlaps(std::span<const Shown> layer, std::size_t index, Faults& faults) {
    const Rect ink = VisibleInkOf(layer[index]);
    for (std::size_t later = index + 1; later < layer.size(); ++later) {
        if (layer[later].AsText() == nullptr || !layer[later].IsVisible()) continue;
        const Rect shared = ink.Intersection(VisibleInkOf(layer[later])).Inset(Edges::All(Tolerance / 2));
        const auto hides = [&](const Shown& between) {
            return between.AsText() == nullptr && between.Opacity() >= HidingOpacity &&
                   between.Bounds().Contains(shared);
        };
        // A text may lie over another if a graphic between them hides the shared area. For index 2
        // and later 5 the span holds graphics 3 and 4.
        if (shared.IsEmpty() || std::ranges::any_of(layer.subspan(index + 1, later - index - 1), hides)) continue;
        faults.push_back(
            fmt::format("\"{}\" overlaps \"{}\"", layer[index].AsText()->GetText(), layer[later].AsText()->GetText()));
    }
}

// Climbs from the graphic itself to the nearest node that takes presses. Null goes in and comes
// out when a hit test finds nothing.
const Node* ControlOf(const engine::Graphic* graphic) {
    for (const Node* node = graphic != nullptr ? &graphic->GetNode() : nullptr; node; node = node->GetParent()) {
        for (const auto& component : node->GetComponents()) {
            const auto* handler = dynamic_cast<const engine::PointerHandler*>(component.get());
            if (handler != nullptr && handler->IsLive() && handler->TakesPresses()) return node;
        }
    }
    return nullptr;
}

// One point of the fifteen is enough, so a partly covered control passes. The centre comes first,
// as y and x both start at 0.5.
bool CanHit(const Node& control, const Rect& area) {
    for (const float y : {0.5F, 0.1F, 0.9F}) {
        for (const float x : {0.5F, 0.02F, 0.25F, 0.75F, 0.98F}) {
            if (ControlOf(engine::HitTest(area.min + area.Size() * Vec2(x, y))) == &control) return true;
        }
    }
    return false;
}

void CheckControls(std::span<const Shown> layer, Faults& faults) {
    std::map<const Node*, bool> hittable;
    for (const Shown& shown : layer) {
        const Node* control = ControlOf(shown.graphic);
        if (control == nullptr || !shown.graphic->IsRaycastTarget() || !shown.around.takesPointer) continue;
        if (CoversWindow(shown) || shown.Bounds().IsEmpty()) continue;
        if (!Scrolls(*control) && !Widened(Window()).Contains(shown.Bounds())) {
            faults.push_back(fmt::format("{} lies outside the window", control->GetName()));
        }
        const Rect area = shown.Bounds().Intersection(shown.around.clip);
        // The lookup enters the control as false, and a hit on any one of its graphics settles it.
        // Graphics that are partly clipped make no entry, so a control scrolled half out of view
        // is not blamed.
        if (area == shown.Bounds() && !hittable[control]) hittable[control] = CanHit(*control, area);
    }
    for (const auto& [control, hit] : hittable) {
        if (!hit) faults.push_back(fmt::format("{} cannot be hit", control->GetName()));
    }
}

}  // namespace

Faults FindLayoutFaults(float degrees) {
    const auto all = AllGraphics();
    // The base of a reverse iterator is the element after it: a cover at index 6 starts the layer
    // at 7. Without a cover it is the beginning, and everything is checked.
    const auto cover = std::find_if(all.rbegin(), all.rend(), CoversWindow);
    const std::span<const Shown> layer(cover.base(), all.end());

    Faults faults;
    for (std::size_t index = 0; index < layer.size(); ++index) {
        if (layer[index].AsText() == nullptr || !layer[index].HasLook()) continue;
        CheckText(layer[index], degrees, faults);
        CheckOverlaps(layer, index, faults);
    }
    CheckControls(layer, faults);
    return faults;
}

}  // namespace test
