/*
 * Turns pointer events and requested states into callbacks and animator states for one button.
 * `Init` must come first: it finds the animator and its parameter, and wires the node's pointer
 * events to handlers that raise the matching delegates. `SetState` just records a state. `Calc`,
 * called repeatedly, notices that the current state differs from the previous one, passes it to
 * the animator and raises the select or fix delegate. With `waitFixAnimation` set, the fix
 * delegate is held until the animation has ended.
 */
#include "gui/button/animation_button.h"

namespace QX_Framework {

void AnimationButton::Init(int id, int index, std::optional<std::string_view> label) {
    _ID = id;
    _Index = index;
    // Without a label the existing text stays. An animator that was assigned beforehand is kept
    // too, and the node is searched only if there is none.
    if (label && _Parts.label) _Parts.label->SetText(*label);
    if (!_Parts.animator) _Parts.animator = GetNode().Get<engine::Animator>();
    if (_Parts.animator) _ParameterName = _Parts.animator->GetFirstParameterName(engine::Animator::Type::Int);
    WirePointerEvents();
}

void AnimationButton::WirePointerEvents() {
    // The handle is tested when the event arrives, since the trigger may still hold the action
    // after the button has gone.
    const auto rule = [self = engine::Handle(*this)](void (AnimationButton::*apply)()) {
        return [self, apply](const engine::PointerEvent&) {
            if (self) (*self.*apply)();
        };
    };
    _GUIEventTrigger = GetNode().Get<GUIEventTrigger>();
    if (_GUIEventTrigger) {
        _GUIEventTrigger->SetPointerClickAction(rule(&AnimationButton::OnClick));
        _GUIEventTrigger->SetPointerDownAction(rule(&AnimationButton::OnDown));
        _GUIEventTrigger->SetPointerUpAction(rule(&AnimationButton::OnUp));
        _GUIEventTrigger->SetPointerEnterAction(rule(&AnimationButton::OnEnter));
        _GUIEventTrigger->SetPointerExitAction(rule(&AnimationButton::OnExit));
        return;
    }

    // Entries add up, so a second `Init` must not make them again.
    auto* trigger = GetNode().Get<engine::EventTrigger>();
    if (trigger == nullptr || std::exchange(_IsWired, true)) return;
    using enum engine::EventTrigger::Type;
    trigger->AddEntry(Click, rule(&AnimationButton::OnClick));
    trigger->AddEntry(Down, rule(&AnimationButton::OnDown));
    trigger->AddEntry(Up, rule(&AnimationButton::OnUp));
    trigger->AddEntry(Enter, rule(&AnimationButton::OnEnter));
    trigger->AddEntry(Exit, rule(&AnimationButton::OnExit));
}

void AnimationButton::Raise(const OnButtonDelegate& callback) {
    // Calls a copy, because the callback may replace the delegate or destroy the button while it
    // is running.
    if (callback) OnButtonDelegate{callback}(*this);
}

void AnimationButton::OnDown() {
    Raise(_OnPointerDownDelegate);
}

void AnimationButton::OnUp() {
    Raise(_OnPointerUpDelegate);
}

void AnimationButton::OnEnter() {
    _IsPointerEnter = true;
    Raise(_OnPointerEnterDelegate);
}

void AnimationButton::OnExit() {
    _IsPointerEnter = false;
    // Without a `GUIEventTrigger` the exit delegate is not raised here but in `OnClick`, when a
    // press ends outside the button.
    if (_GUIEventTrigger) Raise(_OnPointerExitDelegate);
}

void AnimationButton::OnClick() {
    if (_DisableFix) return;
    // A click counts if the pointer is still over the button. If it was pressed, dragged off and
    // released, a plain event trigger leads to the exit delegate instead.
    if (_IsPointerEnter) {
        Raise(_OnPointerClickDelegate);
    } else if (!_GUIEventTrigger) {
        Raise(_OnPointerExitDelegate);
    }
}

void AnimationButton::OnApplicationFocus(bool focus) {
    // When the application loses focus the pointer's exit may go unreported, so it is treated as
    // having left.
    if (!focus) OnExit();
}

void AnimationButton::SetState(AnimState state) {
    // Asking for the current state again changes nothing. From Normal to Selected, the previous
    // state becomes Normal, and this difference is what `Calc` reacts to.
    if (state != _AnimState) _AnimStatePrev = std::exchange(_AnimState, state);
}

void AnimationButton::SetEnabled(bool enabled) {
    if (_Parts.image) _Parts.image->SetEnabled(enabled);
    if (_GUIEventTrigger) _GUIEventTrigger->SetEnabled(enabled);
    // A disabled button falls back to Normal, but the animator learns of it at the next `Calc`.
    if (!enabled) SetState(AnimState::Normal);
}

void AnimationButton::Calc() {
    if (_IsPlayingFixAnimation && HasFixAnimationEnded()) {
        _IsPlayingFixAnimation = false;
        Raise(_FixDelegate);
        // While a fix is awaited, the previous state still names the one before it. Selected, then
        // Fix, therefore returns to Selected unless `setNormalAfterFix` is set. The code below
        // passes the restored state to the animator in this same call.
        SetState(_Parts.setNormalAfterFix ? AnimState::Normal : _AnimStatePrev);
    }
    if (_AnimState == _AnimStatePrev) return;
    TriggerState();

    if (_AnimState != AnimState::Fix) {
        _AnimStatePrev = _AnimState;
    } else if (!_Parts.waitFixAnimation) {
        // Without waiting, the fix delegate has already been raised by `TriggerState`. The
        // restored state reaches the animator at the next `Calc`, so Fix stands for one call.
        SetState(_Parts.setNormalAfterFix ? AnimState::Normal : _AnimStatePrev);
    }
}

bool AnimationButton::HasFixAnimationEnded() const {
    // An animator that is hidden would never get there.
    return !_Parts.animator || !_Parts.animator->IsLive() || _Parts.animator->GetNormalizedTime() >= 1;
}

void AnimationButton::TriggerState() {
    // The number of the enum value is what the animator receives, so the order of `AnimState` must
    // match the animator's transitions.
    if (_Parts.animator) _Parts.animator->SetInteger(_ParameterName, static_cast<int>(_AnimState));
    if (_AnimState == AnimState::Selected) {
        Raise(_SelectDelegate);
    } else if (_AnimState == AnimState::Fix) {
        // Either the delegate is raised now or the flag makes `Calc` raise it at the end of the
        // animation, not both.
        _IsPlayingFixAnimation = _Parts.waitFixAnimation;
        if (!_IsPlayingFixAnimation) Raise(_FixDelegate);
    }
}

}  // namespace QX_Framework
