/*
 * Turns a person's actions into touches, mouse moves, keys and axis values on the application's
 * devices, and steps the application so that it can answer. Things to touch are located first: the
 * search waits for them, scrolls them into view and gives a point in pixels for the finger to use.
 * Basic inputs such as `Hold` and `FingerDown` take a frame each; `Press`, `TapAt` and the like
 * combine them and finish with `Settle`.
 */
#include "support/players/player.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <fmt/ranges.h>

#include "engine/controls/scroll_view.h"
#include "localisation/localize_manager_base.h"
#include "support/senses/sight.h"

namespace test {
namespace {

using engine::Node;
using engine::Vec2;

// Taps and drags have a number of their own, so a touch held under another number goes on
// meanwhile.
constexpr int TappingFinger = 99;
// Includes the frame that `FingerDown`, `Hold` or `SetAxis` takes itself, hence the `- 1` after
// those. The mouse calls take none, so `Hover` and `Click` step the full count.
constexpr int PressFrames = 2;
constexpr float SettleSeconds = 0.5F;

/// Prefers a label in view to one that is scrolled away.
std::optional<Shown> FindLabel(std::string_view label) {
    std::optional<Shown> scrolledAway;
    const auto all = AllGraphics();
    // Going backwards meets the frontmost graphics first, so the first visible match wins. A label
    // out of view counts only inside a scroll view, since nothing else could bring it into view.
    for (const Shown& shown : all | std::views::reverse) {
        const engine::Text* text = shown.AsText();
        if (text == nullptr || text->GetText() != label || !shown.HasLook()) continue;
        if (shown.IsVisible()) return shown;
        if (text->GetNode().GetInParents<engine::ScrollView>() != nullptr) scrolledAway = shown;
    }
    return scrolledAway;
}

void ScrollIntoView(const Node& node) {
    auto* view = node.GetParent()->GetInParents<engine::ScrollView>();
    if (view == nullptr) return;
    const engine::Rect& viewport = view->GetNode().GetRect();
    const engine::Rect rect = view->GetNode().GetWorldTransform().Inverse().Bounds(node.GetWorldRect());
    // How far the node sticks out of the viewport, with the sign of the scroll it needs. For a
    // viewport from 0 to 100, a node from -30 to 10 gives 30 and one from 90 to 120 gives -20; a
    // node that fits gives 0 and nothing moves.
    const float beyond = std::max(viewport.min.y - rect.min.y, 0.0F) - std::max(rect.max.y - viewport.max.y, 0.0F);
    if (beyond != 0) view->SetOffset(std::clamp(view->GetOffset() + beyond, 0.0F, view->GetMaxOffset()));
}

}  // namespace

bool Player::Sees(std::string_view text) const {
    return std::ranges::count(VisibleTexts(), text) > 0;
}

bool Player::Sees(int textId) const {
    return Sees(QX_Framework::GetText(textId));
}

bool Player::SeesPartOf(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& seen) { return seen.find(text) != seen.npos; });
}

bool Player::SeesNode(std::string_view name) const {
    return !FindNodes(name).empty();
}

void Player::Await(const std::function<bool()>& found, std::string_view what) {
    if (found()) return;
    if (!_App.WaitUntil(found)) throw std::runtime_error(fmt::format("No \"{}\" among {}", what, VisibleTexts()));
    Settle();
    // Asks again, because what was found may be gone once the transition has ended; the wait then
    // starts over. Something that is there from the start costs no time.
    Await(found, what);
}

void Player::WaitToSee(std::string_view text) {
    Await([&] { return Sees(text); }, text);
}

void Player::WaitToSee(int textId) {
    WaitToSee(QX_Framework::GetText(textId));
}

void Player::Settle() {
    _App.Wait(SettleSeconds);
}

Vec2 Player::Locate(std::string_view label) {
    Await([&] { return FindLabel(label).has_value(); }, label);
    ScrollIntoView(FindLabel(label)->graphic->GetNode());
    // Looked up again because scrolling has moved the label. The centre is taken of the part
    // inside the clip, so that a label cut off at an edge is still hit.
    const Shown shown = *FindLabel(label);
    return shown.Bounds().Intersection(shown.around.clip).Center();
}

Vec2 Player::LocateNode(std::string_view name, std::size_t index) {
    Await([&] { return index < FindNodes(name).size(); }, name);
    return Locate(*FindNodes(name)[index]);
}

Vec2 Player::Locate(const Node& node) {
    ScrollIntoView(node);
    return node.GetWorldRect().Center();
}

void Player::Tap(int textId) {
    Tap(QX_Framework::GetText(textId));
}

void Player::TapAt(Vec2 pixels) {
    FingerDown(TappingFinger, pixels);
    _App.Step(PressFrames - 1);
    FingerUp(TappingFinger);
    Settle();
}

void Player::Drag(Vec2 from, Vec2 to, int frames) {
    FingerDown(TappingFinger, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last move land on `to`: ten frames go from a tenth of the way
        // to the whole.
        FingerMove(TappingFinger, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Settle();
    FingerUp(TappingFinger);
    Settle();
}

void Player::FingerDown(int finger, Vec2 pixels) {
    _App.Devices().BeginTouch(finger, pixels);
    _App.Step();
}

void Player::FingerMove(int finger, Vec2 pixels) {
    _App.Devices().MoveTouch(finger, pixels);
    _App.Step();
}

void Player::FingerUp(int finger) {
    _App.Devices().EndTouch(finger);
    _App.Step();
}

void Player::FingerCancel(int finger) {
    _App.Devices().CancelTouch(finger);
    _App.Step();
}

void Player::Hover(Vec2 pixels) {
    _App.Devices().MoveMouse(pixels);
    _App.Step(PressFrames);
}

void Player::Click(Vec2 pixels) {
    Hover(pixels);
    _App.Devices().SetMouseButton(true);
    _App.Step(PressFrames);
    _App.Devices().SetMouseButton(false);
    Settle();
}

void Player::Wheel(Vec2 pixels, float notches) {
    Hover(pixels);
    _App.Devices().TurnWheel({0, notches});
    Settle();
}

void Player::Press(engine::KeyCode key) {
    Hold(key);
    _App.Step(PressFrames - 1);
    Release(key);
    Settle();
}

void Player::Hold(engine::KeyCode key) {
    _App.Devices().SetKey(key, true);
    _App.Step();
}

void Player::Release(engine::KeyCode key) {
    _App.Devices().SetKey(key, false);
    _App.Step();
}

void Player::Type(std::string text) {
    _App.Devices().TypeText(std::move(text));
    _App.Step();
}

void Player::Plug(int joystick, std::string name) {
    _App.Host().Plug(joystick, std::move(name));
    Settle();
}

void Player::SetAxis(int joystick, int axis, float value) {
    _App.Devices().SetAxis(joystick, axis, value);
    _App.Step();
}

void Player::Flick(int joystick, int axis, float value) {
    SetAxis(joystick, axis, value);
    _App.Step(PressFrames - 1);
    SetAxis(joystick, axis, 0);
    Settle();
}

}  // namespace test
