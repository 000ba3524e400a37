#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/bytes.h"
#include "online/battle/rollback/input_queue.h"

namespace QX_Framework::Network {

/// The game as it was before a frame.
struct SavedFrame {
    Bytes Buffer;
    int Size = 0;
    int Frame = NoFrame;
    int Checksum = 0;
};

/// What a rollback needs of the game.
struct RollbackSessionCallbacks {
    /// Fills in all but the frame number.
    std::function<void(SavedFrame&)> SaveGameState;
    std::function<void(ByteView buffer, int len)> LoadGameState;
    /// Runs the current frame again: reads its inputs, and advances.
    std::function<void()> AdvanceFrame;
};

/// Counts the frames, saves the game before each, and goes back and runs them again when a prediction proves wrong.
class Sync {
public:
    using SavedFrame = Network::SavedFrame;

    struct Config {
        int NumPlayers = 2;
        /// How many frames the game may run beyond the last one whose inputs are all known.
        int NumPredictionFrames = 8;
        RollbackSessionCallbacks Callbacks;
    };

    explicit Sync(Config config);

    int FrameCount() const { return _frameCount; }
    bool InRollback() const { return _inRollback; }

    /// For the current frame. Refuses beyond the prediction window, and for good once a rollback has failed.
    bool AddLocalInput(int queue, GameInput input, GameInput& retInput);
    void AddRemoteInput(int queue, const GameInput& input, GameInput& retInput);
    bool CanHold(int queue, std::int64_t frame) const { return _inputQueues.at(queue).CanHold(frame); }
    /// Every player's input for the current frame, known or predicted.
    std::vector<GameInput> SynchronizeInputs();

    void IncrementFrame();
    /// Rolls back if need be.
    void CheckSimulation();
    void SetLastConfirmedFrame(int frame);

    void AdjustSimulation(int seek_to);
    /// Does nothing for a frame that is not saved.
    void LoadFrame(int frame);
    void SaveCurrentFrame();

private:
    std::optional<std::size_t> FindSavedFrameIndex(int frame) const;
    /// Empty when every prediction holds, otherwise the first frame of one that does not.
    std::optional<int> CheckSimulationConsistency() const;
    void ResetPrediction(int frameNumber);

    Config _config;
    std::vector<SavedFrame> _savedFrames;
    std::size_t _savedHead = 0;
    std::vector<InputQueue> _inputQueues;
    int _frameCount = 0;
    int _lastConfirmedFrame = NoFrame;
    bool _inRollback = false;
    bool _outOfStep = false;
};

}  // namespace QX_Framework::Network
