#include "gui/option/gui_option_menu.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "framework/sound/sound_manager.h"
#include "gui/option/manager/gui_menu_manager_base.h"

namespace QX_Framework {
namespace {

using InfoType = ValueInfoBase::InfoType;
using InputEvent = GUIOptionMenu::InputEvent;

struct SharedState {
    engine::Handle<GUIMenuManagerBase> menuManager;
    int sliderOffset = GUIOptionMenu::SliderOffsetDefault;
    int repeatValueIndex = 0;
    int repeatInputFrame = 0;
};

SharedState& Shared() {
    return engine::RunLocal<SharedState>();
}

InputEvent StepInput(ValueColumn column, bool plus) {
    if (column == ValueColumn::Main) return plus ? InputEvent::Right : InputEvent::Left;
    return plus ? InputEvent::SubNext : InputEvent::SubPrev;
}

bool IsStepInput(InputEvent input) {
    using enum GUIOptionMenu::InputEvent;
    return input == Left || input == Right || input == SubNext || input == SubPrev;
}

}  // namespace

int& GUIOptionMenu::SliderOffset() {
    return Shared().sliderOffset;
}

int& GUIOptionMenu::RepeatValueIndex() {
    return Shared().repeatValueIndex;
}

int& GUIOptionMenu::RepeatInputFrame() {
    return Shared().repeatInputFrame;
}

GUIOptionMenu::GUIOptionMenu() = default;
GUIOptionMenu::~GUIOptionMenu() = default;

void GUIOptionMenu::Init(std::unique_ptr<GUIMenuManagerBase> manager, engine::Node& rootObject) {
    _MenuManager = std::move(manager);
    Shared().menuManager = *_MenuManager;
    // The last menu may have been left with a slider at speed.
    SliderOffset() = SliderOffsetDefault;
    _MenuManager->Init(rootObject, _ItemOffset,
                       {.input = [this](InputEvent input) { SetInput(input); },
                        .valueChange = [this](int row, Column column, int value) { OnValueChange(row, column, value); },
                        .buttonUp = [] { RepeatValueIndex() = 0; }});
}

void GUIOptionMenu::SetMenuItemLoop(int rows) {
    if (!_EnableLoop) return;
    for (int row = 0; row < rows; ++row) {
        for (const Column column : ValueColumns) {
            if (ValueInfoBase* info = GetValueInfo(row, column)) info->SetEnableLoop(true);
        }
    }
}

GUIMenuManagerBase& GUIOptionMenu::GetManager() const {
    return *engine::Handle<GUIMenuManagerBase>(_MenuManager.get());
}

GUIMenuManagerBase& GUIOptionMenu::SharedManager() const {
    return Shared().menuManager ? *Shared().menuManager : GetManager();
}

void GUIOptionMenu::OpenMenu() {
    SharedManager().OpenMenu();
}

void GUIOptionMenu::CloseMenu() {
    SharedManager().CloseMenu();
}

void GUIOptionMenu::Term() {
    SharedManager().Term();
}

bool GUIOptionMenu::IsOpen() const {
    return SharedManager().IsOpen();
}

int GUIOptionMenu::GetSelectID() const {
    return SharedManager().GetSelectID();
}

bool GUIOptionMenu::GetValueChanged() const {
    return SharedManager().GetValueChanged();
}

void GUIOptionMenu::SetCursor(int cursor) {
    SharedManager().SetCursor(cursor, false);
}

void GUIOptionMenu::SetCursorFromID(int itemID) {
    const int row = GetIndexFromId(itemID);
    if (row < 0) return engine::LogError(fmt::format("The option menu has no row with the id {}", itemID));
    SetCursor(row);
}

void GUIOptionMenu::SetChangeColorValues(int id, Column column, std::vector<int> values) {
    const int row = GetIndexFromId(id);
    if (row >= 0) GetManager().GetItem(row).GetItemInfo(column)->SetChangeColorValues(std::move(values));
}

ValueInfoBase* GUIOptionMenu::GetCursorInfo(Column column) const {
    const int row = GetManager().GetCursor();
    return row >= 0 ? GetValueInfo(row, column) : nullptr;
}

int GUIOptionMenu::GetCursorValue(Column column) const {
    const ValueInfoBase* info = GetCursorInfo(column);
    return info != nullptr ? info->GetValue() : 0;
}

void GUIOptionMenu::Calc() {
    if (GetManager().IsChangeCursor()) {
        _IsSelectSlider = std::ranges::any_of(
            ValueColumns, [this](Column column) { return TypeOf(GetCursorInfo(column)) == InfoType::Slider; });
    }
    if (_IsSelectSlider) _SliderSpeed.Calc(_InputEvent, IsStepInput(_InputEvent), SliderOffset());
    SetEvent();
    if (RepeatValueIndex() != 0) ++RepeatInputFrame();
    SharedManager().Calc();
}

void GUIOptionMenu::SetEvent() {
    _InputEventCurrent = std::exchange(_InputEvent, InputEvent::None);
    _FixID = -1;
    switch (_InputEventCurrent) {
    case InputEvent::None:
        return;
    case InputEvent::Fix:
        return FixCursorRow();
    case InputEvent::Cancel:
        GetManager().Cancel();
        _FixID = ID_Back;
        return CloseMenu();
    case InputEvent::Up:
        return GetManager().UpCursor();
    case InputEvent::Down:
        return GetManager().DownCursor();
    case InputEvent::Left:
    case InputEvent::Right:
        return SetValue(Column::Main, _InputEventCurrent == InputEvent::Right);
    case InputEvent::SubPrev:
    case InputEvent::SubNext:
        return SetValue(Column::Sub, _InputEventCurrent == InputEvent::SubNext);
    }
}

void GUIOptionMenu::FixCursorRow() {
    const auto isEditable = [this](Column column) { return IsEditable(TypeOf(GetCursorInfo(column))); };
    if (GetManager().GetCursor() < 0 || std::ranges::any_of(ValueColumns, isEditable)) return;
    GetManager().Fix();
    _FixID = GetManager().GetSelectID();
    if (_FixID == ID_Back) CloseMenu();
}

void GUIOptionMenu::SetValue(Column column, bool plus) {
    GUIMenuManagerBase& manager = GetManager();
    const int row = manager.GetCursor();
    ValueInfoBase* info = GetCursorInfo(column);
    if (!IsEditable(TypeOf(info)) || !manager.GetItem(row).IsValueEnabled(column) || !info->SetValue(plus)) return;

    OnValueStepped(row, column);
    manager.SetValue(row, column, info->GetValue());
    manager.ShowStep(column, plus);
    PlaySE(info->GetType() == InfoType::Slider ? MenuSound::ChangeS : MenuSound::ChangeL);
}

void GUIOptionMenu::OnValueChange(int row, Column column, int value) {
    ValueInfoBase* info = GetValueInfo(row, column);
    if (TypeOf(info) == InfoType::Toggle) {
        if (row == GetManager().GetCursor()) SetInput(StepInput(column, value >= info->GetValue()));
    } else if (TypeOf(info) == InfoType::Slider) {
        info->SetValue(value);
        PlaySE(MenuSound::ChangeS);
    } else {
        return;
    }
    // A toggle goes back to its value until it is stepped: a pad's input may yet take the place of that step.
    GetManager().SetValue(row, column, info->GetValue());
}

}  // namespace QX_Framework
