/*
 * Moves one bike by one frame and settles what it runs into. Ride counts down the timers,
 * overrules the controls where needed, then applies turbo, speed, steering and distance in that
 * order, as each uses the result of the one before. Entering a new segment pays points and may
 * bring an item, a checkpoint or the goal. Mount must set up the rider first.
 */
#include "standin/game/riding.h"

#include <cstdlib>

#include "standin/game/course.h"
#include "standin/game/settings.h"

namespace standin {
namespace {

constexpr int OffRoadSpeed = 130 * SpeedUnit;
constexpr int CrashSpeed = 90 * SpeedUnit;
constexpr int TurboDrain = 5;
constexpr int TurboToIgnite = FullTurbo / 8;
constexpr int PrizeReach = 240;

constexpr int SegmentPoints = 10;
constexpr int GemPoints = 200;
constexpr int CheckpointPoints = 5000;
constexpr int GoalPoints = 50000;
constexpr int PointsPerSecondLeft = 1000;
constexpr int MostSecondsPaid = 99;

void BurnTurbo(State& state, Rider& rider) {
    const bool burning = rider.boostFrames > 0;
    const bool wanted = rider.Holds(MORVANE_P1_BUTTONC) && !rider.Holds(MORVANE_P1_BUTTONB);
    CountDown(rider.boostFrames);
    // Lighting takes an eighth of a tank but staying lit only one frame's drain, so a nearly empty
    // tank does not flicker on and off.
    if (!wanted || rider.turbo < (burning ? TurboDrain : TurboToIgnite)) return;
    if (!burning) state.Play(Cue::Turbo);
    rider.turbo -= TurboDrain;
    // The flame outlasts the button a little, so that rapid fire gives one steady burn.
    rider.boostFrames = 4;
}

int Acceleration(const Rider& rider) {
    // The order sets the priority: the brake beats everything, and rough ground beats the turbo
    // above OffRoadSpeed.
    if (rider.Holds(MORVANE_P1_BUTTONB)) return -56;
    if (IsOffRoad(rider) && rider.speed > OffRoadSpeed) return -44;
    if (rider.boostFrames > 0) return std::min(36, TurboSpeed - rider.speed);
    if (!rider.Holds(MORVANE_P1_BUTTONA)) return -12;
    if (rider.speed > TopSpeed) return -8;
    // The push shrinks from 34 at rest to 21 at half of TopSpeed. The second term makes the speed
    // land on TopSpeed without passing it.
    return std::min(34 - rider.speed * 26 / TopSpeed, TopSpeed - rider.speed);
}

void Steer(Rider& rider) {
    const int direction = rider.Holds(MORVANE_P1_RIGHT) - rider.Holds(MORVANE_P1_LEFT);
    rider.lean = Approach(rider.lean, direction * FullLean, 4);
    const int speed = rider.speed / SpeedUnit;
    const int steering = rider.lean * std::min(speed, 120) / 124;
    // Drift pushes outwards with the square of the speed: in a hard bend it is 2 a frame at speed
    // 80 and 8 at 160.
    const int drift = BendAt(rider.z) * speed * speed / (HardBend * 3200);
    rider.x = std::clamp(rider.x + steering - drift, -VergeHalfWidth, VergeHalfWidth);
}

void Crash(State& state, Rider& rider) {
    rider.speed = std::min(rider.speed, CrashSpeed);
    rider.crashFrames = CrashFrames;
    // The shield outlasts the crash by a second, so the rider has control again before another
    // barrier can count.
    rider.shieldFrames = CrashFrames + Second;
    rider.chain = 0;
    state.Play(Cue::Crash);
}

void Meet(State& state, Rider& rider, Item item) {
    const int gap = std::abs(rider.x - item.x);
    if (item.kind == ItemKind::Barrier) {
        if (gap < BarrierHalfWidth + BikeHalfWidth && rider.shieldFrames == 0) Crash(state, rider);
    } else if (item.kind != ItemKind::None && gap < PrizeReach) {
        rider.Earn(GemPoints);
        rider.Charge(item.kind == ItemKind::Cell ? FullTurbo / 2 : FullTurbo / 60);
        rider.gemFrames = 12;
        state.Play(Cue::Gem);
    }
}

void PassCheckpoint(State& state, Rider& rider) {
    const int seconds = 36 - 2 * Settings(state.memory).difficulty;
    rider.clock = std::min(rider.clock + seconds * Second, MaxClock);
    rider.Earn(CheckpointPoints);
    // Announces the full bonus even when MaxClock cut it short.
    rider.Announce(Notice::Checkpoint, seconds);
    state.Play(Cue::Checkpoint);
}

void ReachGoal(State& state, Rider& rider) {
    // With 12 seconds left this passes 50000 + 12000 to Earn.
    rider.Earn(GoalPoints + std::min(rider.clock / Second, MostSecondsPaid) * PointsPerSecondLeft);
    rider.Become(Seat::Goal);
    state.Play(Cue::Goal);
}

void EnterSegment(State& state, Rider& rider, int segment) {
    rider.Earn(rider.boostFrames > 0 ? 2 * SegmentPoints : SegmentPoints);
    Meet(state, rider, ItemAt(segment));
    // The goal line is also a multiple of StageSegments, so it has to be tested before the
    // checkpoint.
    if (rider.z >= GoalZ) {
        ReachGoal(state, rider);
    } else if (segment % StageSegments == 0) {
        PassCheckpoint(state, rider);
    }
}

}  // namespace

void Mount(Rider& rider, int z, int x, int clock) {
    // Fields not named here return to their defaults, so score and speed start afresh. Callers set
    // a rolling start afterwards.
    rider = {.seat = Seat::Riding, .clock = clock, .z = z, .x = x, .turbo = FullTurbo / 2, .nextRivalZ = z};
}

void Ride(State& state, Rider& rider) {
    for (int* frames : {&rider.crashFrames, &rider.shieldFrames, &rider.gemFrames, &rider.noticeFrames}) {
        CountDown(*frames);
    }
    if (rider.crashFrames > 0) rider.controls = 0;
    // A rider whose game is over, or who is deciding to continue, brakes to a halt whatever is
    // pressed.
    if (rider.seat != Seat::Riding) rider.controls = MORVANE_P1_BUTTONB;

    BurnTurbo(state, rider);
    rider.speed = std::max(rider.speed + Acceleration(rider), 0);
    Steer(rider);

    static_assert(TurboSpeed / SpeedUnit < SegmentLength, "a frame enters one segment at most");
    const int before = rider.z / SegmentLength;
    rider.z += rider.speed / SpeedUnit;
    const int segment = rider.z / SegmentLength;
    // Riders who are out of play still roll, but they earn and meet nothing.
    if (segment != before && rider.seat == Seat::Riding) EnterSegment(state, rider, segment);
}

bool IsOffRoad(const Rider& rider) {
    return std::abs(rider.x) > RoadHalfWidth + BikeHalfWidth;
}

}  // namespace standin
