#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class Ease { Linear, Out, InOut };

/// Maps 0..1 to 0..1.
float Eased(Ease ease, float t);

/// One state of an `Animator`: when it is entered, and where it takes which properties.
/// A property without a `from` starts where it stands.
class AnimatorState {
public:
    AnimatorState(std::string name, float seconds) : _Name(std::move(name)), _Seconds(seconds) {}

    /// A condition; for a boolean or a trigger, the value is `true` or `false`. All of a state's conditions must hold.
    AnimatorState& When(std::string parameter, int value = 1);
    /// The state is not left before it has played once.
    AnimatorState& PlayToEnd();
    AnimatorState& Loop();
    /// `Ease::Out` at first.
    AnimatorState& With(Ease ease);

    AnimatorState& Tint(Graphic& graphic, Color to, std::optional<Color> from = {});
    AnimatorState& Opacity(Node& node, float to, std::optional<float> from = {});
    AnimatorState& Move(Node& node, Vec2 to, std::optional<Vec2> from = {});
    AnimatorState& Scale(Node& node, float to, std::optional<float> from = {});
    AnimatorState& Rotate(Node& node, float to, std::optional<float> from = {});
    /// Anything else, called with the eased progress from 0 to 1.
    AnimatorState& Each(std::function<void(float)> apply);

private:
    friend class Animator;

    struct Condition {
        std::string parameter;
        int value;
    };
    /// Called when the state is entered, it gives the function that shows a progress. `jump` asks a property without a
    /// `from` to stand at its end.
    using Track = std::function<std::function<void(float)>(bool jump)>;

    template <class Target, class Value, class Get, class Set>
    AnimatorState& AddTween(Target& target, Value to, std::optional<Value> from, Get get, Set set);

    std::string _Name;
    float _Seconds;
    std::vector<Condition> _Conditions;
    std::vector<Track> _Tracks;
    Ease _Ease = Ease::Out;
    bool _PlayToEnd = false;
    bool _Loop = false;
};

/// Eases properties of a subtree between named states, steered by parameters.
///
///     auto& animator = node.Add<Animator>();
///     animator.AddParameter("State", Animator::Type::Int);
///     animator.AddState("Normal", 0.15F).When("State", 0).Tint(plate, row);
///     animator.AddState("Selected", 0.12F).When("State", 1).Tint(plate, selection);
///
/// After the updates of each frame it enters the first state that has conditions and meets them all, unless it is in
/// that state already; a trigger enters even then, and is used up. When none is met it stays, at first in the first
/// state. What has just appeared on the screen does not ease from an older look: it jumps.
class Animator : public Component {
public:
    enum class Type { Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        Type type;
        int value = 0;
    };

    void AddParameter(std::string name, Type type);
    AnimatorState& AddState(std::string name, float seconds);

    const std::vector<Parameter>& GetParameters() const { return _Parameters; }
    /// The name of the first parameter of that type; empty when there is none.
    std::string GetFirstParameterName(Type type) const;
    /// These ignore an unknown name.
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    int GetInteger(std::string_view name) const;

    /// Differs between states of different names.
    int GetStateHash() const;
    /// Time in the current state, in its lengths: 1 and more once it has played.
    float GetNormalizedTime() const;

protected:
    void Animate() override;

private:
    std::optional<std::size_t> FindWantedState() const;
    bool UseTriggers(const AnimatorState& state);
    void Enter(std::size_t state, bool jump);
    void Show() const;

    std::vector<Parameter> _Parameters;
    std::deque<AnimatorState> _States;
    std::vector<std::function<void(float)>> _Playing;
    std::size_t _Current = 0;
    float _Time = 0;
    std::optional<std::uint64_t> _LastFrame;
    bool _ParametersChanged = true;
};

}  // namespace engine
