/*
 * Runs a small state machine that eases properties of nodes over time. The chained AnimatorState
 * calls only record conditions and tracks; nothing is read from or written to a node until a state
 * is entered. Each Animate call advances the time, shows the current state's progress and then
 * decides whether another state takes over. Enter turns the recorded tracks into functions of the
 * progress, which Show calls until the state has played.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"

namespace engine {
namespace {

template <class Value>
Value Between(Value from, Value to, float t) {
    return from * (1 - t) + to * t;
}

Color Between(Color from, Color to, float t) {
    return Mix(from, to, t);
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Out:
        // Fast at first, slow at the end: 0.5 gives 1 - 0.125 = 0.875.
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOut:
        // Slow at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
        return t * t * (3 - 2 * t);
    case Ease::Linear:
        break;
    }
    return t;
}

AnimatorState& AnimatorState::When(std::string parameter, int value) {
    _Conditions.push_back({std::move(parameter), value});
    return *this;
}

AnimatorState& AnimatorState::PlayToEnd() {
    _PlayToEnd = true;
    return *this;
}

AnimatorState& AnimatorState::Loop() {
    _Loop = true;
    return *this;
}

AnimatorState& AnimatorState::With(Ease ease) {
    _Ease = ease;
    return *this;
}

// Records a track in two stages: the outer function runs on entry and fixes the start value, the
// inner one it returns runs for each progress shown.
template <class Target, class Value, class Get, class Set>
AnimatorState& AnimatorState::AddTween(Target& target, Value to, std::optional<Value> from, Get get, Set set) {
    _Tracks.emplace_back([=, handle = Handle(target)](bool jump) {
        // An explicit start wins even on a jump. Otherwise a jump makes start and end equal, so
        // that the property stands at its end from the first call; without a jump the present
        // value is read, so that a tween cut short by another state goes on from where it got to.
        const Value start = from.value_or(jump || !handle ? to : get(*handle));
        return [=](float t) {
            // The target may be destroyed while the state still holds its track; the handle then
            // reads as empty and the step is skipped.
            if (handle) set(*handle, Between(start, to, t));
        };
    });
    return *this;
}

AnimatorState& AnimatorState::Tint(Graphic& graphic, Color to, std::optional<Color> from) {
    return AddTween(graphic, to, from, std::mem_fn(&Graphic::GetColor), std::mem_fn(&Graphic::SetColor));
}

AnimatorState& AnimatorState::Opacity(Node& node, float to, std::optional<float> from) {
    return AddTween(node, to, from, std::mem_fn(&Node::GetOpacity), std::mem_fn(&Node::SetOpacity));
}

AnimatorState& AnimatorState::Move(Node& node, Vec2 to, std::optional<Vec2> from) {
    return AddTween(node, to, from, std::mem_fn(&Node::GetPosition), std::mem_fn(&Node::SetPosition));
}

AnimatorState& AnimatorState::Scale(Node& node, float to, std::optional<float> from) {
    // The start is taken from the x scale alone, so a node with a different y scale starts from
    // its x value.
    const auto get = [](const Node& target) { return target.GetScale().x; };
    return AddTween(node, to, from, get, [](Node& target, float scale) { target.SetScale(scale); });
}

AnimatorState& AnimatorState::Rotate(Node& node, float to, std::optional<float> from) {
    return AddTween(node, to, from, std::mem_fn(&Node::GetRotation), std::mem_fn(&Node::SetRotation));
}

AnimatorState& AnimatorState::Each(std::function<void(float)> apply) {
    // The jump request is ignored: the function has no end value to stand at and gets the progress
    // from 0 on.
    _Tracks.emplace_back([apply = std::move(apply)](bool /*jump*/) { return apply; });
    return *this;
}

void Animator::AddParameter(std::string name, Type type) {
    _Parameters.push_back({std::move(name), type});
}

AnimatorState& Animator::AddState(std::string name, float seconds) {
    // The deque keeps earlier states in place as it grows, so references returned before stay
    // valid.
    return _States.emplace_back(std::move(name), seconds);
}

std::string Animator::GetFirstParameterName(Type type) const {
    const auto found = std::ranges::find(_Parameters, type, &Parameter::type);
    return found != _Parameters.end() ? found->name : "";
}

void Animator::SetInteger(std::string_view name, int value) {
    const auto found = std::ranges::find(_Parameters, name, &Parameter::name);
    // Only a real change asks Animate for a new look at the conditions. Setting a trigger that is
    // still set does nothing.
    if (found != _Parameters.end() && std::exchange(found->value, value) != value) _ParametersChanged = true;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = std::ranges::find(_Parameters, name, &Parameter::name);
    return found != _Parameters.end() ? found->value : 0;
}

int Animator::GetStateHash() const {
    return _States.empty() ? 0 : static_cast<int>(std::hash<std::string>()(_States[_Current]._Name));
}

float Animator::GetNormalizedTime() const {
    // Not capped: 0.3 seconds into a state of 0.15 gives 2. A state without length counts as
    // played at once.
    return _States.empty() || _States[_Current]._Seconds <= 0 ? 1 : _Time / _States[_Current]._Seconds;
}

void Animator::Animate() {
    if (_States.empty()) return;
    const auto lastFrame = std::exchange(_LastFrame, FrameCount());
    // A gap in the frame numbers means that the animator was not run in between: after frame 10,
    // frame 11 continues, but frame 13 counts as appearing anew.
    const bool appeared = !lastFrame || *lastFrame + 1 != FrameCount();

    // Taken before the time advances, so that the frame that passes the end still shows progress
    // 1. After that a state that does not loop leaves its properties alone.
    const bool moving = _States[_Current]._Loop || GetNormalizedTime() < 1;
    if (lastFrame) _Time += DeltaTime();
    if (lastFrame && moving) Show();

    const bool bound = !appeared && _States[_Current]._PlayToEnd && GetNormalizedTime() < 1;
    // While the state is bound, the flag is not even read, so a change made meanwhile is acted on
    // once the state has played.
    if (bound || !std::exchange(_ParametersChanged, false)) return;
    const auto wanted = FindWantedState();
    // UseTriggers has to come first: after the other test it would be skipped on a change of
    // state, and the trigger would stay set.
    const bool enters = wanted && (UseTriggers(_States[*wanted]) || *wanted != _Current);
    // The very first run enters a state even if no conditions are met, so that the first state's
    // look is applied.
    if (enters || !lastFrame) Enter(wanted.value_or(_Current), appeared);
}

std::optional<std::size_t> Animator::FindWantedState() const {
    const auto holds = [this](const AnimatorState::Condition& c) { return GetInteger(c.parameter) == c.value; };
    for (std::size_t index = 0; index < _States.size(); ++index) {
        const auto& conditions = _States[index]._Conditions;
        // States are tried in the order they were added, so earlier ones take precedence. An
        // unknown parameter reads as 0 and therefore meets a condition for 0.
        if (!conditions.empty() && std::ranges::all_of(conditions, holds)) return index;
    }
    return std::nullopt;
}

bool Animator::UseTriggers(const AnimatorState& state) {
    bool used = false;
    for (const auto& condition : state._Conditions) {
        const auto found = std::ranges::find(_Parameters, condition.parameter, &Parameter::name);
        if (found == _Parameters.end() || found->type != Type::Trigger || found->value == 0) continue;
        found->value = 0;
        // Using up a trigger changes a parameter too, so the conditions are examined again in the
        // next frame.
        used = _ParametersChanged = true;
    }
    return used;
}

void Animator::Enter(std::size_t state, bool jump) {
    _Current = state;
    _Time = 0;
    _Playing.clear();
    // Every track fixes its start before Show writes the first property, so no tween starts from a
    // value that another has just set.
    for (const auto& track : _States[state]._Tracks) _Playing.push_back(track(jump));
    Show();
}

void Animator::Show() const {
    const AnimatorState& state = _States[_Current];
    const float time = GetNormalizedTime();
    // A loop keeps only the fraction, so 2.25 shows 0.25; otherwise the progress stays at 1 after
    // the end.
    const float progress = Eased(state._Ease, state._Loop ? time - std::floor(time) : std::min(time, 1.0F));
    for (const auto& show : _Playing) show(progress);
}

}  // namespace engine
