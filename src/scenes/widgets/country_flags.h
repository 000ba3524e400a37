#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/namespaces.h"
#include "gui/widgets/country_manager.h"

namespace QX_Application::scenes {

/// The country table with our flags.
CountryManager& CountryFlags(engine::Node& parent);

struct FlagAndCode {
    /// Of the two together.
    static constexpr float Width = 152;

    engine::Image& flag;
    engine::Text& code;
};

/// A flag, as a new child at the node's left edge.
engine::Image& AddFlag(engine::Node& node);
/// The same, followed by the country's code.
FlagAndCode AddFlagAndCode(engine::Node& node, const engine::TextStyle& style);

}  // namespace QX_Application::scenes
