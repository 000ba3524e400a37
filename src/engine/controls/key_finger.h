#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/devices/key_code.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets keys touch its node as a finger would, whenever a finger at the node's centre would hit it.
class KeyFinger : public Component {
public:
    /// The finger lands on the centre, then moves `reach` local units the way the keys point.
    struct Steering {
        KeyCode up;
        KeyCode down;
        KeyCode left;
        KeyCode right;
        float reach;
    };

    /// The finger rests on the centre while any of the keys is held.
    explicit KeyFinger(std::vector<KeyCode> keys) : _Keys(std::move(keys)) {}
    explicit KeyFinger(const Steering& steering);

protected:
    void FeedInput() override;

private:
    bool CanBeHit() const;
    Vec2 Direction() const;
    Vec2 PointAt(Vec2 direction) const;
    void Land();

    std::vector<KeyCode> _Keys;
    std::optional<Steering> _Steering;
    std::optional<int> _FingerId;
    /// Where the keys pointed when the finger landed, until it has moved there.
    std::optional<Vec2> _FirstDirection;
};

}  // namespace engine
