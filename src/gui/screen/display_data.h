#pragma once

namespace QX_Framework {

/// One placement of the game picture on the 1920 × 1080 canvas, or on the 1080 × 1920 one in portrait.
struct DisplayData {
    int _PositionX = 0;  // from the canvas's centre to the picture's, to the right
    int _PositionY = 0;  // upwards
    int _Size = 0;       // the height, in percent of 448
    int _Ratio = 0;      // the width, in percent of the natural width for that height

    bool operator==(const DisplayData&) const = default;
};

/// A placement together with the size that it gives.
struct DisplayInfo {
    DisplayData _Data;
    float _Width = 0;
    float _Height = 0;
};

}  // namespace QX_Framework
