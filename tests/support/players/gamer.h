#pragma once

#include <cstdint>

#include "emulator/game_screen.h"
#include "input/input_ids.h"
#include "support/players/player.h"

namespace test {

/// The game modes, with the values of `EmuraterDefine`.
enum class Mode { Original, Overseas, HiScore, Tarvosk, Network };

/// The game is shown and running, with no menu or dialog over it. Throws when the play flow has no game screen.
bool IsGamePlaying();

/// A player who knows the game.
class Gamer : public Player {
public:
    /// The joystick that `SetUpController` gives a player: 1 for player 1, 2 for player 2.
    static constexpr int JoystickOf(int player) { return player; }
    /// The buttons of such a controller. Its left stick is axes 1 (right) and 2 (up), its direction pad 3 and 4.
    enum Button { A, B, C, D, Credit, Start, Option };

    using Player::Player;

    /// Starts the application straight into a game, from that state-save slot if one is given, and waits until the game
    /// takes input.
    void StartGame(Mode mode, int stateSave = QX_Application::PlayerStatus::NoStateSave);
    /// After a start, a restart or a reset.
    void WaitForGame();
    QX_Application::GameScreen& Screen() const;
    bool IsPlaying() const { return IsGamePlaying(); }

    /// Presses Back and waits for the pause menu.
    void OpenMenu();
    /// Presses Back in the top menu and waits for the game.
    void CloseMenu();

    // The on-screen pad, by the names of its controls: "A" to "D", "L1" (credit), "R1" (start), "Pause", "Stick".

    void TapPad(std::string_view control);
    /// Takes one frame; `FingerUp` lets go.
    void HoldPad(int finger, std::string_view control);

    /// Plugs in a controller and stores it as that player's (1 or 2). Before the application starts.
    void SetUpController(int player = 1);
    static engine::KeyCode KeyOf(Button button, int player = 1) {
        return engine::JoystickButton(JoystickOf(player), button);
    }
    /// On player 1's controller.
    void Push(Button button) { Press(KeyOf(button)); }
    void Push(QX_Framework::PadAxis direction);

protected:
    static constexpr int DpadX = 3;
    static constexpr int DpadY = 4;
};

}  // namespace test
