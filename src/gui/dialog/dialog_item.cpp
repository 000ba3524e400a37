#include "gui/dialog/dialog_item.h"

#include <array>
#include <vector>

#include "engine/base/time.h"
#include "framework/sound/sound_manager.h"

namespace QX_Framework {

void DialogItem::Init(std::string_view message, const ButtonInfo& leftButton, const ButtonInfo& rightButton,
                      const ButtonInfo& topLeftButton, const ButtonInfo& topRightButton) {
    _Parts.message.SetText(message);
    SetButtonInfo(leftButton, rightButton, topLeftButton, topRightButton);
    _AnimationController.SetFixDelegate([this](AnimationButton& button) { OnPressButton(button); });
    _AnimationController.SetOnPointerClickDelegate([this](AnimationButton&) { OnPointerClick(); });
    _Parts.rootObject.SetActive(false);
    _IsEnd = true;
    _State = State::Idle;
}

void DialogItem::SetButtonInfo(const ButtonInfo& left, const ButtonInfo& right, const ButtonInfo& topLeft,
                               const ButtonInfo& topRight) {
    struct Place {
        DialogButton* button;
        const ButtonInfo* info;
        /// In steps of `ButtonPositionX` and `ButtonPositionY`.
        engine::Vec2 step;
    };
    const auto [l, r, tl, tr] =
        std::array{&_Parts.buttonLeft, &_Parts.buttonRight, &_Parts.buttonTopLeft, &_Parts.buttonTopRight};
    std::vector<Place> places;
    if (topRight) {
        places = {{l, &left, {-1, -1}}, {r, &right, {1, -1}}, {tl, &topLeft, {-1, 1}}, {tr, &topRight, {1, 1}}};
    } else if (topLeft) {
        places = {{l, &left, {-1, -1}}, {tl, &topLeft, {0, 1}}, {r, &right, {1, -1}}};
    } else if (right) {
        places = {{l, &left, {-1, 0}}, {r, &right, {1, 0}}};
    } else if (left) {
        places = {{l, &left, {0, 0}}};
    }
    std::erase_if(places, [](const Place& place) { return !*place.info; });

    for (DialogButton* button : {l, r, tl, tr}) button->GetNode().SetActive(false);
    _AnimationController.Init(static_cast<int>(places.size()));
    for (int index = 0; const auto& [button, info, step] : places) {
        button->GetNode().SetActive(true);
        _AnimationController.AddItem((*info)->id, index++, *button, (*info)->label);
        button->SetPosition(step * engine::Vec2(ButtonPositionX, ButtonPositionY));
    }
}

void DialogItem::Open(float inputDelaySeconds) {
    _IsEnd = false;
    _InputDelaySeconds = inputDelaySeconds;
    _State = State::Open;
}

void DialogItem::Calc() {
    CalcState();
    _AnimationController.Calc();
}

void DialogItem::CalcState() {
    switch (_State) {
    case State::Open:
        return Show();
    case State::InputDelay:
        return CalcInputDelay();
    case State::Idle:
        return CalcInput();
    case State::FixWait:
        return BlockPointers();
    case State::Close:
        return Hide();
    case State::CloseEnd:
        _IsEnd = true;
    }
}

void DialogItem::Show() {
    _FixID = ID_None;
    _Parts.rootObject.SetActive(true);
    _State = _InputDelaySeconds == 0 ? State::Idle : State::InputDelay;
    if (_State != State::InputDelay) return;
    _AnimationController.SetDisabledAnimation(true);
    BlockPointers();
}

void DialogItem::CalcInputDelay() {
    _InputDelaySeconds -= engine::DeltaTime();
    if (_InputDelaySeconds >= 0) return BlockPointers();
    _AnimationController.SetDisabledAnimation(false);
    _State = State::Idle;
}

void DialogItem::CalcInput() {
    using Event = AnimationController::InputEvent;
    // By `InputEvent`.
    constexpr std::array events{Event::Left, Event::Right, Event::Up, Event::Down, Event::Fix, Event::Cancel};
    const InputEvent input = std::exchange(_InputEvent, InputEvent::None);
    if (input == InputEvent::None) return;
    _AnimationController.SetInput(events.at(static_cast<std::size_t>(input)));
    if (input == InputEvent::Cancel) OnCancel();
}

void DialogItem::Hide() {
    _Parts.rootObject.SetActive(false);
    _State = State::CloseEnd;
}

void DialogItem::BlockPointers() {
    _AnimationController.SkipPointerEnter();
    _AnimationController.SkipPointerClick();
}

void DialogItem::OnCancel() {
    SetCursor(_AnimationController.GetButtonLength() >= 2 ? _AnimationController.GetIndexFromId(_CancelID) : 0);
    if (_AnimationController.GetCursor() < 0) return;
    PlaySE(MenuSound::Cancel);
    _FixID = _CancelID;
    Close();
}

// The panel stays up for one frame after the answer. Here and below, a click in that frame must not change it.
void DialogItem::OnPointerClick() {
    if (!IsClosing()) _State = State::FixWait;
}

void DialogItem::OnPressButton(const AnimationButton& button) {
    if (IsClosing()) return;
    _FixID = button.GetID();
    Close();
}

}  // namespace QX_Framework
