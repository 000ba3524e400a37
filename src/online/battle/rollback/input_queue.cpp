/*
 * Keeps inputs as an unbroken run of frames, so a frame's place is its distance from the tail.
 * `GetInput` starts a prediction when asked beyond that run, and `AddInput` checks it as the real
 * words arrive. After a mismatch `GetInput` gives nothing until `ResetPrediction` is told of the
 * rollback.
 */
#include "online/battle/rollback/input_queue.h"

#include <algorithm>

namespace QX_Framework::Network {

GameInput InputQueue::AddInput(const GameInput& input) {
    if (_lastAdded.Frame != NoFrame && input.Frame != _lastAdded.Frame + 1) return input;
    if (!CanHold(input.Frame)) return {NoFrame, input.Controller};
    // Only a first input can leave a gap: one for frame 3 has frames 0 to 2 filled with the word
    // 0.
    AdvanceQueueHead(input.Frame);
    AddDelayedInputToQueue(input, input.Frame);
    return input;
}

void InputQueue::AdvanceQueueHead(int frame) {
    for (int missing = _lastAdded.Frame + 1; missing < frame; ++missing) AddDelayedInputToQueue(_lastAdded, missing);
}

void InputQueue::AddDelayedInputToQueue(const GameInput& input, int frame_number) {
    const GameInput stored{frame_number, input.Controller};
    if (!_inputs.Push(stored)) return;
    _lastAdded = stored;

    if (frame_number != _prediction.Frame) return;
    if (_firstIncorrectFrame == NoFrame && !_prediction.Equals(stored, /*bitsonly=*/true)) {
        _firstIncorrectFrame = frame_number;
    }
    // If 5 to 7 were predicted and prove right, the arrival of 7 ends the prediction; 5 and 6 only
    // move the check on.
    const bool caughtUp = _firstIncorrectFrame == NoFrame && frame_number == _lastFrameRequested;
    _prediction.Frame = caughtUp ? NoFrame : frame_number + 1;
}

bool InputQueue::GetInput(int requested_frame, GameInput& input) {
    input = {};
    if (_firstIncorrectFrame != NoFrame) return false;
    _lastFrameRequested = requested_frame;
    const int offset = requested_frame - TailFrame();
    if (offset < 0) return false;

    if (!IsPredicting()) {
        if (offset < _inputs.Size()) {
            input = _inputs[offset];
            return true;
        }
        _prediction = {_lastAdded.Frame + 1, _lastAdded.Controller};
    }
    input = {requested_frame, _prediction.Controller};
    return false;
}

void InputQueue::ResetPrediction(int frame) {
    // A mistake before this frame has not been replayed yet, so it must stay noted.
    if (_firstIncorrectFrame != NoFrame && _firstIncorrectFrame < frame) return;
    _prediction.Frame = _firstIncorrectFrame = _lastFrameRequested = NoFrame;
}

void InputQueue::DiscardConfirmedFrames(int frame) {
    if (_lastFrameRequested != NoFrame) frame = std::min(frame, _lastFrameRequested);
    while (!_inputs.IsEmpty() && _inputs.Peek().Frame <= frame) _inputs.Pop();
}

}  // namespace QX_Framework::Network
