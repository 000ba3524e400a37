#pragma once

#include <memory>

#include "input/model/controller.h"
#include "input/model/touch_screen.h"

namespace QX_Framework {

/// The base of every set of pads with its touch screen. A derived `Init` fills the slots; what it leaves empty reads
/// as untouched.
class InputWrapper::ControllerManager {
public:
    virtual ~ControllerManager() = default;

    virtual void Init() {}
    virtual void Term();
    virtual void Calc();

    const ButtonState& GetButton(PadID id, PadButton btn) const;
    const ButtonState& GetDirection(PadID id, PadAxis axis) const;
    const TouchState& GetTouch(int index) const;
    int CountTouches(TouchPhase phase) const;
    bool IsConnectedPad(PadID id) const;
    void SetRapidSpeed(PadID id, PadButton btn, int speed);

protected:
    template <class Pad>
    void CreatePads() {
        for (const PadID id : AllIds<PadID>) {
            _Controllers[id] = std::make_unique<Pad>();
            _Controllers[id]->Init(static_cast<int>(id));
        }
    }

    template <class Screen>
    void CreateTouchScreen() {
        _TouchScreen = std::make_unique<Screen>();
        _TouchScreen->Init();
    }

    PerId<PadID, std::unique_ptr<Controller>> _Controllers{};

private:
    std::unique_ptr<TouchScreen> _TouchScreen;
};

}  // namespace QX_Framework
