#pragma once

#include <functional>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// A plain button, which shows its state by tinting a graphic or through a callback.
class Button : public PointerHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    struct Tints {
        Color normal;
        Color highlighted;
        Color pressed;
        Color selected;
        Color disabled;
        float fadeSeconds = 0.12F;
    };

    /// Tints `target` by the state.
    void SetTints(Graphic& target, const Tints& tints);
    Graphic* GetTargetGraphic() const { return _Target.Get(); }
    const Tints& GetTints() const { return _Tints; }
    /// For a look that is more than a tint; called with every state that is shown.
    void SetOnStateShown(std::function<void(SelectionState, bool instant)> show) { _OnStateShown = std::move(show); }
    void SetOnClick(std::function<void()> onClick) { _OnClick = std::move(onClick); }

    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _Interactable; }
    /// Takes the selection, which one button has at a time.
    void Select();
    SelectionState GetSelectionState() const;

    void OnPointerDown(const PointerEvent& /*event*/) override { Count(_PointersDown, +1); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Count(_PointersDown, -1); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { Count(_PointersInside, +1); }
    void OnPointerExit(const PointerEvent& /*event*/) override { Count(_PointersInside, -1); }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// Shows a state.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Forgets the pointers and shows the normal state at once; runs when the application loses the focus.
    virtual void InstantClearState();
    void OnApplicationFocus(bool focus) override;

private:
    void Count(int& pointers, int change);
    void ShowState() { DoStateTransition(GetSelectionState(), false); }

    Handle<Graphic> _Target;
    Tints _Tints;
    std::function<void(SelectionState, bool)> _OnStateShown;
    std::function<void()> _OnClick;
    int _PointersDown = 0;
    int _PointersInside = 0;
    bool _Interactable = true;
};

/// A button that a click switches on and off.
class Toggle : public Button {
public:
    /// The graphic that is shown only while the toggle is on.
    void SetMark(Graphic& mark);
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    bool IsOn() const { return _On; }
    void SetOnValueChanged(std::function<void(bool)> changed) { _OnValueChanged = std::move(changed); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    Handle<Graphic> _Mark;
    std::function<void(bool)> _OnValueChanged;
    bool _On = false;
};

}  // namespace engine
