#include "gui/option/manager/gui_menu_manager_base.h"

namespace QX_Framework {

GUIMenuManagerBase::~GUIMenuManagerBase() {
    DestroyItems();
}

void GUIMenuManagerBase::Init(engine::Node& rootObject, float itemOffset, Callbacks callbacks) {
    _MenuRootObject = rootObject;
    _ItemOffset = itemOffset;
    _Callbacks = std::move(callbacks);
    _ScrollManager = rootObject.GetInParents<ScrollManager>();

    _AnimationController.SetOnPointerClickDelegate(
        [this](AnimationButton& button) { OnButtonClick(button.GetIndex()); });
    _AnimationController.SetOnPointerDownDelegate([this](AnimationButton& button) { OnButtonDown(button.GetIndex()); });
    _AnimationController.SetOnPointerUpDelegate([this](AnimationButton& button) { OnButtonUp(button.GetIndex()); });
}

void GUIMenuManagerBase::ResetItems(int itemLength) {
    DestroyItems();
    _AnimationController.Init(itemLength, _TypeCount);

    const engine::Handle<GUIMenuManagerBase> self(*this);
    MenuItemSlider::SetEditCallbacks([self] { self ? self->OnSliderEditBegan() : void(); },
                                     [self] { self ? self->SetEdittingValue(false) : void(); });
}

void GUIMenuManagerBase::Term() {
    DestroyItems();
    MenuItemSlider::SetEditCallbacks(nullptr, nullptr);
}

void GUIMenuManagerBase::DestroyItems() {
    for (const auto& item : std::exchange(_MenuItems, {})) {
        if (item) item->Term();
    }
    if (_RepeatSlot >= 0) EndRepeat();
    _IsEdittingValue = false;
    _ChangedValuesOnGui.clear();
    _FollowedRow = -1;
    _AnimationController.Term();
    _AnimationController.Init(0, _TypeCount);
}

void GUIMenuManagerBase::AddItem(GUIMenuItemBase& item, int id) {
    const int row = GetItemCount();
    _MenuItems.emplace_back(item);
    _SkipCallback = true;
    if (row == 0 && _ScrollManager) _ScrollManager->Init(_ItemOffset, item.GetNode().GetSize().y);

    item.SetValueChangedCallback([this, row](ValueColumn column) {
        PointAt(row);
        _ChangedValuesOnGui.emplace(row, column);
    });

    const std::vector<AnimationButton*> buttons = item.GetAnimationButtons();
    const auto add = [&](Kind kind) {
        _AnimationController.AddItem(id, _AnimationController.SlotOf(row, kind),
                                     *buttons.at(static_cast<std::size_t>(kind)));
    };
    add(Kind::Label);
    for (const ValueColumn column : ValueColumns) {
        const auto* value = item.GetItemInfo(column);
        if (value == nullptr) continue;
        if (IsEditable(value->GetType())) _AnimationController.SetDisableFix(row);
        if (!HasArrows(value->GetType())) continue;
        add(MenuAnimationController::ArrowOf(column, false));
        add(MenuAnimationController::ArrowOf(column, true));
    }
}

void GUIMenuManagerBase::OpenMenu() {
    SetOpen(true);
    _AnimationController.SkipPointerEnter();
}

void GUIMenuManagerBase::CloseMenu() {
    SetOpen(false);
}

void GUIMenuManagerBase::SetOpen(bool open) {
    _IsOpen = open;
    for (const auto& item : _MenuItems) {
        if (item) item->GetNode().SetActive(open);
    }
}

void GUIMenuManagerBase::SetCursor(int cursor, bool playSE) {
    _AnimationController.SetCursor(cursor, playSE);
    ShowCursor();
}

void GUIMenuManagerBase::MoveCursor(AnimationController::InputEvent direction) {
    _AnimationController.SetInput(direction);
    // A pointer that rests over the list must not pull the cursor back as the rows scroll under it.
    _AnimationController.SkipPointerEnter();
}

void GUIMenuManagerBase::ShowCursor() {
    for (int row = 0; row < GetItemCount(); ++row) GetItem(row).SetSelect(row == GetCursor());
}

void GUIMenuManagerBase::FollowCursor() {
    if (std::exchange(_FollowedRow, GetCursor()) == GetCursor()) return;
    if (_ScrollManager && _FollowedRow >= 0) _ScrollManager->SetScroll(_FollowedRow);
    ShowCursor();
}

void GUIMenuManagerBase::SetValue(int index, ValueColumn column, int value) {
    if (value != ValueInfoBase::NoValue) GetItem(index).GetItemInfo(column)->SetValue(value);
    _SkipCallback = true;
}

void GUIMenuManagerBase::ShowStep(ValueColumn column, bool plus) {
    _IsValueChanged = true;
    _AnimationController.Press(MenuAnimationController::ArrowOf(column, plus));
}

void GUIMenuManagerBase::Calc() {
    if (_RepeatSlot >= 0 && ++_RepeatCount >= RepeatStayCount + RepeatIntervalCount) {
        OnButtonFix(_RepeatSlot);
        _RepeatCount = RepeatStayCount;
    }
    _AnimationController.Calc();
    FollowCursor();
    for (const auto& item : _MenuItems) item->Calc();

    if (std::exchange(_SkipCallback, false) || GetCursor() < 0) return;
    ReportChangedValues();
    if (_IsEdittingValue) SkipControlOnEdittingValue();
}

void GUIMenuManagerBase::ReportChangedValues() {
    for (const auto& [row, column] : std::exchange(_ChangedValuesOnGui, {})) {
        _Callbacks.valueChange(row, column, GetItem(row).GetItemInfo(column)->GetValue());
    }
}

}  // namespace QX_Framework
