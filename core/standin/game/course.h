#pragma once

#include <algorithm>

/// The road: ten stages of sections of segments. Everything about it is a function of the distance `z`.
namespace standin {

constexpr int SegmentLength = 400;
constexpr int SectionSegments = 64;
constexpr int SectionLength = SectionSegments * SegmentLength;
constexpr int StageSections = 28;
constexpr int StageSegments = StageSections * SectionSegments;
constexpr int StageLength = StageSections * SectionLength;
constexpr int StageCount = 10;
constexpr int GoalZ = StageCount * StageLength;
constexpr int StartZ = 16 * SegmentLength;
constexpr int SightSegments = 150;
constexpr int SightLength = SightSegments * SegmentLength;

constexpr int RoadHalfWidth = 1000;
constexpr int VergeHalfWidth = 1280;
constexpr int LaneWidth = 640;
constexpr int HardBend = 256;
constexpr int BarrierSegment = 48;  // where in its section a barrier stands

enum class ItemKind { None, Gem, Cell, Barrier };

struct Item {
    ItemKind kind = ItemKind::None;
    int x = 0;
};

constexpr int StageAt(int z) {
    return std::clamp(z / StageLength, 0, StageCount - 1);
}

/// From -HardBend (left) to HardBend.
int BendAt(int z);
/// The sum of the bends so far, by segment.
float HeadingAt(int z);
float HeightAt(int z);
/// What lies on the road at the start of a segment.
Item ItemAt(int segment);

}  // namespace standin
