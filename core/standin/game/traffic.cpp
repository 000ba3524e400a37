/*
 * Runs the rivals one frame at a time. StepTraffic clears those out of sight, drives the rest,
 * tests each against both riders, and then lets riders on the road send new ones. A slot whose
 * vehicle is `None` is free. Chance comes from the dice kept in the state, so equal states give
 * equal traffic, and moving a roll changes those that follow.
 */
#include "standin/game/traffic.h"

#include <cstdlib>

#include "standin/game/course.h"
#include "standin/game/riding.h"
#include "standin/game/settings.h"

namespace standin {
namespace {

constexpr int TruckHalfWidth = 220;
constexpr int VehicleLength = 320;
constexpr int CloseGap = 230;
constexpr int KeptBehind = 3000;
constexpr int LeastSpacing = 4000;
constexpr int PassPoints = 100;
constexpr int ClosePoints = 500;

/// Grows with the difficulty and with every stage, from 0 to 23.
int Pressure(const State& state, int z) {
    return 2 * Settings(state.memory).difficulty + StageAt(z);
}

int CruisingSpeed(const Rival& rival) {
    // Trucks cruise at 150 to 181 km/h and bikes at 175 to 206, fixed by the livery.
    return ((rival.vehicle == Vehicle::Truck ? 150 : 175) + rival.livery % 32) * SpeedUnit;
}

int PickLane(State& state) {
    const int lane = state.Roll(3) - 1;
    return lane * LaneWidth + state.Roll(241) - 120;
}

bool IsInSight(const State& state, int z, int sight) {
    return std::ranges::any_of(state.riders, [&](const Rider& rider) {
        return rider.IsSeated() && z > rider.z - KeptBehind && z < rider.z + sight;
    });
}

void SendRival(State& state, Rider& rider) {
    if (rider.z < rider.nextRivalZ) return;
    const int pressure = Pressure(state, rider.z);
    // Moved on before the checks, so a full or crowded road drops this rival instead of trying
    // again next frame. At pressure 10 the next is due 17500 to 25499 units on.
    rider.nextRivalZ = rider.z + 24000 - 650 * pressure + state.Roll(8000);

    const int z = rider.z + SightLength;
    const auto isNear = [z](const Rival& other) {
        return other.vehicle != Vehicle::None && std::abs(other.z - z) < LeastSpacing;
    };
    const auto rival = std::ranges::find(state.rivals, Vehicle::None, &Rival::vehicle);
    if (rival == state.rivals.end() || std::ranges::any_of(state.rivals, isNear)) return;
    if (IsInSight(state, z, SightLength)) return;  // it would appear from nowhere before the other player

    const int x = PickLane(state);
    const Vehicle vehicle = state.Roll(60) < 6 + pressure ? Vehicle::Truck : Vehicle::Bike;
    *rival = {.vehicle = vehicle, .z = z, .x = x, .targetX = x, .livery = state.Roll(256)};
    rival->speed = CruisingSpeed(*rival);
}

void SwerveFrom(Rival& rival, int x, int clearance) {
    // Picks the side towards the middle of the road: for a bike behind a rider at x 300, the
    // clearance is 380 and the target -80.
    if (std::abs(rival.targetX - x) < clearance) rival.targetX = x > 0 ? x - clearance : x + clearance;
}

void Drive(State& state, Rival& rival) {
    if (rival.vehicle == Vehicle::Bike && state.Roll(400) < 1 + Pressure(state, rival.z) / 6) {
        rival.targetX = PickLane(state);
    }
    const int section = rival.z / SectionLength;
    const Item barrier = ItemAt(section * SectionSegments + BarrierSegment);
    if (barrier.kind == ItemKind::Barrier) SwerveFrom(rival, barrier.x, LaneWidth);
    for (const Rider& rider : state.riders) {
        const bool catchingUp = rider.speed < rival.speed && rider.z > rival.z;
        if (rider.IsSeated() && catchingUp) SwerveFrom(rival, rider.x, Reach(rival) + CloseGap);
    }

    // At most 6 units sideways a frame, and the lean follows the step, so a new target does not
    // make a rival jump.
    const int step = Approach(rival.x, rival.targetX, 6) - rival.x;
    rival.x += step;
    rival.lean = Approach(rival.lean, 2 * step + BendAt(rival.z) * 20 / HardBend, 2);
    rival.speed = Approach(rival.speed, CruisingSpeed(rival), 16);
    rival.z += rival.speed / SpeedUnit;
}

void Bump(State& state, Rider& rider, Rival& rival) {
    // Two thirds of the rival's speed lets it pull away, while Encounter ignores a shielded rider.
    rider.speed = rival.speed * 2 / 3;
    rider.lean = rider.x < rival.x ? -FullLean : FullLean;
    rider.shieldFrames = Second;
    rider.chain = 0;
    SwerveFrom(rival, rider.x, LaneWidth);
    state.Play(Cue::Bump);
}

void Pass(State& state, Rider& rider, bool close) {
    if (!close) return rider.Earn(PassPoints);
    rider.chain = std::min(rider.chain + 1, MaxChain);
    // The third close pass in a row earns 1500, the eighth and later ones 4000.
    rider.Earn(ClosePoints * rider.chain);
    rider.Charge(FullTurbo / 5);
    if (rider.notice != Notice::Checkpoint || rider.noticeFrames == 0) {
        rider.Announce(Notice::Close, ClosePoints * rider.chain);
    }
    state.Play(Cue::Close);
}

void Encounter(State& state, Rider& rider, Rival& rival) {
    // Divided before subtracting, as the rival's own movement is, to give the units gained this
    // frame. With 40 gained, a rival now 10 behind was 30 ahead and is passed now; one 50 behind
    // was already behind, so it does not count again.
    const int closing = rider.speed / SpeedUnit - rival.speed / SpeedUnit;
    const int ahead = rival.z - rider.z;
    if (rider.seat != Seat::Riding || rider.shieldFrames > 0 || closing <= 0) return;

    const int gap = std::abs(rival.x - rider.x) - Reach(rival);
    if (gap < 0 && ahead >= 0 && ahead < VehicleLength) {
        Bump(state, rider, rival);
    } else if (ahead < 0 && ahead + closing >= 0) {
        Pass(state, rider, gap < CloseGap);
    }
}

}  // namespace

void FormGrid(State& state, int z) {
    state.rivals = {};
    for (int i = 0; i < 6; ++i) {
        const int x = i % 2 == 0 ? -LaneWidth : LaneWidth;
        // The speed starts at 0, and Drive adds 1 km/h a frame.
        state.rivals[i] = {.vehicle = Vehicle::Bike, .z = z + 1200 + i * 1500, .x = x, .targetX = x, .livery = i * 7};
    }
}

void StepTraffic(State& state) {
    for (Rival& rival : state.rivals) {
        // The margin keeps a rival just sent at SightLength, which could otherwise vanish as it
        // pulls away from a slow rider.
        if (!IsInSight(state, rival.z, SightLength + LeastSpacing)) rival = {};
        if (rival.vehicle == Vehicle::None) continue;
        Drive(state, rival);
        for (Rider& rider : state.riders) Encounter(state, rider, rival);
    }
    for (Rider& rider : state.riders) {
        if (rider.seat == Seat::Riding) SendRival(state, rider);
    }
}

int Reach(const Rival& rival) {
    return BikeHalfWidth + (rival.vehicle == Vehicle::Truck ? TruckHalfWidth : BikeHalfWidth);
}

}  // namespace standin
