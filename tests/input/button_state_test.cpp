/*
 * Drives a button state frame by frame and checks in which frames each of its flags is set.
 * FramesWith presses from frame 0 and lets go after the given hold, so the expected numbers count
 * frames from the press.
 */
#include "input/model/button_state.h"

#include <gmock/gmock.h>

namespace QX_Framework {
namespace {

using State = InputWrapper::ButtonState;
using testing::ElementsAre;
using testing::IsEmpty;

/// The frames in which `flag` is set while the button is held for that long and then left alone for ten.
std::vector<int> FramesWith(bool (State::*flag)() const, State state, int heldFrames, float frameTime = 1.0F / 60) {
    // The state is a copy, so calls within one test do not affect each other.
    std::vector<int> frames;
    for (int frame = 0; frame < heldFrames + 10; ++frame) {
        state.SetPress(frame < heldFrames);
        state.Calc(frameTime);
        if ((state.*flag)()) frames.push_back(frame);
    }
    return frames;
}

TEST(ButtonState, ReportsEachEdgeOnce) {
    EXPECT_THAT(FramesWith(&State::IsDown, {}, 3), ElementsAre(0));
    EXPECT_THAT(FramesWith(&State::IsRelease, {}, 3), ElementsAre(3));
    EXPECT_THAT(FramesWith(&State::IsRelease, {}, 1), ElementsAre(1));
}

TEST(ButtonState, RepeatsByTimeNotByFrames) {
    // The first repeat comes after 36 frames of 1/60 second or 10 of 1/16, both about 0.6 seconds,
    // and the next ones every 7 or 2 frames, both about 0.12 seconds.
    EXPECT_THAT(FramesWith(&State::IsRepeat, {}, 55), ElementsAre(0, 36, 43, 50));
    EXPECT_THAT(FramesWith(&State::IsRepeat, {}, 15, 1.0F / 16), ElementsAre(0, 10, 12, 14));
}

TEST(ButtonState, RapidFirePulsesByFramesWhileHeld) {
    State state;
    EXPECT_THAT(FramesWith(&State::IsRapid, state, 7), IsEmpty());
    // A speed of 20 gives a pulse every 60 / 20 = 3 frames, and IsRapidPress is set in the held
    // frames between pulses.
    state.SetRapidSpeed(20);
    EXPECT_THAT(FramesWith(&State::IsRapid, state, 7), ElementsAre(0, 3, 6));
    EXPECT_THAT(FramesWith(&State::IsRapidPress, state, 7), ElementsAre(0, 1, 2, 4, 5));

    state.SetRapidSpeed(10);
    state.SetRapidSpeed(0);
    EXPECT_THAT(FramesWith(&State::IsRapid, state, 13), ElementsAre(0, 6, 12)) << "the earlier cycle runs on";
}

TEST(ButtonState, AResetDuringAHoldGivesAFreshPressOrNothing) {
    State state;
    state.SetRapidSpeed(30);
    state.SetPress(true);
    state.Calc(0);
    state.Init();

    EXPECT_THAT(FramesWith(&State::IsDown, state, 2), ElementsAre(0));
    // With no hold after the reset, the press from before it must not come out as a release.
    EXPECT_THAT(FramesWith(&State::IsRelease, state, 0), IsEmpty());
    EXPECT_THAT(FramesWith(&State::IsRapid, state, 0), IsEmpty());
}

}  // namespace
}  // namespace QX_Framework
