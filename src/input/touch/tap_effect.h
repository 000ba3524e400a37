#pragma once

#include <utility>
#include <vector>

#include "engine/ui/particles.h"

namespace QX_Framework {

/// The burst that marks one tap. Its node is put where the finger lifted.
class TapEffect : public engine::Component {
public:
    explicit TapEffect(std::vector<engine::Handle<engine::Particles>> particles) : _Particles(std::move(particles)) {}

    /// Starts afresh, also while it is playing.
    void PlayAt(engine::Vec2 worldPosition) {
        GetNode().SetWorldPosition(worldPosition);
        for (const auto& particles : _Particles) particles->Play();
    }

private:
    std::vector<engine::Handle<engine::Particles>> _Particles;
};

}  // namespace QX_Framework
