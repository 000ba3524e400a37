#pragma once

#include <string_view>
#include <utility>

#include "engine/ui/text.h"

namespace QX_Framework {

/// A plain log for a developer to place in a scene: the lines of each frame become one block of text.
class DebugLogObject : public engine::Component {
public:
    struct Parts {
        engine::Node& content;
        engine::Template<engine::Text> textObj;
    };

    explicit DebugLogObject(Parts parts) : _Parts(std::move(parts)) {}

    static void Add(std::string_view text);

protected:
    void Update() override;

private:
    Parts _Parts;
};

}  // namespace QX_Framework
