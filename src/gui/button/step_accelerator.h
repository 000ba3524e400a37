#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace QX_Framework {

/// Widens the step of a value while one direction keeps coming, from the inputs of the last 30 frames. Any other input,
/// or that long a pause, brings the step back to 1.
template <class InputEvent>
class StepAccelerator {
public:
    /// The history starts full of `initial`. Once it holds a direction `plusCount` times, each repeat adds 1.
    StepAccelerator(InputEvent initial, int plusCount) : _PlusCount(plusCount) { _InputData.fill(initial); }

    /// Once a frame, before `input` is acted on. `isStep` says whether that is a direction.
    void Calc(InputEvent input, bool isStep, int& step) {
        _InputData[_InputFrameCounter] = input;
        if (isStep) {
            const auto previous = std::exchange(_InputPrevFrame, _InputFrameCounter);
            if (previous && _InputData[*previous] != input) {
                step = 1;
            } else if (previous && std::ranges::count(_InputData, input) >= _PlusCount) {
                ++step;
            }
        } else if (input != InputEvent::None) {
            step = 1;
            return;
        }

        _InputFrameCounter = (_InputFrameCounter + 1) % _InputData.size();
        if (_InputPrevFrame == _InputFrameCounter) {
            step = 1;
            _InputPrevFrame.reset();
        }
    }

private:
    int _PlusCount;
    std::array<InputEvent, 30> _InputData{};
    std::size_t _InputFrameCounter = 0;
    std::optional<std::size_t> _InputPrevFrame;  // where the last direction lies in the history
};

}  // namespace QX_Framework
