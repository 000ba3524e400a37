#pragma once

#include <utility>

#include "engine/scene/node.h"
#include "input/input_ids.h"

namespace QX_Framework {

/// The templates of the on-screen pad, by type. Each builds a node with a `VirtualButton` one level below it.
class VirtualPadList : public engine::Component {
public:
    /// The packaged resource that builds the list on a node of its own.
    static constexpr const char* ResourceName = "VirtualPadList";

    struct VirtualPad {
        engine::Template<engine::Node> horizontal;
        engine::Template<engine::Node> vertical;
    };

    struct Parts {
        VirtualPad gamePad;
        VirtualPad arcade;
        VirtualPad morvane;
    };

    explicit VirtualPadList(Parts parts) : _Parts(std::move(parts)) {}

    const VirtualPad& Get(VirtualPadType type) const {
        if (type == VirtualPadType::Arcade) return _Parts.arcade;
        return type == VirtualPadType::Morvane ? _Parts.morvane : _Parts.gamePad;
    }

private:
    Parts _Parts;
};

}  // namespace QX_Framework
