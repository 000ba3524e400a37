#pragma once

#include <array>
#include <utility>

#include "engine/ui/canvas.h"
#include "input/touch/tap_effect.h"

namespace QX_Framework {

/// Plays an effect where a touch ends, at most one in a frame. It is quiet without a camera and while input is locked.
class TapEffectManager : public engine::Component {
public:
    explicit TapEffectManager(engine::Template<TapEffect> tapEffectTemplate)
        : _TapEffectTemplate(std::move(tapEffectTemplate)) {}

    /// The one that the application's entry made at start-up.
    static TapEffectManager& Instance();

    void SetEnable(bool enable) { _Enable = enable; }
    bool IsEnable() const { return _Enable; }
    void SetCamera(engine::Handle<engine::Camera> camera) { _Camera = std::move(camera); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Template<TapEffect> _TapEffectTemplate;
    std::array<engine::Handle<TapEffect>, 5> _TapEffect;
    std::size_t _TapCount = 0;
    bool _Enable = true;
    engine::Handle<engine::Camera> _Camera;
};

}  // namespace QX_Framework
