/*
 * Keeps a clamped index into a list of options and draws the chosen option on the caption. Show
 * builds the open list anew each time, as a child node with a canvas of its own, and Hide destroys
 * that node with all its rows. A click on a row or on the blocker around them ends in Hide.
 * Options set while the list is open therefore appear in its rows only after the next Show.
 */
#include "engine/controls/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

void ShowOption(const Dropdown::Face& face, const Dropdown::Option& option) {
    if (face.text) face.text->SetText(option.text);
    if (!face.image) return;
    face.image->SetSprite(option.image);
    face.image->SetEnabled(option.image != nullptr);
}

}  // namespace

void Dropdown::SetOptions(std::vector<Option> options) {
    _Options = std::move(options);
    SetValueWithoutNotify(_Value);
}

void Dropdown::SetValue(int value) {
    const int before = _Value;
    SetValueWithoutNotify(value);
    if (_Value != before && _OnValueChanged) _OnValueChanged(_Value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The inner max keeps the upper bound at 0 when there are no options. With three options a
    // value of 7 becomes 2.
    _Value = std::clamp(value, 0, std::max(static_cast<int>(_Options.size()) - 1, 0));
    ShowOption(_Parts.caption, _Options.empty() ? Option() : _Options[_Value]);
}

void Dropdown::Show() {
    if (IsShown()) return;
    const Canvas* canvas = GetNode().GetInParents<Canvas>();
    Node& list = GetNode().AddChild("Dropdown List");
    list.Add<Canvas>(canvas != nullptr ? canvas->GetOrder() + 1 : 0);
    _List = list;
    AddBlocker(list);

    // A press on the list's own panel ends here, and is no click on the dropdown.
    list.Add<EventTrigger>();
    Node& content = _Parts.list(list).GetContent();
    for (int index = 0; index < std::ssize(_Options); ++index) {
        const Row row = _Parts.row(content);
        ShowOption(row.face, _Options[index]);
        row.toggle.SetOnWithoutNotify(index == _Value);
        if (index == _Value) row.toggle.Select();
        // Hide comes last, as it destroys the row that owns this callback. A click on the current
        // row reports nothing but still closes the list.
        row.toggle.SetOnClick([this, index] {
            SetValue(index);
            Hide();
        });
    }
}

void Dropdown::AddBlocker(Node& list) {
    // Far larger than any window, wherever the dropdown lies and however it is turned.
    constexpr float Reach = 100'000;
    Node& blocker = list.AddChild("Blocker").Place(anchor::Center, Vec2(0), Vec2(Reach));
    AddHitArea(blocker);
    blocker.Add<EventTrigger>().AddEntry(EventTrigger::Type::Click, [this](const PointerEvent&) { OnCancel(); });
}

void Dropdown::Hide() {
    // The handle is emptied first, so a second call finds nothing to destroy.
    if (const auto list = std::exchange(_List, nullptr)) list->Destroy();
}

}  // namespace engine
