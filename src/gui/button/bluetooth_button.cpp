#include "gui/button/bluetooth_button.h"

namespace QX_Framework {

void BluetoothButton::SetSprite(bool on) {
    if (engine::Image* image = GetImage()) image->SetSprite(on ? _SpriteOn : _SpriteOff);
}

void BluetoothButton::SetPointerClickAction(std::function<void()> callback) {
    Init(0, 0);
    SetPointerClickCallback([callback = std::move(callback)](AnimationButton& button) {
        if (callback) callback();
        button.SetState(AnimState::Fix);
    });
    SetPointerEnterCallback([](AnimationButton& button) { button.SetState(AnimState::Selected); });
    SetPointerExitCallback([](AnimationButton& button) { button.SetState(AnimState::Normal); });
}

}  // namespace QX_Framework
