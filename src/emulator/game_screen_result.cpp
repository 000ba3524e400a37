/*
 * Decides after a played step whether the game is over and with what score. ChangeGameState
 * fetches the core's status, clears the previous answer and asks either CheckNetworkGameOver or
 * CheckGameOver, so the result fields describe the latest check alone. In Tarvosk mode
 * TarvoskUpdate first runs the countdown and passes on whether it has reached 0.
 */
#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "emulator/game_screen.h"
#include "emulator/morvane_emulator.h"
#include "framework/log/debug_log_wrapper.h"

namespace QX_Application {
namespace {

/// These lines repeat in every frame after a game's end, so they are put together without allocating.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    DebugLogWapper::Log({line.data(), line.size()});
}

// A player on the continue screen still counts as in the game, so the result waits until that
// status ends too.
bool IsInGame(int status) {
    return status == MORVANE_STATUS_PLAYING || status == MORVANE_STATUS_CONTINUE;
}

}  // namespace

bool GameScreen::IsTarvoskTimerCountEnable() const {
    return _TarvoskTimerStart || MorvaneEmurater::MORVANE_TarvoskTimerActivate() != 0;
}

void GameScreen::TarvoskUpdate(float deltaTime) {
    // Once the core has started the timer it keeps running, even if the core later answers 0.
    // ResetInternal clears it.
    _TarvoskTimerStart = IsTarvoskTimerCountEnable();
    // Stops at 0: with 0.01 left, a frame of 0.016 gives 0 and the time is up.
    if (_TarvoskTimerStart) _TarvoskTimer = std::max(_TarvoskTimer - deltaTime, 0.0F);
    ChangeGameState(_TarvoskTimer <= 0);
}

void GameScreen::ChangeGameState(bool timeUp) {
    MorvaneEmurater::MORVANE_GetStatus(_GameStatusBuffer);
    _IsGameOver = GameOverState::None;
    _HiScore = false;
    _GameScore = 0;
    if (IsNetwork()) {
        _IsGameOver = CheckNetworkGameOver();
    } else {
        CheckGameOver(timeUp);
    }
}

void GameScreen::CheckGameOver(bool timeUp) {
    // The core's own ending is tested first, so it is the one logged when time runs out in the
    // same frame. Both give MySelf.
    if (MorvaneEmurater::MORVANE_IsGameFinished() == 1) {
        Log("--->ChangeGameState::GameOver:MorvaneEmurater.MORVANE_IsGameFinished() == 1");
    } else if (timeUp) {
        Log("--->ChangeGameState::TimeUp");
    } else {
        return;
    }

    _IsGameOver = GameOverState::MySelf;
    if (MorvaneEmurater::MORVANE_IsRecordHiScore() == 0) return;
    _GameScore = ConvertEmuraterScore(MorvaneEmurater::MORVANE_GetHiScore(), _GameMode);
    // A record that converts to 0 is not reported as a high score.
    _HiScore = !IsInvalidScore(_GameScore);
}

GameScreen::GameOverState GameScreen::CheckNetworkGameOver() const {
    if (_NetworkError) return GameOverState::Error;
    const bool mine = IsInGame(GetPlayerStatus(_CurrentPlayer));
    // If both players drop out in the same frame, mine is false and the answer is MySelf, not
    // Partner.
    if (mine && IsInGame(GetPlayerStatus(1 - _CurrentPlayer))) return GameOverState::None;

    Log("--->ChangeGameState{}::GameStatus:{}:{}", mine ? 2 : 1, GetPlayerStatus(0), GetPlayerStatus(1));
    return mine ? GameOverState::Partner : GameOverState::MySelf;
}

int GameScreen::GetPlayerStatus(int player) const {
    // Any other index would read outside the status array.
    return player == 0 || player == 1 ? _GameStatusBuffer.status[player] : MORVANE_STATUS_UNKNOWN;
}

bool GameScreen::IsScoreOderDescending(int gameMode) {
    // All three constants are true, so each mode currently sorts in descending order.
    if (gameMode == EmuraterDefine::GameModeHiScore) return RankScoreOderDescendingHiScore;
    if (gameMode == EmuraterDefine::GameModeTarvosk) return RankScoreOderDescendingTarvosk;
    return RankScoreOderDescendingOriginal;
}

std::int64_t GameScreen::ConvertEmuraterScore(std::uint32_t emuraterScore, int gameMode) {
    std::uint32_t score = emuraterScore;
    if (EnableUniqueConvertScore) score = UniqueConvertScore(score, gameMode);
    // With the constants as they stand, this conversion from BCD is the only change made to the
    // score.
    if (EnableConvertScore) score = EmuraterProcesser::ConvertBCDToDecimalFormat(score);
    Log("Score1:{}->{}", emuraterScore, score);
    return score;
}

}  // namespace QX_Application
