/*
 * Checks which slot reports which finger and where tap effects play. Slots turns the state of the
 * five slots into a string, and PlayingEffects lists the places of the effects that are running,
 * so whole situations can be compared at once.
 */
#include "input/touch/tap_effect_manager.h"
#include "input_fixture.h"
#include "support/senses/sight.h"

namespace QX_Framework {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public InputFixture {
protected:
    /// A letter for each slot: Start, Down, End or nothing.
    static std::string Slots() {
        std::string slots;
        for (int i = 0; i < 5; ++i) {
            // Start is asked first, so a new touch shows as S even if it also counts as held.
            slots += Input().GetTouchStart(i) ? 'S' : Input().GetTouch(i) ? 'D' : Input().GetTouchEnd(i) ? 'E' : '-';
        }
        return slots;
    }

    static std::vector<Vec2> PlayingEffects() {
        std::vector<Vec2> places;
        for (const engine::Node* effect : test::FindNodes("TapEffect")) {
            if (effect->GetInChildren<engine::Particles>()->IsPlaying()) {
                // Adding a half before the cut to whole numbers rounds: 99.7 becomes 100.
                places.emplace_back(engine::IVec2(effect->GetWorldPosition() + 0.5F));
            }
        }
        return places;
    }
};

TEST_F(Touches, SlotsFollowTheListOfFingers) {
    player.FingerDown(7, {10, 10});
    EXPECT_EQ(Slots(), "S----");
    player.FingerDown(3, {20, 20});
    EXPECT_EQ(Slots(), "DS---");
    player.FingerUp(7);
    EXPECT_EQ(Slots(), "ED---");
    app.Step();
    // Slots belong to places in the list, not to fingers. Finger 3 moves up to slot 0, so slot 1
    // reports an end although that finger is still down.
    EXPECT_EQ(Slots(), "DE---");
    player.FingerCancel(3);
    EXPECT_EQ(Slots(), "E----");
    app.Step();
    EXPECT_EQ(Slots(), "-----");
    EXPECT_FALSE(Input().IsTouchAny());
    EXPECT_EQ(Input().GetTouchPosition(0), Vec2(20, 20));
}

TEST_F(Touches, OneEffectAFrameMarksWhereATouchEnds) {
    for (int finger = 0; finger < 6; ++finger) player.FingerDown(finger, {100 + finger, 200});
    EXPECT_THAT(PlayingEffects(), IsEmpty());
    // The fingers are lifted on the devices directly, so that all six touches end in the same
    // frame.
    for (int finger = 0; finger < 6; ++finger) app.Devices().EndTouch(finger);
    app.Step(3);
    EXPECT_THAT(PlayingEffects(), ElementsAre(Vec2(100, 200)));

    for (int tap = 0; tap < 5; ++tap) player.TapAt({1, 1});
    player.FingerDown(0, {300, 400});
    player.FingerUp(0);
    app.Step();
    // Effects of the earlier taps may still be playing, so the list may hold more than this one.
    EXPECT_THAT(PlayingEffects(), testing::Contains(Vec2(300, 400))) << "the effects are reused";
}

TEST_F(Touches, NoEffectPlaysWhileSwitchedOffOrWhileInputIsLocked) {
    TapEffectManager::Instance().SetEnable(false);
    player.FingerDown(0, {300, 400});
    player.FingerUp(0);
    app.Step();
    EXPECT_THAT(PlayingEffects(), IsEmpty());

    // No finger is needed here: while input is locked, GetTouchEnd answers true to callers without
    // authority.
    app.StartStage([] { Input().SetGetInputLock(InputWrapper::InputGetAuthoritySystemDialog); });
    app.Step(3);
    EXPECT_THAT(PlayingEffects(), IsEmpty());
}

}  // namespace
}  // namespace QX_Framework
