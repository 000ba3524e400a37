#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/button/gui_event_trigger.h"

namespace QX_Framework {

/// What a button writes to the first integer parameter of its animator.
enum class AnimState { None = -1, Normal, Selected, Fix, Cancel };

/// A pressable element whose look follows its state. An `AnimationController` steps it and listens to it.
///
/// It takes pointer events from the `GUIEventTrigger` on its node, or else from the node's `engine::EventTrigger`,
/// with which a pointer that merely leaves raises no exit callback.
class AnimationButton : public engine::Component {
public:
    using OnButtonDelegate = std::function<void(AnimationButton&)>;

    struct Parts {
        engine::Handle<engine::Image> image;
        engine::Handle<engine::Text> label;
        /// When empty, the one on the button's node.
        engine::Handle<engine::Animator> animator;
        /// The fix callback waits until the fix animation has played.
        bool waitFixAnimation = false;
        /// After `Fix` the button returns to `Normal`, and not to the state it had before.
        bool setNormalAfterFix = false;
    };

    explicit AnimationButton(Parts parts) : _Parts(std::move(parts)) {}

    void Init(int id, int index, std::optional<std::string_view> label = {});
    void Calc();

    /// The animator follows in the next `Calc`.
    void SetState(AnimState state);
    AnimState GetState() const { return _AnimState; }
    /// Clicks are ignored from now on.
    void SetDisableFix() { _DisableFix = true; }
    /// Switches the image and the relay. The button itself, as a component, stays enabled.
    void SetEnabled(bool enabled);  // NOLINT(bugprone-derived-method-shadowing-base-method)

    // Each of these three may be null.
    engine::Image* GetImage() const { return _Parts.image.Get(); }
    engine::Text* GetLabel() const { return _Parts.label.Get(); }
    engine::Animator* GetAnimator() const { return _Parts.animator.Get(); }
    void SetLabel(engine::Handle<engine::Text> label) { _Parts.label = std::move(label); }
    int GetID() const { return _ID; }
    void SetID(int id) { _ID = id; }
    int GetIndex() const { return _Index; }
    void SetIndex(int index) { _Index = index; }

    void SetFixCallback(OnButtonDelegate callback) { _FixDelegate = std::move(callback); }
    void SetSelectCallback(OnButtonDelegate callback) { _SelectDelegate = std::move(callback); }
    void SetPointerClickCallback(OnButtonDelegate callback) { _OnPointerClickDelegate = std::move(callback); }
    void SetPointerUpCallback(OnButtonDelegate callback) { _OnPointerUpDelegate = std::move(callback); }
    void SetPointerDownCallback(OnButtonDelegate callback) { _OnPointerDownDelegate = std::move(callback); }
    void SetPointerEnterCallback(OnButtonDelegate callback) { _OnPointerEnterDelegate = std::move(callback); }
    void SetPointerExitCallback(OnButtonDelegate callback) { _OnPointerExitDelegate = std::move(callback); }

    /// Calls a copy of `callback` with this button, if it is set, so that it may replace or destroy its original.
    void Raise(const OnButtonDelegate& callback);

protected:
    void OnApplicationFocus(bool focus) override;

private:
    void WirePointerEvents();
    void OnDown();
    void OnUp();
    void OnEnter();
    void OnExit();
    void OnClick();
    bool HasFixAnimationEnded() const;
    void TriggerState();

    Parts _Parts;
    AnimState _AnimState = AnimState::Normal;
    AnimState _AnimStatePrev = AnimState::Normal;
    engine::Handle<GUIEventTrigger> _GUIEventTrigger;
    int _ID = 0;
    int _Index = 0;
    std::string _ParameterName;
    bool _IsWired = false;
    bool _IsPointerEnter = false;
    bool _DisableFix = false;
    bool _IsPlayingFixAnimation = false;
    OnButtonDelegate _FixDelegate;
    OnButtonDelegate _SelectDelegate;
    OnButtonDelegate _OnPointerClickDelegate;
    OnButtonDelegate _OnPointerUpDelegate;
    OnButtonDelegate _OnPointerDownDelegate;
    OnButtonDelegate _OnPointerEnterDelegate;
    OnButtonDelegate _OnPointerExitDelegate;
};

}  // namespace QX_Framework
