#pragma once

#include <optional>

#include "standin/game/course.h"
#include "standin/game/state.h"
#include "standin/video/scenery.h"

namespace standin {

/// The road as the camera behind one rider sees it.
class Road {
public:
    /// Where something that stands on the road is drawn. `canvas` ends at the crest of any hill before it.
    struct Spot {
        Canvas canvas;
        Placement placement;
    };

    Road(Canvas canvas, const Rider& rider);

    float Zoom() const { return _Zoom; }
    int Horizon() const { return _Horizon; }
    int FirstSegment() const { return _FirstSegment; }

    /// Fills everything under the horizon, and the hills that rise over it.
    void DrawSurface() const;
    /// Nothing if the place is out of sight.
    std::optional<Spot> Locate(int z, int x) const;

private:
    /// The near edge of a segment.
    struct Edge {
        float x;  // of the middle of the road, on the screen
        float y;
        float scale;  // pixels to a unit of road
        int clip;     // the first row that nearer road covers
    };

    void DrawSegment(int index) const;
    static int HazeShare(int index);

    Canvas _Canvas;
    Palette _Palette;
    Color _Haze;
    float _Zoom;
    int _Horizon;
    int _FirstSegment;
    std::array<Edge, SightSegments + 1> _Edges;
};

}  // namespace standin
