#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace QX_Framework {

/// An image with a Japanese and an English picture. Its owner puts the right one in.
class LocalizeImage : public engine::Component {
public:
    struct Parts {
        engine::Image& targetImage;
        engine::Sprite spriteJapanese;
        engine::Sprite spriteEnglish;
    };

    explicit LocalizeImage(Parts parts)
        : _TargetImage(parts.targetImage),
          _SpriteJapanese(std::move(parts.spriteJapanese)),
          _SpriteEnglish(std::move(parts.spriteEnglish)) {}

    engine::Image& TargetImage() const { return *_TargetImage; }
    const engine::Sprite& SpriteJapanese() const { return _SpriteJapanese; }
    const engine::Sprite& SpriteEnglish() const { return _SpriteEnglish; }

private:
    engine::Handle<engine::Image> _TargetImage;
    engine::Sprite _SpriteJapanese;
    engine::Sprite _SpriteEnglish;
};

}  // namespace QX_Framework
