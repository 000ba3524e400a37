/*
 * Shows a burst where a touch ends. The effects are all built in `Awake` and reused in turn, so a
 * tap creates no nodes.
 */
#include "input/touch/tap_effect_manager.h"

#include "engine/base/run_local.h"
#include "input/model/touch_screen.h"

namespace QX_Framework {
namespace {

engine::Handle<TapEffectManager>& Current() {
    return engine::RunLocal<engine::Handle<TapEffectManager>>();
}

}  // namespace

TapEffectManager& TapEffectManager::Instance() {
    // Valid only once `Awake` has run.
    return *Current();
}

void TapEffectManager::Awake() {
    Current() = *this;
    for (auto& effect : _TapEffect) effect = _TapEffectTemplate(GetNode());
    _Camera = GetNode().Get<engine::Camera>();
}

void TapEffectManager::Update() {
    const InputWrapper& input = InputWrapper::Instance();
    // Under the lock every slot reads as ended, in every frame.
    if (!_Enable || !_Camera || input.IsLockedOut()) return;

    for (int slot = 0; slot < InputWrapper::TouchScreen::TouchMax; ++slot) {
        if (!input.GetTouchEnd(slot)) continue;
        _TapEffect[_TapCount]->PlayAt(_Camera->ScreenToWorldPoint(input.GetTouchPosition(slot)));
        // After the last effect the count returns to 0, so the burst started longest ago is
        // reused.
        _TapCount = (_TapCount + 1) % _TapEffect.size();
        // At most one burst starts per frame, for the lowest slot that ended.
        return;
    }
}

}  // namespace QX_Framework
