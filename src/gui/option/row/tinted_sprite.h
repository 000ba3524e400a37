#pragma once

#include "engine/ui/image.h"

namespace QX_Framework {

/// A picture of one state of a widget. The pictures themselves are white.
struct TintedSprite {
    engine::Sprite sprite;
    engine::Color color;

    void ShowIn(engine::Image& image) const {
        image.SetSprite(sprite);
        image.SetColor(color);
    }
};

}  // namespace QX_Framework
