#pragma once

#include <cstdint>

#include "online/battle/rollback/game_input.h"
#include "online/battle/rollback/ring_buffer.h"

namespace QX_Framework::Network {

/// One player's inputs by frame. For a frame that has not arrived it predicts the last word that has, and notes the
/// first frame for which that proves wrong.
class InputQueue {
public:
    explicit InputQueue(int capacity) : _inputs(capacity) {}

    /// Whether that frame is near enough to the oldest one kept.
    bool CanHold(std::int64_t frame) const { return frame >= 0 && frame - TailFrame() < _inputs.Capacity(); }
    /// Gives the input as stored, or with `NoFrame` when there is no room. One out of sequence comes back unchanged
    /// and is not stored.
    GameInput AddInput(const GameInput& input);
    /// True for a stored input. Otherwise `input` is a prediction, or has `NoFrame` while a misprediction waits for
    /// its rollback and for a frame that has been discarded.
    bool GetInput(int requested_frame, GameInput& input);

    int GetFirstIncorrectFrame() const { return _firstIncorrectFrame; }
    /// After the game has gone back to `frame`.
    void ResetPrediction(int frame);
    /// Forgets the frames up to that one, but none that the game has yet to ask for.
    void DiscardConfirmedFrames(int frame);

private:
    int TailFrame() const { return _lastAdded.Frame + 1 - _inputs.Size(); }
    bool IsPredicting() const { return _prediction.Frame != NoFrame; }
    /// Fills the frames before that one with the last word.
    void AdvanceQueueHead(int frame);
    void AddDelayedInputToQueue(const GameInput& input, int frame_number);

    RingBuffer<GameInput> _inputs;
    GameInput _lastAdded;
    /// Its frame is the next whose arriving input is compared with its word.
    GameInput _prediction;
    int _firstIncorrectFrame = NoFrame;
    int _lastFrameRequested = NoFrame;
};

}  // namespace QX_Framework::Network
