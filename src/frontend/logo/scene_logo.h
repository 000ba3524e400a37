#pragma once

#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "flow/scene_entry.h"

namespace QX_Application {

/// What `FlowLogo` needs of its scene.
struct SceneLogo : SceneEntry {
    struct Logo {
        engine::Sprite sprite;
        engine::Color bgColor;
    };

    struct Parts {
        engine::Node& rootCanvas;
        engine::Image& bgImage;
        engine::Image& logoImage;
        /// In showing order; at least one.
        std::vector<Logo> logos;
        /// Loads the fonts while there is time for it.
        engine::Template<engine::Node> textInitializeTemplate;
    };

    explicit SceneLogo(Parts sceneParts) : SceneEntry(FlowID::Logo), parts(std::move(sceneParts)) {}

    const Parts parts;
};

}  // namespace QX_Application
