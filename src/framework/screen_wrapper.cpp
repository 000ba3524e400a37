/*
 * Derives the layout size from the pixel size of the screen and holds the direction and focus for
 * others to read. The screen is measured at start-up, on Calc and when the direction is set, but
 * the layout is worked out again only if the pixels have changed.
 */
#include "framework/screen_wrapper.h"

#include "engine/base/run_local.h"
#include "engine/host/host.h"

namespace QX_Framework {

ScreenWrapper& ScreenWrapper::Instance() {
    return engine::RunLocal<ScreenWrapper>();
}

void ScreenWrapper::Instantate() {
    // A fresh object also drops the old direction, focus and listener.
    ScreenWrapper& screen = Instance() = {};
    screen._Instantated = true;
    screen.UpdateDisplaySize();
}

void ScreenWrapper::SetDisplayDirection(DisplayDirection direction) {
    _DisplayDirection = direction;
    UpdateDisplaySize();
}

float ScreenWrapper::GetCanvasRotation(DisplayDirection direction) {
    switch (direction) {
    case DisplayDirection::Prtrait:
        return -90;
    case DisplayDirection::PrtraitUpsideDown:
        return -270;
    case DisplayDirection::LandScapeUpsideDown:
        return -180;
    default:
        return 0;
    }
}

void ScreenWrapper::SetFocus(bool focus) {
    _Focus = focus;
    // A copy, since the listener may remove itself.
    if (const OnFocusChange callback = _FocusChangeCallback) callback(focus);
}

void ScreenWrapper::UpdateDisplaySize() {
    const engine::Vec2 pixels = engine::GetScreenSize();
    if (pixels.x == _Width && pixels.y == _Height) return;
    _Width = pixels.x;
    _Height = pixels.y;

    constexpr float basisAspect = BasisWidth / BasisHeight;
    const float aspect = _Width / _Height;
    const bool narrow = aspect < basisAspect;
    // A screen of 2400 × 1080 is 1.25 times as wide in shape as the basis, giving 2400 × 1080
    // units. One of 1024 × 768 is narrow and gives 1920 × 1440.
    _FullScreenWidth = narrow ? BasisWidth : aspect / basisAspect * BasisWidth;
    _FullScreenHeight = narrow ? basisAspect / aspect * BasisHeight : BasisHeight;
}

}  // namespace QX_Framework
