/*
 * Keeps the current frame number, a ring of saved game states and an input queue for each player.
 * IncrementFrame saves the state that the new frame starts from. When a queue reports a wrong
 * prediction, CheckSimulation loads the save of the earliest such frame and has the game's
 * AdvanceFrame callback run forward again, which is expected to come back through IncrementFrame.
 */
#include "online/battle/rollback/sync.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/log.h"

namespace QX_Framework::Network {

// A queue reaches one window back and one ahead of the current frame; it has room for twice that.
Sync::Sync(Config config)
    : _config(std::move(config)),
      _savedFrames(_config.NumPredictionFrames + 2),
      _inputQueues(_config.NumPlayers, InputQueue(4 * _config.NumPredictionFrames)) {}

bool Sync::AddLocalInput(int queue, GameInput input, GameInput& retInput) {
    retInput = input;
    const int window = _config.NumPredictionFrames;
    // With a window of 8 and frame 10 confirmed, frame 17 is accepted and 18 refused. The first
    // eight frames need no confirmation.
    if (_outOfStep || (_frameCount >= window && _frameCount - _lastConfirmedFrame >= window)) return false;
    // IncrementFrame saves only the frames after it, so frame 0 is saved here.
    if (_frameCount == 0) SaveCurrentFrame();
    input.Frame = _frameCount;
    retInput = _inputQueues.at(queue).AddInput(input);
    return true;
}

void Sync::AddRemoteInput(int queue, const GameInput& input, GameInput& retInput) {
    retInput = _inputQueues.at(queue).AddInput(input);
}

std::vector<GameInput> Sync::SynchronizeInputs() {
    std::vector<GameInput> values;
    for (InputQueue& queue : _inputQueues) queue.GetInput(_frameCount, values.emplace_back());
    return values;
}

void Sync::IncrementFrame() {
    ++_frameCount;
    SaveCurrentFrame();
}

void Sync::SaveCurrentFrame() {
    SavedFrame& slot = _savedFrames[_savedHead] = {};
    _config.Callbacks.SaveGameState(slot);
    slot.Frame = _frameCount;
    _savedHead = (_savedHead + 1) % _savedFrames.size();
}

void Sync::CheckSimulation() {
    if (const auto seekTo = CheckSimulationConsistency()) AdjustSimulation(*seekTo);
}

std::optional<int> Sync::CheckSimulationConsistency() const {
    std::optional<int> first;
    for (const InputQueue& queue : _inputQueues) {
        const int frame = queue.GetFirstIncorrectFrame();
        if (frame != NoFrame) first = std::min(frame, first.value_or(frame));
    }
    return first;
}

void Sync::AdjustSimulation(int seek_to) {
    // Taken before LoadFrame turns _frameCount back: at frame 12 with seek_to 9, three frames are
    // run again.
    const int count = _frameCount - seek_to;
    _inRollback = true;
    LoadFrame(seek_to);
    // LoadFrame shows a missing save only by leaving _frameCount as it was.
    if (_frameCount == seek_to) {
        ResetPrediction(seek_to);
        engine::Log("Rollback FrameCount : " + std::to_string(_frameCount) + " count " + std::to_string(count));
        for (int frame = 0; frame < count; ++frame) _config.Callbacks.AdvanceFrame();
    } else {
        _outOfStep = true;
    }
    _inRollback = false;
}

void Sync::LoadFrame(int frame) {
    const auto index = FindSavedFrameIndex(frame);
    if (frame == _frameCount || !index) return;
    const SavedFrame& slot = _savedFrames[*index];
    _config.Callbacks.LoadGameState(slot.Buffer, slot.Size);
    _frameCount = slot.Frame;
    // The frames run again overwrite the saves that followed this one, which came from wrong
    // inputs.
    _savedHead = (*index + 1) % _savedFrames.size();
}

std::optional<std::size_t> Sync::FindSavedFrameIndex(int frame) const {
    const auto found = std::ranges::find(_savedFrames, frame, &SavedFrame::Frame);
    // Slots not yet filled carry NoFrame, so a search for it would find one.
    if (frame == NoFrame || found == _savedFrames.end()) return std::nullopt;
    return found - _savedFrames.begin();
}

void Sync::ResetPrediction(int frameNumber) {
    for (InputQueue& queue : _inputQueues) queue.ResetPrediction(frameNumber);
}

void Sync::SetLastConfirmedFrame(int frame) {
    _lastConfirmedFrame = frame;
    for (InputQueue& queue : _inputQueues) queue.DiscardConfirmedFrames(frame - 1);
}

}  // namespace QX_Framework::Network
