#include "gui/option/row/menu_item_slider.h"

#include "engine/base/run_local.h"
#include "input/input_wrapper.h"
#include "input/model/touch_screen.h"

namespace QX_Framework {
namespace {

struct EditEvents {
    std::function<void()> begin;
    std::function<void()> end;
};

EditEvents& Events() {
    return engine::RunLocal<EditEvents>();
}

}  // namespace

void MenuItemSlider::SetEditCallbacks(std::function<void()> onEditBegan, std::function<void()> onEditEnded) {
    Events() = {std::move(onEditBegan), std::move(onEditEnded)};
}

void MenuItemSlider::SetEvent() {
    _Parts.eventTrigger->SetPointerDownAction([this](const engine::PointerEvent&) { OnPointerDown(); });
}

void MenuItemSlider::Calc() {
    switch (_State) {
    case State::Idle:
        return;
    case State::EditStart:
        return BeginEdit();
    case State::EditEndWait:
        return AwaitEditEnd();
    }
}

void MenuItemSlider::BeginEdit() {
    for (int slot = 0; slot < InputWrapper::TouchScreen::TouchMax; ++slot) {
        if (!InputWrapper::Instance().GetTouchStart(slot)) continue;
        _TouchIndex = slot;
        _State = State::EditEndWait;
        if (Events().begin) Events().begin();
        return;
    }
    // An edit that is already running still needs its end.
    _State = _TouchIndex >= 0 ? State::EditEndWait : State::Idle;
}

void MenuItemSlider::AwaitEditEnd() {
    // The end is reported for one frame only, and the menu may not have been stepped in that one.
    const InputWrapper& input = InputWrapper::Instance();
    if (!input.GetTouchEnd(_TouchIndex) && input.GetTouch(_TouchIndex)) return;
    _TouchIndex = -1;
    _State = State::Idle;
    if (Events().end) Events().end();
}

void MenuItemSlider::SetLock(bool locked) {
    _Parts.slider->SetEnabled(!locked);
    _Parts.eventTrigger->SetEnabled(!locked);
}

void MenuItemSlider::SetSelect(bool selected) {
    _IsSelected = selected;
    _Parts.imageFill->SetColor(GetPlainColor());
    _Parts.imageHandle->SetColor(GetPlainColor());
    (selected ? _Parts.meterSelect : _Parts.meterNormal).ShowIn(*_Parts.imageMeter);
}

}  // namespace QX_Framework
