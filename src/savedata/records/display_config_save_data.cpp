/*
 * Fills in, copies, compares and repairs the picture settings. Placement is handled per display
 * direction, with the whole-record resets of layout and size looping over the directions. The
 * filter fields are treated as one group, through a single list that both comparison and copying
 * use. `Repair` takes its replacements from the same defaults as the resets.
 */
#include "savedata/records/display_config_save_data.h"

#include <tuple>

namespace QX_Application {
namespace {

using Display = DisplayConfigSaveData;

// Well beyond what the editors reach, and small enough that the picture's arithmetic cannot overflow.
constexpr int MaxOffset = 10'000;
constexpr int MaxPercent = 2'000;

Display::DisplaySizeInfo DefaultSize(DisplayDirection direction) {
    return {IsLandscape(direction) ? 240 : 169, 100};
}

// The ids have gaps, so one range check is not enough: 7 to 9, 11 and 12 are rejected.
bool IsLayout(int id) {
    return (id >= DisplayLayout::ID_MiddleLandscape && id <= DisplayLayout::ID_ScoreLandscape) ||
           id == DisplayLayout::ID_MiddlePortrait ||
           (id >= DisplayLayout::ID_DotByDotPortrait && id <= DisplayLayout::ID_CustomPortrait);
}

// Ties references instead of values, so the same list can be compared or assigned through, for
// const and non-const records. A filter field left out here would be neither compared nor copied.
auto FilterFields(auto& data) {
    return std::tie(data._Filter, data._FilterParamRGBNoise, data._FilterParamScanTailSpeed,
                    data._FilterParamScanLineSpeed, data._FilterParamCRTDark, data._TextureFilter);
}

}  // namespace

// Without this, sizes would start at 0 percent. The texture filter still starts at 0, and it takes
// `Reset` to make it 1.
Display::DisplayConfigSaveData() {
    ResetLayout(*this);
    ResetSize(*this);
}

Display Display::Reset() {
    Display data;
    return ResetFilter(data);
}

std::int16_t Display::ResetLayout(DisplayDirection direction) {
    return IsLandscape(direction) ? DisplayLayout::ID_MiddleLandscape : DisplayLayout::ID_MiddlePortrait;
}

Display& Display::ResetLayout(Display& data) {
    for (const DisplayDirection direction : AllIds<DisplayDirection>) data.SetLayout(direction, ResetLayout(direction));
    return data;
}

Display& Display::ResetPosition(Display& data) {
    data._PositionInfo = {};
    return data;
}

Display& Display::ResetPosition(DisplayDirection direction, Display& data) {
    data.SetPositionInfo(direction, 0, 0);
    return data;
}

Display& Display::ResetSize(Display& data) {
    for (const DisplayDirection direction : AllIds<DisplayDirection>) ResetSize(direction, data);
    return data;
}

Display& Display::ResetSize(DisplayDirection direction, Display& data) {
    data.SetSizeInfo(direction, DefaultSize(direction));
    return data;
}

Display& Display::ResetFilter(Display& data) {
    // The `{}` is a newly constructed record whose filter fields are all 0, so this turns the
    // effects off. It clears `_TextureFilter` too, which is why that is set to 1 afterwards.
    CopyFilter(data, {});
    data._TextureFilter = 1;
    return data;
}

Display& Display::ResetDirection(Display& data) {
    data.SetDirection(DisplayDirection::LandScape);
    return data;
}

bool Display::IsMatchFilter(const Display& data1, const Display& data2) {
    return FilterFields(data1) == FilterFields(data2);
}

void Display::CopyFilter(Display& dst, const Display& src) {
    FilterFields(dst) = FilterFields(src);
}

void Display::CopyPosition(DisplayDirection direction, const Display& src, Display& dst) {
    dst.SetPositionInfo(direction, src.GetPositionInfo(direction));
}

void Display::CopySize(DisplayDirection direction, const Display& src, Display& dst) {
    dst.SetSizeInfo(direction, src.GetSizeInfo(direction));
}

void Display::Repair() {
    const Display defaults = Reset();
    KeepWithin(_Direction, 0, static_cast<int>(DisplayDirection::Num) - 1, defaults._Direction);
    KeepWithin(_BackGroundImage, 0, BackGroundImageNum - 1, defaults._BackGroundImage);
    for (const DisplayDirection direction : AllIds<DisplayDirection>) {
        if (!IsLayout(_Layout[direction])) _Layout[direction] = ResetLayout(direction);
        KeepWithin(_PositionInfo[direction]._X, -MaxOffset, MaxOffset, 0);
        KeepWithin(_PositionInfo[direction]._Y, -MaxOffset, MaxOffset, 0);
        // The lower limit is 1, so a zero or negative size is replaced: a stored 0 becomes 240 for
        // a landscape direction and 169 otherwise.
        KeepWithin(_SizeInfo[direction]._Size, 1, MaxPercent, DefaultSize(direction)._Size);
        KeepWithin(_SizeInfo[direction]._Ratio, 1, MaxPercent, DefaultSize(direction)._Ratio);
    }
}

}  // namespace QX_Application
