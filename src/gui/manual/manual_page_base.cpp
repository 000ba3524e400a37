/*
 * Turns at most one input a frame into scrolling or into a request that the viewer reads through
 * `GetResponce`. `Calc` clears the last answer, settles the input in `_InputEvent` and hands over
 * to `CalcSub`, which a derived page may replace. Such a page can still call `CalcTurnAndClose`
 * for the shared inputs.
 */
#include "gui/manual/manual_page_base.h"

#include <algorithm>

#include "framework/sound/sound_manager.h"
#include "input/menu_pad.h"

namespace QX_Framework {

void ManualPageBase::Init(const InitParam& initParam) {
    _PageNo = initParam._PageNo;
    _PageNum = initParam._PageNum;
    _ManualFrameCmp = initParam._MenuFrameCmp;
    _EnableInput = initParam._EnableInput;
    _ScrollRectCmp = engine::Handle(GetNode().Find(ScrollViewName))->Get<engine::ScrollView>();
    InitSub(initParam);
}

void ManualPageBase::Calc() {
    _Responce = Responce::Non;
    // The handed-over input is taken and cleared in one step, so it acts for a single frame. A
    // page with `_EnableInput` overwrites it with what it reads itself.
    _InputEvent = std::exchange(_NonEnableInputModeInputEvent, InputEvent::Non);
    if (_EnableInput) {
        _InputEvent = ReadInput();
        if (_InputEvent == InputEvent::Left || _InputEvent == InputEvent::Right) PlaySE(MenuSound::ChangeL);
    }
    CalcSub();
}

// The order of the checks is the priority: a held Up hides a Cancel pressed in the same frame.
ManualPageBase::InputEvent ManualPageBase::ReadInput() const {
    using Window = ManualFrame::Responce;
    const Window window = _ManualFrameCmp->GetResponce();
    if (menu_pad::Held(PadAxis::Up)) return InputEvent::Up;
    if (menu_pad::Held(PadAxis::Down)) return InputEvent::Down;
    if (menu_pad::PressedOnce(PadAxis::Left) || window == Window::Left) return InputEvent::Left;
    if (menu_pad::PressedOnce(PadAxis::Right) || window == Window::Right) return InputEvent::Right;
    if (menu_pad::Pressed(PadButton::Cancel) || window == Window::Back) return InputEvent::Cancel;
    if (menu_pad::Pressed(PadButton::Start) || window == Window::Close) return InputEvent::Close;
    return menu_pad::Pressed(PadButton::Submit) ? InputEvent::Fix : InputEvent::Non;
}

void ManualPageBase::CalcSub() {
    engine::ScrollView& view = *_ScrollRectCmp;
    // The offset is clamped to the content: from 4, a step up gives 0 and not -6.
    if (_InputEvent == InputEvent::Up) view.SetOffset(std::max(view.GetOffset() - ScrollRate, 0.0F));
    if (_InputEvent == InputEvent::Down) view.SetOffset(std::min(view.GetOffset() + ScrollRate, view.GetMaxOffset()));
    if (_InputEvent == InputEvent::Cancel) _Responce = Responce::Jamp;
    CalcTurnAndClose();
}

void ManualPageBase::CalcTurnAndClose() {
    if (_InputEvent == InputEvent::Left && _PageNo > 0) _Responce = Responce::Prev;
    // With 14 pages, page 13 makes no request, since 13 + 1 is not below 14.
    if (_InputEvent == InputEvent::Right && _PageNo + 1 < _PageNum) _Responce = Responce::Next;
    if (_InputEvent == InputEvent::Close) _Responce = Responce::Exit;
}

}  // namespace QX_Framework
