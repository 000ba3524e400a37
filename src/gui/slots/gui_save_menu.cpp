/*
 * Builds a set of save slots, lays them out for the screen direction and turns input into cursor
 * moves and confirmed ids. Slot buttons and delete buttons share one id range in the animation
 * controller, and the getters split a confirmed id back into slot or delete. The direction is read
 * once in Init, so layout and navigation keep to it until the next Init. Calc consumes one stored
 * input event and then advances the controller, after which the owner reads the results.
 */
#include "gui/slots/gui_save_menu.h"

#include <cmath>

namespace QX_Framework {

void GUISaveMenu::Init(std::string_view modeName, std::span<const SaveMenuInfo> info,
                       const SlotTemplate& saveSlotTemplate, const ModeTitleTemplate& modeTitleTemplate,
                       engine::Node& rootObject) {
    const int count = static_cast<int>(info.size());
    _Direction = CurrentDirection();
    // This sets the length behind SlotCount, which ContainerPosition needs further down.
    _AnimationController.Init(count, 2);
    _RootObject = rootObject.AddChild("RootSub_Save");
    _ModeTitle = modeTitleTemplate(*_RootObject);
    _ModeTitle->Init(modeName);

    engine::Node& container = _RootObject->AddChild("Slots");
    _SaveItems.clear();
    for (int i = 0; i < count; ++i) {
        GUISaveMenuItem& item = saveSlotTemplate(container);
        item.GetNode().SetLocalPosition(SlotPosition(i));
        item.Init(i, info[i].Ticks, info[i].Bytes);
        const auto [button, buttonDelete] = item.GetAnimationButtons();
        _AnimationController.AddItem(i, i, *button);
        // With 4 slots, the delete button of slot 1 gets id 5.
        _AnimationController.AddItem(count + i, count + i, *buttonDelete);
        _SaveItems.emplace_back(item);
    }
    container.SetPosition(ContainerPosition());
}

// Portrait fills two columns row by row, with later rows at lower y: slot 3 lands at (400, -400).
engine::Vec2 GUISaveMenu::SlotPosition(int index) const {
    if (IsLandscape(_Direction)) return {WidthOffset * static_cast<float>(index), 0};
    return OffsetPortrait * engine::Vec2(index % 2, -(index / 2));
}

// In landscape this centres the row on the parent: 4 slots start at -465 and the last one sits at
// +465. In portrait the columns lie at -200 and +200, and 4 slots raise the container by 400.
engine::Vec2 GUISaveMenu::ContainerPosition() const {
    const auto count = static_cast<float>(SlotCount());
    if (IsLandscape(_Direction)) return {(1 - count) * WidthOffset / 2, 0};
    // Halves round to the even neighbour.
    return OffsetPortrait / 2 * engine::Vec2(-1, std::nearbyint(count / 2));
}

void GUISaveMenu::Term() {
    // The list is emptied first, then each slot still alive releases its picture before the root
    // node goes.
    for (const auto& item : std::exchange(_SaveItems, {})) {
        if (item) item->Term();
    }
    if (_RootObject) _RootObject->Destroy();
}

void GUISaveMenu::Calc() {
    using Event = AnimationController::InputEvent;
    const bool portrait = !IsLandscape(_Direction);
    switch (std::exchange(_InputEvent, InputEvent::None)) {
    case InputEvent::Up:
        // Up and Down assume two columns, so they are dropped in the landscape row.
        if (portrait) _AnimationController.SetInput(Event::Up);
        break;
    case InputEvent::Down:
        if (portrait) _AnimationController.SetInput(Event::Down);
        break;
    case InputEvent::Left:
        _AnimationController.SetInput(Event::Left);
        break;
    case InputEvent::Right:
        _AnimationController.SetInput(Event::Right);
        break;
    case InputEvent::Fix:
        _AnimationController.SetInput(Event::Fix);
        break;
    case InputEvent::Cancel:
        _AnimationController.SetInput(Event::Cancel);
        CloseMenu();
        break;
    case InputEvent::None:
        break;
    }
    _AnimationController.Calc();
}

int GUISaveMenu::GetFixID() const {
    // An id below the slot count passes through unchanged, including a negative one for no
    // confirmation.
    const int id = _AnimationController.GetFix();
    return id < SlotCount() ? id : -1;
}

int GUISaveMenu::GetDeleteIndex() const {
    const int id = _AnimationController.GetFix();
    return id >= SlotCount() ? id - SlotCount() : -1;
}

void GUISaveMenu::SetActiveDeleteButton(bool active) {
    for (const auto& item : _SaveItems) item->SetActiveDeleteButton(active);
}

void GUISaveMenu::SaveMenuAnimationController::Init(int length, int type) {
    _Length = length;
    AnimationController::Init(length, type);
}

void GUISaveMenu::SaveMenuAnimationController::MoveCursor(InputEvent inputEvent) {
    // Without slots there is nothing to move to, and the modulo below would divide by zero.
    if (_Length == 0) return;
    // The modulo wraps at both ends and also leads from a delete button to a slot: with 4 slots,
    // Right from id 5 gives (6 + 4) % 4 = 2, the slot after slot 1.
    const auto moveTo = [this](int index) { SetCursor((index + _Length) % _Length, true); };
    if (inputEvent == InputEvent::Right) moveTo(_Cursor + 1);
    if (inputEvent == InputEvent::Left) moveTo(_Cursor - 1);
    if (inputEvent == InputEvent::Up) moveTo(Above());
    if (inputEvent == InputEvent::Down) moveTo(Below());
}

// Up and down stay in their column, and wrap there.

int GUISaveMenu::SaveMenuAnimationController::Above() const {
    // From the top row it goes to the last slot of the same parity. With 5 slots, 0 leads to 4 and
    // 1 leads to 3.
    if (_Cursor != 0 && _Cursor != 1) return _Cursor - 2;
    const int last = _Length - 1;
    return last % 2 == _Cursor ? last : last - 1;
}

int GUISaveMenu::SaveMenuAnimationController::Below() const {
    // The last two slots are the column ends. With 5 slots, 4 leads to 0 and 3 leads to 1.
    const bool atBottom = _Cursor == _Length - 1 || _Cursor == _Length - 2;
    return atBottom ? _Cursor % 2 : _Cursor + 2;
}

void GUISaveMenu::SaveMenuAnimationController::SetSelect() {
    // Both buttons of the slot just left are reset, but a move between a slot and its own delete
    // button resets neither, so the slot keeps its look.
    if (const int left = SlotOf(_CursorPrev); left >= 0 && left != GetCursor()) {
        SetButtonState(left, AnimState::Normal);
        SetButtonState(_Length + left, AnimState::Normal);
    }
    SetButtonState(_Cursor, AnimState::Selected);
}

void GUISaveMenu::SaveMenuAnimationController::SetCancel() {
    const int slot = GetCursor();
    if (slot < 0) return;
    // SetSelect leaves buttons alone when the slot stays the same, so the delete button is reset
    // here before the cursor returns to its slot.
    SetButtonState(_Length + slot, AnimState::Normal);
    SetCursor(slot, false);
}

}  // namespace QX_Framework
