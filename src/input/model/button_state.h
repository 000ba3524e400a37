#pragma once

#include <optional>

#include "input/input_wrapper.h"

namespace QX_Framework {

/// One button or direction. Its source sets the raw state, then `Calc` derives the edges and pulses of the frame.
class InputWrapper::ButtonState {
public:
    static constexpr float RepeatStay = 0.5F;  // seconds
    static constexpr float RepeatInterval = 0.1F;

    /// Forgets the input but keeps the rapid-fire setting.
    void Init();
    void Calc(float elapsedSeconds);

    bool IsPress() const { return _IsPress; }
    void SetPress(bool press) { _IsPress = press; }
    bool IsRelease() const { return _IsRelease; }
    bool IsRepeat() const { return _IsRepeat; }
    bool IsDown() const { return _IsDown; }
    bool IsRapid() const { return _IsRapid; }
    bool IsRapidPress() const { return _IsRapidPress; }

    engine::Vec2 Position() const { return _Position; }
    void SetPosition(engine::Vec2 position) { _Position = position; }

    /// Pulses in 60 frames, from the next press on. A speed below 2 leaves an earlier cycle running.
    int RapidSpeed() const { return _RapidSpeed; }
    void SetRapidSpeed(int speed);

private:
    enum class RapidPhase { None = -1, Start, Rapid, End };

    struct RapidInfo {
        int FrameCounter = 0;
        RapidPhase Phase = RapidPhase::None;
    };

    bool StepRepeatTimer(float elapsedSeconds);
    void StepRapid(RapidInfo& rapid);

    bool _IsPress = false;
    bool _IsRelease = false;
    bool _IsRepeat = false;
    bool _IsDown = false;
    bool _IsRapid = false;
    bool _IsRapidPress = false;
    engine::Vec2 _Position{0};
    int _RapidSpeed = 0;
    bool _IsPressPrev = false;
    float _RepeatTimer = 0;
    int _RapidInterval = 0;  // frames
    std::optional<RapidInfo> _RapidInfo;
};

}  // namespace QX_Framework
