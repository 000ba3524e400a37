/*
 * Turns a placement into a picture size, decides whether one more unit step of a value is allowed,
 * and works out presets by repeating such steps. The step rules build a `Picture`, which takes its
 * size from `GetDisplayWidthAndHeight` and tests its edges with `IsInScreen`. `GetPreset` changes
 * its own copy of the data while a rule agrees, then measures the result. No state is kept between
 * calls.
 */
#include "gui/screen/gui_display_calculation.h"

#include <algorithm>
#include <cmath>

#include "savedata/records/display_config_save_data.h"

namespace QX_Framework {
namespace {

using engine::Vec2;
using Rules = GUIDisplayCalculation;

/// A placement as the step rules see it: no wider than its canvas.
struct Picture {
    Picture(const DisplayData& data, bool displayOffScreen, bool landscape, DisplayDirection direction)
        : position(data._PositionX, data._PositionY),
          canvas(landscape ? Rules::SizeMaxLandscape : Rules::SizeMaxPortrait) {
        const auto [width, height] = Rules::GetDisplayWidthAndHeight(data, displayOffScreen, direction);
        size = {std::min(width, canvas.x), height};
    }

    bool FitsAt(engine::IVec2 at) const { return Rules::IsInScreen(at.x, at.y, size.x, size.y, canvas); }
    // Exact comparison works here because a capped size is the limit itself, not a value computed
    // near it.
    bool Fills(int axis) const { return size[axis] == canvas[axis]; }
    bool CanWiden() const { return FitsAt(position) && !Fills(0); }

    bool CanMove(int axis, bool plus) const {
        // A step away from the centre is judged from the canvas's edge at the furthest, so that it cannot overflow.
        const int reach = static_cast<int>(canvas[axis]);
        engine::IVec2 candidate = position;
        candidate[axis] = std::clamp(position[axis], -reach, reach) + (plus ? 1 : -1);
        // A picture 608 wide on the 1920 canvas may step to X 656, where its edge is at 960, but
        // not to 657. If the candidate does not fit, on either axis, only a step that ends on the
        // near side of the centre or on it passes: from -700 to -699, but not from 0 to 1.
        if (FitsAt(candidate)) return !Fills(axis);
        return plus ? candidate[axis] <= 0 : candidate[axis] >= 0;
    }

    engine::IVec2 position;
    Vec2 canvas;
    Vec2 size{0};
};

}  // namespace

Rules::DisplaySize Rules::GetDisplayWidthAndHeight(const DisplayData& data, bool displayOffScreen,
                                                   DisplayDirection direction) {
    // Size 300 and Ratio 100 in landscape give a height of 1344, cut to 1080, while the width
    // stays 1824, worked out from 1344.
    const float height = static_cast<float>(data._Size) / 100 * DefaultHeight;
    const float naturalWidth = (displayOffScreen ? DefaultRatio_DisplayOffScreen : DefaultRatio) * height;
    const float width = static_cast<float>(data._Ratio) / 100 * naturalWidth;
    const float heightLimit = (IsLandscape(direction) ? SizeMaxLandscape : SizeMaxPortrait).y;
    return {std::max(width, Width_Min), std::clamp(height, Height_Min, heightLimit)};
}

DisplayInfo Rules::Measure(const DisplayData& data, bool displayOffScreen, DisplayDirection direction) {
    const auto [width, height] = GetDisplayWidthAndHeight(data, displayOffScreen, direction);
    return {data, width, height};
}

bool Rules::IsInScreen(int x, int y, float width, float height, Vec2 sizeMax) {
    return std::abs(static_cast<float>(x)) + width / 2 <= sizeMax.x / 2 &&
           std::abs(static_cast<float>(y)) + height / 2 <= sizeMax.y / 2;
}

bool Rules::SetPositionX(bool plus, const DisplayData& data, bool displayOffScreen, bool landscape,
                         DisplayDirection direction) {
    return Picture(data, displayOffScreen, landscape, direction).CanMove(0, plus);
}

bool Rules::SetPositionY(bool plus, const DisplayData& data, bool displayOffScreen, bool landscape,
                         DisplayDirection direction) {
    return Picture(data, displayOffScreen, landscape, direction).CanMove(1, plus);
}

bool Rules::SetSize(bool plus, const DisplayData& data, bool displayOffScreen, bool landscape,
                    DisplayDirection direction) {
    const Picture picture(data, displayOffScreen, landscape, direction);
    if (plus) return picture.CanWiden() && !picture.Fills(1);
    // Either minimum ends the shrinking. At Ratio 100 with the default ratio that is Size 52: the
    // width of 316 is raised to 320 while the height is still about 233.
    return picture.size.y != Height_Min && picture.size.x != Width_Min;
}

bool Rules::SetRatio(bool plus, const DisplayData& data, bool displayOffScreen, bool landscape,
                     DisplayDirection direction) {
    const Picture picture(data, displayOffScreen, landscape, direction);
    return plus ? picture.CanWiden() : picture.size.x != Width_Min;
}

std::optional<DisplayInfo> Rules::GetPreset(int id, DisplayData data, bool displayOffScreen,
                                            DisplayDirection direction) {
    using Layout = QX_Application::DisplayLayout;
    // The canvas follows from the id, not from `direction`, so the landscape ids must all stay
    // below `ID_MiddlePortrait`.
    const bool landscape = id < Layout::ID_MiddlePortrait;
    // `data` is captured by reference, so each test sees the value that the last step left.
    const auto allows = [&](StepRule rule, int step) {
        return rule(step > 0, data, displayOffScreen, landscape, direction);
    };
    const auto stepWhileAllowed = [&](StepRule rule, int& value, int step) {
        while (allows(rule, step)) value += step;
    };

    switch (id) {
    case Layout::ID_LeftLandscape:
        stepWhileAllowed(SetPositionX, data._PositionX, -1);
        break;
    case Layout::ID_RightLandscape:
        stepWhileAllowed(SetPositionX, data._PositionX, +1);
        break;
    case Layout::ID_DotByDotLandscape:
    case Layout::ID_DotByDotPortrait:
        data._Size = data._Ratio = 100;
        break;
    case Layout::ID_FullPortrait:
        // Narrowing first lets the height grow further before the width fills the canvas. From a
        // centred 100/100 with the default ratio, the width reaches 1080 at Size 342 instead of
        // 178.
        stepWhileAllowed(SetRatio, data._Ratio, -1);
        [[fallthrough]];
    case Layout::ID_FullLandscape:
        // Size grows until one side is full, then the ratio fills the width. A centred 100/100 in
        // landscape ends at Size 242 and Ratio 131, which measures about 1927 × 1080 because the
        // result's width is not capped.
        stepWhileAllowed(SetSize, data._Size, +1);
        stepWhileAllowed(SetRatio, data._Ratio, +1);
        break;
    case Layout::ID_ScoreLandscape:
        data._Size = 200;
        data._Ratio = 100;
        // At 200 percent the height is 896, so from the centre the picture moves down to Y -92,
        // where it touches the lower edge.
        stepWhileAllowed(SetPositionY, data._PositionY, -1);
        break;
    case Layout::ID_MiddlePortrait:
        while (data._Size > 0 && !allows(SetSize, +1)) --data._Size;
        // The loop stops at a size that may still grow, and this takes that one step. A centred
        // Size 200 at Ratio 100 falls to 177 and ends at 178. If no size fits, the loop stops at 0
        // and the result is 1.
        ++data._Size;
        break;
    case Layout::ID_CustomLandscape:
    case Layout::ID_CustomPortrait:
        return std::nullopt;
    default:
        break;
    }
    return Measure(data, displayOffScreen, direction);
}

}  // namespace QX_Framework
