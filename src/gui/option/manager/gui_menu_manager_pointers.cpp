#include "gui/option/manager/gui_menu_manager_base.h"

namespace QX_Framework {

// A press does not always follow an enter: a pad may have moved the cursor away from under a resting mouse.
void GUIMenuManagerBase::PointAt(int row) {
    if (row != GetCursor()) SetCursor(row, false);
}

bool GUIMenuManagerBase::IsRepeatArrow(int slot) const {
    const Kind kind = _AnimationController.KindOf(slot);
    if (kind == Kind::Label) return false;
    const ValueColumn column = kind < Kind::PrevSubValue ? ValueColumn::Main : ValueColumn::Sub;
    return GetItem(RowOf(slot)).GetItemInfo(column)->GetType() == ValueInfoBase::InfoType::RepeatLabel;
}

void GUIMenuManagerBase::OnButtonClick(int slot) {
    if (!IsRepeatArrow(slot)) OnButtonFix(slot);
}

void GUIMenuManagerBase::OnButtonFix(int slot) {
    using enum GUIOptionMenu::InputEvent;
    constexpr std::array InputOfKind{GUIOptionMenu::InputEvent::Fix, Left, Right, SubPrev, SubNext};
    _Callbacks.input(InputOfKind.at(static_cast<std::size_t>(_AnimationController.KindOf(slot))));
}

void GUIMenuManagerBase::OnButtonDown(int slot) {
    if (_RepeatSlot >= 0 || _IsEdittingValue || !IsRepeatArrow(slot)) return;
    PointAt(RowOf(slot));
    SetEdittingValue(true);
    _RepeatSlot = slot;
    _RepeatCount = 0;
    OnButtonFix(slot);
    if (_ScrollManager) _ScrollManager->SetEnableScroll(false);
}

void GUIMenuManagerBase::OnButtonUp(int slot) {
    if (_RepeatSlot >= 0 && IsRepeatArrow(slot) && EndsRepeat(slot, _RepeatSlot)) EndRepeat();
}

void GUIMenuManagerBase::EndRepeat() {
    SetEdittingValue(false);
    _RepeatSlot = -1;
    _Callbacks.buttonUp();
    if (_ScrollManager) _ScrollManager->SetEnableScroll(true);
}

void GUIMenuManagerBase::OnSliderEditBegan() {
    for (int row = 0; row < GetItemCount(); ++row) {
        for (const ValueColumn column : ValueColumns) {
            const auto* value = GetItem(row).GetItemInfo(column);
            if (value != nullptr && value->IsEditing()) PointAt(row);
        }
    }
    SetEdittingValue(true);
}

void GUIMenuManagerBase::SetEdittingValue(bool editing) {
    _IsEdittingValue = editing;
    for (int row = 0; row < GetItemCount(); ++row) {
        for (const ValueColumn column : ValueColumns) {
            if (auto* value = GetItem(row).GetItemInfo(column)) value->SetLockSlider(editing && row != GetCursor());
        }
    }
}

void GUIMenuManagerBase::SkipControlOnEdittingValue() {
    _AnimationController.SkipPointerEnter();
    _AnimationController.SkipPointerClick();
    for (const auto& item : _MenuItems) item->SkipPointerEnter();
}

}  // namespace QX_Framework
