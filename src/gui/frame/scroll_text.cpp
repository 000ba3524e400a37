/*
 * Lays out a line of text and, if it is too wide, moves two copies of it to the left in turn.
 * SetText and SetPlain mark the text as changed; LayOut then measures it, chooses between staying
 * and scrolling, and puts the copies at their start. Update counts down the wait and moves the
 * copies, which share one offset and lie one pitch apart.
 */
#include "gui/frame/scroll_text.h"

#include <algorithm>

#include "engine/base/time.h"
#include "framework/screen_wrapper.h"

namespace QX_Framework {

ScrollText::ScrollText(const Parts& parts)
    : _Parts(parts),
      _Copies{&parts.textMesh1, &parts.textMesh2},
      _RestPosition(parts.textMesh1.GetNode().GetPosition()) {}

void ScrollText::SetText(std::string_view text) {
    _Text = text;
    _Phase = Phase::SetText;
}

void ScrollText::SetColorText(engine::Color color) {
    for (engine::Text* copy : _Copies) copy->SetColor(color);
}

void ScrollText::SetPlain(bool plain) {
    for (engine::Text* copy : _Copies) copy->SetPlain(plain);
    _Phase = Phase::SetText;
}

void ScrollText::Update() {
    if (_Phase == Phase::ScrollMove) {
        Move();
    } else if (_Phase == Phase::ScrollStartWait) {
        _Timer -= engine::DeltaTime();
        if (_Timer <= 0) _Phase = Phase::ScrollMove;
    }
}

// After all updates, so that a text shows in the frame in which it was set, whoever set it.
void ScrollText::LayOut() {
    if (_Phase == Phase::SetText || MeasureArea() != _CheckWidth) ShowText();
}

float ScrollText::MeasureArea() const {
    const float width = _Parts.backImage.GetNode().GetSize().x;
    if (_Parts.displayArea == DisplayArea::BackImage) return width;
    const ScreenWrapper& screen = ScreenWrapper::Instance();
    const bool across = _Parts.displayArea == DisplayArea::ScreenHorizon;
    return std::min(width, across ? screen.FullScreenWidth() : screen.FullScreenHeight());
}

float ScrollText::GetDefaultPosX() const {
    const engine::Node& first = _Parts.textMesh1.GetNode();
    // Takes the scroll out of the position, so the result is the same while the copy moves.
    const float moved = first.GetPosition().x - _RestPosition.x;
    const float start = first.GetLocalPosition().x - moved + first.GetRect().min.x;
    return start - _Parts.backImage.GetNode().GetRect().Center().x;
}

void ScrollText::ShowText() {
    _CheckWidth = MeasureArea();
    _Parts.textMesh1.SetText(_Text);
    const float width = _Parts.textMesh1.GetPreferredWidth();
    // The room runs from the text's start to the area's right edge: with an area of 400 and a
    // start at -190 it is 200 + 190 = 390, so a width of 391 scrolls.
    const bool scrolls = width > _CheckWidth / 2 - GetDefaultPosX();

    _Parts.textMesh2.SetText(scrolls ? _Text : "");
    _Parts.textMesh2.GetNode().SetActive(scrolls);
    if (_Parts.enableAlignmentChange) {
        for (engine::Text* copy : _Copies) copy->SetAlign(scrolls ? engine::Align::Left : engine::Align::Center);
    }
    _Phase = scrolls ? Phase::ScrollStartWait : Phase::Stay;
    _Timer = WaitTimer;
    // A text that fits is in the first copy only, so that copy must lead; with 1 left from a
    // scroll it would lie a pitch to the right.
    _CurrentTransformIdx = 0;
    _Offset = 0;
    _Pitch = width + Margin + _Parts.addMargin;
    PlaceCopies();
}

void ScrollText::Move() {
    _Offset -= ScrollSpeed * engine::DeltaTime();
    // The leading copy has passed the left edge, so the follower takes over where it already is:
    // with a pitch of 330, an offset of -301 becomes 29.
    if (GetDefaultPosX() + _Offset + _Parts.textMesh1.GetPreferredWidth() < -_CheckWidth / 2) {
        _CurrentTransformIdx = 1 - _CurrentTransformIdx;
        _Offset += _Pitch;
    }
    PlaceCopies();
}

void ScrollText::PlaceCopies() {
    _Copies.at(_CurrentTransformIdx)->GetNode().SetPosition(_RestPosition + engine::Vec2(_Offset, 0));
    _Copies.at(1 - _CurrentTransformIdx)->GetNode().SetPosition(_RestPosition + engine::Vec2(_Offset + _Pitch, 0));
}

}  // namespace QX_Framework
