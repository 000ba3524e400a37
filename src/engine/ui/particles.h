#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A burst of sprites that fly outward from the node's pivot, slow down and fade.
class Particles : public Graphic {
public:
    struct Burst {
        Sprite sprite;
        int count = 8;
        float seconds = 0.4F;
        /// Each particle ends between these two distances from the pivot.
        float nearest = 0;
        float farthest = 0;
        float startSize = 16;
        float endSize = 0;
    };

    explicit Particles(Burst burst) : _Burst(std::move(burst)), _Time(_Burst.seconds) {}

    /// Starts from time 0, also when it is playing.
    void Play();
    bool IsPlaying() const { return _Time < _Burst.seconds; }

protected:
    void Animate() override;
    void AddQuads(DrawList& list, Quad quad) override;

private:
    Burst _Burst;
    float _Time;
    std::vector<Vec2> _Ends;
};

}  // namespace engine
