#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "framework/screen_wrapper.h"
#include "gui/screen/display_data.h"

namespace QX_Framework {

/// The rules that turn a placement of the game picture into a size, and that bound it.
class GUIDisplayCalculation {
public:
    struct DisplaySize {
        float _Width = 0;
        float _Height = 0;
    };

    /// Whether one unit step of a value is allowed. `landscape` chooses the canvas, `direction` the height limit.
    using StepRule = bool (*)(bool plus, const DisplayData& data, bool displayOffScreen, bool landscape,
                              DisplayDirection direction);

    static constexpr float Width_Min = 320;
    static constexpr float Height_Min = 224;
    static constexpr float DefaultHeight = 448;
    /// Of the frame's 304 visible columns, and of all its 320.
    static constexpr float DefaultRatio = 1.3571428F;
    static constexpr float DefaultRatio_DisplayOffScreen = 1.4285715F;
    static constexpr engine::Vec2 SizeMaxLandscape{1920, 1080};
    static constexpr engine::Vec2 SizeMaxPortrait{1080, 1920};

    /// The height is held within its limits; the width follows the height before that, and has no upper limit.
    static DisplaySize GetDisplayWidthAndHeight(const DisplayData& data, bool displayOffScreen,
                                                DisplayDirection direction);
    static DisplayInfo Measure(const DisplayData& data, bool displayOffScreen, DisplayDirection direction);
    /// Touching an edge counts as inside.
    static bool IsInScreen(int x, int y, float width, float height, engine::Vec2 sizeMax);

    // The four `StepRule`s. A picture that sticks out can always move towards the centre. Growth is judged by the
    // present size, so it ends one step past the last size that fits.

    static bool SetPositionX(bool plus, const DisplayData& data, bool displayOffScreen, bool landscape,
                             DisplayDirection direction);
    static bool SetPositionY(bool plus, const DisplayData& data, bool displayOffScreen, bool landscape,
                             DisplayDirection direction);
    static bool SetSize(bool plus, const DisplayData& data, bool displayOffScreen, bool landscape,
                        DisplayDirection direction);
    static bool SetRatio(bool plus, const DisplayData& data, bool displayOffScreen, bool landscape,
                         DisplayDirection direction);

    /// The placement of a `DisplayLayout` preset, worked out from the default one; none for the custom presets.
    static std::optional<DisplayInfo> GetPreset(int id, DisplayData data, bool displayOffScreen,
                                                DisplayDirection direction);
};

}  // namespace QX_Framework
