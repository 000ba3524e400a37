/*
 * Play draws the end points at random, and AddQuads places every sprite between the pivot and its
 * own by the single clock _Time.
 */
#include "engine/ui/particles.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace engine {

void Particles::Play() {
    _Time = 0;
    _Ends.clear();
    const float turn = RandomFloat(0, 360);
    for (int i = 0; i < _Burst.count; ++i) {
        // A count of 8 spaces the particles 45 degrees apart, from a random first angle.
        const float degrees = turn + 360.0F * i / _Burst.count;
        _Ends.push_back(Rotated({RandomFloat(_Burst.nearest, _Burst.farthest), 0}, degrees));
    }
}

void Particles::Animate() {
    Graphic::Animate();
    if (IsPlaying()) _Time += DeltaTime();
}

void Particles::AddQuads(DrawList& list, Quad quad) {
    if (!IsPlaying()) return;
    // While playing, _Time is below the duration, so this neither divides by 0 nor reaches 1.
    const float age = _Time / _Burst.seconds;
    const float flown = Eased(Ease::Out, age);
    const Vec2 half(std::lerp(_Burst.startSize, _Burst.endSize, flown) / 2);
    quad.texture = _Burst.sprite.get();
    quad.color.a *= 1 - age;
    for (const Vec2 end : _Ends) {
        quad.rect = {end * flown - half, end * flown + half};
        AddQuad(list, quad);
    }
}

}  // namespace engine
