/*
 * Lets the player drag and resize the buttons of the on-screen pad, and records the result as a
 * layout. `Init` lays a frame over the buttons in use and adds one scale cursor, shared by
 * whichever button is selected. Pointer callbacks merely set flags; `Calc` turns them into a drag,
 * moves or scales the button while the finger is down, and finally realigns the frames with the
 * pad. Positions are compared in world coordinates but stored as local ones. `Term` gives the
 * pad's buttons their former visibility back, so it has to run before the menu is dropped.
 */
#include "pausemenu/layout/gui_pad_layout_menu.h"

#include <algorithm>
#include <utility>

#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "input/pad/virtual_button.h"
#include "pausemenu/layout/overlap.h"
#include "pausemenu/layout/pad_layout_parts.h"

namespace QX_Application {
namespace {

using engine::Rect;
using engine::Vec2;

// Screen units per unit of a 1920 by 1080 layout. Below an aspect of 2:1 the width decides,
// otherwise the height: 960x540 gives 0.5, and 2400x1080 gives 1. A height of 0 also goes by the
// width, since the height would give a rate of 0, by which `ScaleButton` divides.
float MeasureScreenRate() {
    const Vec2 screen = engine::GetScreenSize();
    return screen.y == 0 || screen.x < 2 * screen.y ? screen.x / 1920 : screen.y / 1080;
}

Vec2 Finger() {
    return InputWrapper::Instance().GetTouchPosition(0);
}

/// A pointer's last events can arrive after the editor has gone.
template <class... Args>
auto WhileAlive(GUIPadLayoutMenu& menu, void (GUIPadLayoutMenu::*handler)(Args...)) {
    return [self = engine::Handle(menu), handler](Args... args) {
        if (self) (*self.*handler)(args...);
    };
}

}  // namespace

GUIPadLayoutMenu::~GUIPadLayoutMenu() {
    if (_Canvas) _Canvas->GetNode().Destroy();
}

void GUIPadLayoutMenu::Init(const GUIPadLayoutMenuItem& menuItem) {
    InputWrapper& input = InputWrapper::Instance();
    _Direction = CurrentDirection();
    _VirtualButton = input.GetVirtualButton();
    _NormalColor = menuItem.NormalColor;
    _SelectedColor = menuItem.SelectedColor;
    _Canvas = menuItem.CanvasTemplate(engine::GetSceneRoot());
    _Canvas->ImageRoot().FillTurned(ScreenWrapper::GetCanvasRotation(_Direction));

    for (const VirtualButtonID id : AllIds<VirtualButtonID>) {
        const engine::Node& button = ButtonNode(id);
        // Recorded for hidden buttons too, so the layout is complete even where no frame is made.
        _Layout._Buttons[id] = {button.GetLocalPosition(), button.GetScale().x};
        if (button.GetParent()->IsActive()) AddRectImage(id, menuItem);
    }
    AddScaleCursor(menuItem);

    for (const PadButton button : VisbleChangeSupportButtons) {
        // Must be read before the next line forces the button to show, as `Term` restores this
        // value.
        _VisbleChangeSupportButtonFlgs[button] = input.IsButtonVisibleVirtualPad(button);
        input.SetButtonVisibleVirtualPad(button, true);
    }
    FollowPad();
    Close();
}

void GUIPadLayoutMenu::AddRectImage(VirtualButtonID id, const GUIPadLayoutMenuItem& menuItem) {
    _RectImages[id] = menuItem.RectTemplate(_Canvas->ImageRoot());
    _RectImages[id]->Init(id, WhileAlive(*this, &GUIPadLayoutMenu::PressRectImage),
                          WhileAlive(*this, &GUIPadLayoutMenu::ReleaseRectImage),
                          WhileAlive(*this, &GUIPadLayoutMenu::ExitRectImage));
}

void GUIPadLayoutMenu::AddScaleCursor(const GUIPadLayoutMenuItem& menuItem) {
    _ScaleCursor = menuItem.ScaleCursorTemplate(_Canvas->ImageRoot());
    _ScaleCursor->Init(WhileAlive(*this, &GUIPadLayoutMenu::PressScaleCursor),
                       WhileAlive(*this, &GUIPadLayoutMenu::ReleaseScaleCursor));
}

void GUIPadLayoutMenu::Term() {
    if (!_Canvas) return;
    for (const PadButton button : VisbleChangeSupportButtons) {
        InputWrapper::Instance().SetButtonVisibleVirtualPad(button, _VisbleChangeSupportButtonFlgs[button]);
    }
    // Clearing the member along with the destruction keeps the destructor, or a second `Term`,
    // from destroying the canvas again.
    std::exchange(_Canvas, nullptr)->GetNode().Destroy();
    _RectImages = {};
    _ScaleCursor = nullptr;
    _VirtualButton = nullptr;
}

void GUIPadLayoutMenu::Open() {
    SetOpen(true);
}

void GUIPadLayoutMenu::Close() {
    SetOpen(false);
    if (_ScaleCursor) _ScaleCursor->GetNode().SetActive(false);
}

void GUIPadLayoutMenu::SetOpen(bool open) {
    _IsOpen = open;
    for (const auto& rect : _RectImages) {
        if (rect) rect->Image().SetEnabled(open);
    }
}

void GUIPadLayoutMenu::PressRectImage(const RectImage& rect) {
    // A second finger on another frame must not change the selected button in the middle of a
    // drag.
    if (_State != State::Idle) return;
    _CurrentButtonId = rect.ButtonId();
    _IsPressRectImage = true;
}

void GUIPadLayoutMenu::ReleaseRectImage(const RectImage& rect) {
    if (rect.ButtonId() == _CurrentButtonId) _IsPressRectImage = false;
}

void GUIPadLayoutMenu::ExitRectImage(const RectImage& rect) {
    // From here on `MoveButton` aims at the finger's place instead of following its steps.
    if (rect.ButtonId() == _CurrentButtonId) _IsExitRectImage = true;
}

void GUIPadLayoutMenu::PressScaleCursor() {
    if (_State == State::Idle) _IsPressScaleCursor = true;
}

void GUIPadLayoutMenu::Calc() {
    // Once asked to close it stays closed, even under a finger that is still dragging.
    if (_IsInputBack) return Close();
    if (!_Canvas || !_VirtualButton) return;

    switch (_State) {
    case State::Idle:
        StartDrag();
        break;
    case State::EditPosition:
        CalcEditPosition();
        break;
    case State::EditScale:
        CalcEditScale();
        break;
    }
    FollowPad();
}

void GUIPadLayoutMenu::StartDrag() {
    // The scale cursor goes first when both flags are set. Movement starts with the next `Calc`,
    // as this one only changes the state.
    if (_IsPressScaleCursor) {
        _PositionTouchStart = Finger() - _ScaleCursor->GetNode().GetWorldPosition();
        _State = State::EditScale;
    } else if (_IsPressRectImage) {
        _MoveVector = ButtonNode(_CurrentButtonId).GetWorldPosition();
        // Remembers where the button was gripped, so it does not jump to the finger. Gripped at x
        // 510 with its center at 500, the offset is 10, and a finger at 530 asks for a center of
        // 520.
        _PositionTouchStart = Finger() - _MoveVector;
        _ScaleCursor->GetNode().SetActive(true);
        _State = State::EditPosition;
    }
}

void GUIPadLayoutMenu::CalcEditPosition() {
    if (!_IsPressRectImage) {
        _State = State::Idle;
    } else if (InputWrapper::Instance().IsTouchAny()) {
        MoveButton();
    } else {
        // No touch is left although no release came, so the drag is ended here; the next call
        // returns to `Idle`.
        _IsPressRectImage = false;
        _IsExitRectImage = true;
    }
}

void GUIPadLayoutMenu::CalcEditScale() {
    if (!_IsPressScaleCursor) {
        _State = State::Idle;
    } else if (InputWrapper::Instance().IsTouchAny()) {
        ScaleButton();
    } else {
        _IsPressScaleCursor = false;
    }
}

void GUIPadLayoutMenu::MoveButton() {
    engine::Node& button = ButtonNode(_CurrentButtonId);
    PadLayoutInfo::Button& entry = _Layout._Buttons[_CurrentButtonId];
    // While the finger is on the frame, its step since the last frame is added to where the button
    // really is. For a button held back at x 100 while the wanted center goes from 130 to 135, the
    // target is 105; once the finger has left the frame, it is 135. The wanted center advances
    // even if the move is refused below.
    const Vec2 moveVectorPrev = std::exchange(_MoveVector, Finger() - _PositionTouchStart);
    const Vec2 target = _IsExitRectImage ? _MoveVector : button.GetWorldPosition() + (_MoveVector - moveVectorPrev);

    const auto move = overlap::Resolve(GetButtonRect(_CurrentButtonId, target, entry._Scale),
                                       _Canvas->GetAllowedArea(_Direction), GetOtherRects(), !_IsExitRectImage);
    if (!move) return;
    if (move->isFree) _IsExitRectImage = false;
    // The way through pixels rounds, and merely selecting a control must not count as a change.
    if (engine::Length(move->center - button.GetWorldPosition()) < 0.01F) return;
    entry._Position = button.SetWorldPosition(move->center).GetLocalPosition();
}

void GUIPadLayoutMenu::ScaleButton() {
    engine::Node& button = ButtonNode(_CurrentButtonId);
    const Vec2 center = button.GetWorldPosition();
    // Distance of the cursor from the button's center, without the grip offset and in layout
    // units. Turning it back by the canvas rotation lets x and y match the button's own width and
    // height.
    const Vec2 onScreen = (Finger() - _PositionTouchStart - center) / _ScreenRate;
    const Vec2 offset = engine::Rotated(onScreen, -ScreenWrapper::GetCanvasRotation(_Direction));
    const Vec2 half = button.GetSize() / 2.0F;
    // The larger offset decides, measured against the unscaled half size. A cursor 60 to the right
    // at a rate of 0.5 is 120 units out; with a half width of 100 that asks for a scale of 1.2,
    // subject to the limits.
    const float scale = std::clamp(offset.x > offset.y ? offset.x / half.x : offset.y / half.y, SizeMin, SizeMax);

    // A size that does not fit is dropped as a whole, and the button keeps the last one that did.
    if (IsOverlap(GetButtonRect(_CurrentButtonId, center, scale))) return;
    _Layout._Buttons[_CurrentButtonId]._Scale = scale;
    button.SetScale(scale);
}

bool GUIPadLayoutMenu::IsOverlap(const Rect& candidate) const {
    return !_Canvas->GetAllowedArea(_Direction).Contains(candidate) ||
           std::ranges::any_of(GetOtherRects(), [&](const Rect& other) { return overlap::Overlaps(candidate, other); });
}

engine::Node& GUIPadLayoutMenu::ButtonNode(VirtualButtonID id) const {
    return _VirtualButton->Button(id).GetNode();
}

// Center and scale are parameters so that a change can be tested before it is applied. A button of
// 200x100 at scale 1.5 and rate 0.5 has half sizes of 75 and 37.5; in portrait they are swapped,
// because the pad lies turned while the rectangle follows the screen's axes.
Rect GUIPadLayoutMenu::GetButtonRect(VirtualButtonID id, Vec2 center, float scale) const {
    Vec2 half = ButtonNode(id).GetSize() * scale * _ScreenRate / 2.0F;
    if (!IsLandscape(_Direction)) std::swap(half.x, half.y);
    return {center - half, center + half};
}

std::vector<Rect> GUIPadLayoutMenu::GetOtherRects() const {
    std::vector<Rect> rects;
    for (const VirtualButtonID id : AllIds<VirtualButtonID>) {
        // The selected button would collide with itself, and one without a frame takes up no room.
        if (id == _CurrentButtonId || !_RectImages[id]) continue;
        rects.push_back(GetButtonRect(id, ButtonNode(id).GetWorldPosition(), _Layout._Buttons[id]._Scale));
    }
    return rects;
}

// For every control in every frame, since resizing the window moves them all.
void GUIPadLayoutMenu::FollowPad() {
    _ScreenRate = MeasureScreenRate();
    for (const auto& rect : _RectImages) {
        if (!rect) continue;
        const VirtualButtonID id = rect->ButtonId();
        const engine::Node& button = ButtonNode(id);
        // The scale goes into the frame's size, so the frame encloses the button as it is drawn.
        rect->GetNode().SetSize(button.GetSize() * _Layout._Buttons[id]._Scale);
        rect->GetNode().SetWorldPosition(button.GetWorldPosition());
        rect->Image().SetColor(id == _CurrentButtonId ? _SelectedColor : _NormalColor);
        // Done after the frame has been sized and placed, because the cursor's place is taken from
        // the frame.
        if (id == _CurrentButtonId)
            _ScaleCursor->GetNode().SetWorldPosition(rect->ScaleCursorRoot().GetWorldPosition());
    }
}

}  // namespace QX_Application
