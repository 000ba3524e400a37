#pragma once

#include <array>
#include <optional>

#include "input/input_ids.h"
#include "savedata/morvane_button.h"

namespace QX_Application {

/// Auto-rapid toggles: one press of a pad button starts a board button firing by itself, the next stops it.
///
/// Only ids that were registered before `Init` have a toggle; for any other the queries answer false, 0 or `None`.
/// An `id` is a `MorvaneButton::ID`.
class AutoRapidManager {
public:
    struct ButtonState {
        bool _Enable = false;
        int _RapidSpeed = 0;  // presses in 60 frames
        int _Interval = 0;    // frames
        float _FrameCounter = 0;
        bool _PressTrigger = false;
        bool _ReleaseTrigger = false;
        PadButton _PadButton = PadButton::None;  // the one that switched the toggle on
    };

    void SetInitParamSuppurtButton(int id, bool support);
    void Init();
    void Term() {}
    /// Once in each frame of play.
    void Calc();

    bool IsSupportButton(int id) const { return IsKnown(id) && _SupportButtons[id]; }
    bool IsEnable(PadID pad, int id) const { return GetState(pad, id)._Enable; }
    int GetRapidSpeed(PadID pad, int id) const { return GetState(pad, id)._RapidSpeed; }
    PadButton GetPadButton(PadID pad, int id) const { return GetState(pad, id)._PadButton; }
    /// Whether the toggle that is bound to that pad button fires, or has just stopped firing, in this frame.
    bool IsPressTrigger(PadID pad, int id, PadButton padButton) const;
    bool IsReleaseTrigger(PadID pad, int id, PadButton padButton) const;

    /// A speed of 0 leaves the toggle off.
    void ChangeAutoRapid(PadID pad, int id, bool enable, int rapidSpeed, PadButton padButton);
    /// Switches off the toggles of each player who is not playing.
    void SetRapidCancel(bool player1, bool player2);
    void CancelRapid(PadID pad);

private:
    static constexpr bool IsKnown(int id) { return id >= 0 && id < MorvaneButton::Num; }
    ButtonState GetState(PadID pad, int id) const;

    PerId<PadID, std::array<std::optional<ButtonState>, MorvaneButton::Num>> _ButtonStates{};
    std::array<bool, MorvaneButton::Num> _SupportButtons{};
};

}  // namespace QX_Application
