/*
 * Stores how the game picture is placed, sized, filtered and turned. Layout, offset and size have
 * an entry per display direction, and their accessors use the direction they are given, not the
 * current one, so editing one direction leaves the others alone. The resets that take a record
 * change it in place and return it, so calls can be chained. Values read from outside should pass
 * through `Repair` before use, because the setters and getters check nothing.
 */
#pragma once

#include <cstdint>

#include "framework/screen_wrapper.h"
#include "input/input_ids.h"
#include "savedata/records/settings_record.h"

namespace QX_Application {

/// The preset placements of the game picture. The values are stored.
struct DisplayLayout {
    static constexpr std::int16_t ID_MiddleLandscape = 0;
    static constexpr std::int16_t ID_LeftLandscape = 1;
    static constexpr std::int16_t ID_RightLandscape = 2;
    static constexpr std::int16_t ID_DotByDotLandscape = 3;
    static constexpr std::int16_t ID_FullLandscape = 4;
    static constexpr std::int16_t ID_CustomLandscape = 5;
    static constexpr std::int16_t ID_ScoreLandscape = 6;
    // Where a layout exists for both orientations, the portrait id is the landscape id plus 10:
    // 13, 14 and 15 pair with 3, 4 and 5. Left, right and score have no portrait twin.
    static constexpr std::int16_t ID_MiddlePortrait = 10;
    static constexpr std::int16_t ID_DotByDotPortrait = 13;
    static constexpr std::int16_t ID_FullPortrait = 14;
    static constexpr std::int16_t ID_CustomPortrait = 15;

    /// Whether the player places the picture by hand.
    static constexpr bool IsCustom(int layout) { return layout == ID_CustomLandscape || layout == ID_CustomPortrait; }
};

/// How the game picture is shown. Its placement is kept for each display direction.
struct DisplayConfigSaveData : SettingsRecord<DisplayConfigSaveData> {
    enum class FilterType { RGBNoise, ScanTail, ScanLine, CRTDark, CRT, Blur, Num };

    /// Wallpaper 0 is none.
    static constexpr int BackGroundImageNum = 4;

    // An offset from the layout's place, where negative values are valid. `Repair` sets a
    // coordinate beyond 10,000 either way to 0.
    struct DisplayPositionInfo {
        std::int32_t _X = 0;
        std::int32_t _Y = 0;

        bool operator==(const DisplayPositionInfo&) const = default;
        static bool IsMatch(const DisplayPositionInfo& a, const DisplayPositionInfo& b) { return a == b; }
        static void Copy(const DisplayPositionInfo& src, DisplayPositionInfo& dst) { dst = src; }
    };

    // A default-built size is 0 by 0, which `Repair` would reject. The record's constructor
    // replaces it with a ratio of 100 and a size of 240 or 169.
    struct DisplaySizeInfo {
        std::int32_t _Size = 0;   // percent of the base height
        std::int32_t _Ratio = 0;  // percent of the base aspect

        bool operator==(const DisplaySizeInfo&) const = default;
        static bool IsMatch(const DisplaySizeInfo& a, const DisplaySizeInfo& b) { return a == b; }
        static void Copy(const DisplaySizeInfo& src, DisplaySizeInfo& dst) { dst = src; }
    };

    bool _UseFrame = false;
    // The initial 0 is `ID_MiddleLandscape` for each direction, so the constructor has to give the
    // portrait ones their own default, 10.
    PerId<DisplayDirection, std::int16_t> _Layout{};
    PerId<DisplayDirection, DisplayPositionInfo> _PositionInfo{};
    PerId<DisplayDirection, DisplaySizeInfo> _SizeInfo{};
    // Held as a plain number so that `Repair` can check the range before it is used as a
    // `DisplayDirection`.
    std::int16_t _Direction = 0;
    std::int16_t _BackGroundImage = 0;
    // Each effect is on while its value is above 0. Of the switches, only `CRT` and `Blur` are read.
    PerId<FilterType, std::int16_t> _Filter{};
    float _FilterParamRGBNoise = 0;
    float _FilterParamScanTailSpeed = 0;
    float _FilterParamScanLineSpeed = 0;
    float _FilterParamCRTDark = 0;
    // Belongs to the filter group, so it is copied, compared and reset together with the effects.
    std::int16_t _TextureFilter = 0;
    bool _IsDisplayOffScreen = false;

    /// Starts with the default placements.
    DisplayConfigSaveData();
    // Compares the floats exactly, so a record holding a NaN is not even equal to itself.
    bool operator==(const DisplayConfigSaveData&) const = default;

    // The cast is unchecked: a number that came from storage must have been repaired first.
    DisplayDirection GetDirection() const { return static_cast<DisplayDirection>(_Direction); }
    void SetDirection(DisplayDirection direction) { _Direction = static_cast<std::int16_t>(direction); }

    std::int16_t GetLayout(DisplayDirection direction) const { return _Layout[direction]; }
    void SetLayout(DisplayDirection direction, std::int16_t layout) { _Layout[direction] = layout; }

    // Gives the stored entry itself, so writing through the reference changes this record at once.
    // The reference must not outlive the record.
    DisplayPositionInfo& GetPositionInfo(DisplayDirection direction) { return _PositionInfo[direction]; }
    const DisplayPositionInfo& GetPositionInfo(DisplayDirection direction) const { return _PositionInfo[direction]; }
    void SetPositionInfo(DisplayDirection direction, DisplayPositionInfo info) { _PositionInfo[direction] = info; }
    void SetPositionInfo(DisplayDirection direction, int x, int y) { _PositionInfo[direction] = {x, y}; }

    DisplaySizeInfo& GetSizeInfo(DisplayDirection direction) { return _SizeInfo[direction]; }
    const DisplaySizeInfo& GetSizeInfo(DisplayDirection direction) const { return _SizeInfo[direction]; }
    void SetSizeInfo(DisplayDirection direction, DisplaySizeInfo info) { _SizeInfo[direction] = info; }
    void SetSizeInfo(DisplayDirection direction, int size, int ratio) { _SizeInfo[direction] = {size, ratio}; }

    // Goes further than the constructor by also setting the texture filter to 1.
    static DisplayConfigSaveData Reset();
    /// The default layout of that direction.
    static std::int16_t ResetLayout(DisplayDirection direction);
    static DisplayConfigSaveData& ResetLayout(DisplayConfigSaveData& data);
    // Moves the picture back to offset 0, 0 in each direction, while layouts and sizes stay.
    static DisplayConfigSaveData& ResetPosition(DisplayConfigSaveData& data);
    static DisplayConfigSaveData& ResetPosition(DisplayDirection direction, DisplayConfigSaveData& data);
    static DisplayConfigSaveData& ResetSize(DisplayConfigSaveData& data);
    static DisplayConfigSaveData& ResetSize(DisplayDirection direction, DisplayConfigSaveData& data);
    static DisplayConfigSaveData& ResetFilter(DisplayConfigSaveData& data);
    static DisplayConfigSaveData& ResetDirection(DisplayConfigSaveData& data);

    // Looks at the filter group alone; records that differ in placement, frame or wallpaper can
    // still match.
    static bool IsMatchFilter(const DisplayConfigSaveData& data1, const DisplayConfigSaveData& data2);
    // The destination comes first here, but last in `CopyPosition` and `CopySize`. Both arguments
    // have the same type, so swapping two non-const records would still compile.
    static void CopyFilter(DisplayConfigSaveData& dst, const DisplayConfigSaveData& src);
    static void CopyPosition(DisplayDirection direction, const DisplayConfigSaveData& src, DisplayConfigSaveData& dst);
    static void CopySize(DisplayDirection direction, const DisplayConfigSaveData& src, DisplayConfigSaveData& dst);

    /// Gives each field that is out of range its default. Filter strengths have no upper limit.
    void Repair();
};

}  // namespace QX_Application
