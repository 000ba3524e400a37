#pragma once

#include <functional>
#include <utility>

#include "gui/button/animation_button.h"

namespace QX_Framework {

/// The switch for physical controllers, with an on and an off picture. It has no controller and steps itself.
class BluetoothButton : public AnimationButton {
public:
    BluetoothButton(Parts parts, engine::Sprite spriteOn, engine::Sprite spriteOff)
        : AnimationButton(std::move(parts)), _SpriteOn(std::move(spriteOn)), _SpriteOff(std::move(spriteOff)) {}

    void SetSprite(bool on);
    void SetPointerClickAction(std::function<void()> callback);

protected:
    void Update() override { Calc(); }

private:
    engine::Sprite _SpriteOn;
    engine::Sprite _SpriteOff;
};

}  // namespace QX_Framework
