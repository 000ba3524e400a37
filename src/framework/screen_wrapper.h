#pragma once

#include <functional>
#include <utility>

namespace QX_Framework {

/// Which way up the player holds the screen. It is a setting of the application, not of the device: screens turn
/// themselves for it.
enum class DisplayDirection { LandScape, Prtrait, PrtraitUpsideDown, LandScapeUpsideDown, Num };

constexpr bool IsLandscape(DisplayDirection direction) {
    return direction == DisplayDirection::LandScape || direction == DisplayDirection::LandScapeUpsideDown;
}

/// The size of the screen in layout units, the display direction and the application's focus.
class ScreenWrapper {
public:
    using DisplayDirection = QX_Framework::DisplayDirection;
    using OnFocusChange = std::function<void(bool focus)>;

    /// Starts afresh and measures the screen.
    static void Instantate();
    static bool IsInstantated() { return Instance()._Instantated; }
    static ScreenWrapper& Instance();

    void Calc() { UpdateDisplaySize(); }
    void Terminate() {}

    /// 1920 × 1080, grown on one side to the screen's shape. The display direction does not swap the sides.
    float FullScreenWidth() const { return _FullScreenWidth; }
    float FullScreenHeight() const { return _FullScreenHeight; }

    void SetDisplayDirection(DisplayDirection direction);
    DisplayDirection GetDisplayDirection() const { return _DisplayDirection; }

    /// The degrees by which a screen turns its root to stand upright.
    float GetCanvasRotation() const { return GetCanvasRotation(_DisplayDirection); }
    static float GetCanvasRotation(DisplayDirection direction);

    bool Focus() const { return _Focus; }
    void SetFocus(bool focus);
    /// There is one listener at most; an empty callback removes it.
    void SetFocusChangeCallback(OnFocusChange callback) { _FocusChangeCallback = std::move(callback); }

private:
    static constexpr float BasisWidth = 1920;
    static constexpr float BasisHeight = 1080;

    void UpdateDisplaySize();

    bool _Instantated = false;
    float _Width = 0;  // pixels
    float _Height = 0;
    float _FullScreenWidth = BasisWidth;
    float _FullScreenHeight = BasisHeight;
    DisplayDirection _DisplayDirection = DisplayDirection::LandScape;
    bool _Focus = false;
    OnFocusChange _FocusChangeCallback;
};

inline DisplayDirection CurrentDirection() {
    return ScreenWrapper::Instance().GetDisplayDirection();
}

}  // namespace QX_Framework
