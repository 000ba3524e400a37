/*
 * Carries network play through its setup and lets past frames be run again. The setup phases send
 * the coins and the start presses, then show the picture and enter Play. Unpaused steps are
 * recorded in a ring of slots, and Rollback and Redo both use Replay, which loads an old slot and
 * calls Calc for each frame.
 */
#include <algorithm>

#include "emulator/game_screen.h"
#include "engine/base/time.h"

namespace QX_Application {

void GameScreen::SetHost(bool host) {
    // The host is player 0, so 1 - _CurrentPlayer is the opponent in CheckNetworkGameOver.
    _CurrentPlayer = host ? 0 : 1;
    _EmuraterProcesser.SetHost(host);
}

void GameScreen::SetInputExchange(EmuraterProcesser::InputExchange exchange) {
    _EmuraterProcesser.SetInputExchange(std::move(exchange));
}

GameScreen::Step GameScreen::CalcNetworkModeSetup1(int frameState) {
    _GamePhase = GamePhase::NetworkModeSetup2;
    return EmuraterUpdate(frameState, true, MORVANE_P1_COIN | MORVANE_P2_COIN, EmuraterProcesser::NominalFrameTime);
}

GameScreen::Step GameScreen::CalcNetworkModeSetup2(int frameState) {
    ++_SetupFrameCount;
    if (_SetupFrameCount == NetworkSetupFrameCountGamePlayTimimg) {
        ShowPicture(true);
        _GamePhase = GamePhase::Play;
    }
    // Only the host adds the start presses, for both players at once, at count 30. Play begins at
    // count 60.
    const bool start = _SetupFrameCount == NetworkSetupFrameCountStartPressTimimg && _EmuraterProcesser.IsHost();
    return EmuraterUpdate(frameState, true, start ? MORVANE_P1_START | MORVANE_P2_START : 0, engine::DeltaTime());
}

void GameScreen::BeginSlot() {
    GetStateData(CurrentSlot()._StateSave);
    CurrentSlot()._Timer = _EmuraterProcesser.GetTimer();
}

void GameScreen::EndSlot(const Step& step) {
    CurrentSlot()._Input = step.input;
    CurrentSlot()._UpdateTime = step.updateTime;
    // After slot 9 comes slot 0, which holds the oldest frame.
    _StateSaveIdx = (_StateSaveIdx + 1) % BufferSize;
}

void GameScreen::AddRollbackFrame(std::uint32_t input1, std::uint32_t input2) {
    if (_RollBackCnt == BufferSize) {
        // The frame to go back to is gone, so the two boards can no longer agree.
        _NetworkError = true;
        return;
    }
    _AdvancedFrameParams.at(_RollBackCnt++) = {input1, input2};
}

void GameScreen::Rollback() {
    Replay(std::span(_AdvancedFrameParams).first(_RollBackCnt));
    _RollBackCnt = 0;
}

void GameScreen::Redo(int redoFrame, std::uint32_t /*newInput*/) {
    static constexpr std::array<AdvancedFrameParam, BufferSize> NoInput{};
    // Keeps the count within the array: 0 becomes 1 and 15 becomes 10.
    Replay(std::span(NoInput).first(std::clamp(redoFrame, 1, BufferSize)));
}

void GameScreen::Replay(std::span<const AdvancedFrameParam> frames) {
    // Adding BufferSize keeps the sum from going negative: at index 2, four frames back is (2 + 10
    // - 4) % 10 = 8.
    const int index = (_StateSaveIdx + BufferSize - static_cast<int>(frames.size())) % BufferSize;
    const StackSave& slot = _StateSaveStack.at(index);
    if (frames.empty() || slot._StateSave.empty()) return;

    _EmuraterProcesser.SetRedo(true);
    // State and timer must be restored before the loop, because the first Calc saves into this
    // same slot.
    SetStateData(slot._StateSave);
    _StateSaveIdx = index;
    _EmuraterProcesser.SetTimer(slot._Timer);
    for (const AdvancedFrameParam& frame : frames) {
        _Input = frame._Input1 | frame._Input2;
        Calc();
    }
    _EmuraterProcesser.SetRedo(false);
}

}  // namespace QX_Application
