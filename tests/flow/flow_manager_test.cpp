/*
 * Runs the application's flow management with scripted flows in place of the real ones. Launch
 * registers a ScriptedFlow under each flow name and small scenes under the scene names, then loads
 * the logo scene. The flows write their callbacks to the shared Script, which also tells them
 * whether they may fade in and gives the tests the current flow. The tests change flow through
 * GoTo and check the order of callbacks, fades, music, input and scene choice. Set-up that has to
 * be in place before the launch, such as a failing sign-in, comes before Launch or Start.
 */
#include "flow/flow_manager.h"

#include <gmock/gmock.h>

#include "app/application_entry.h"
#include "app/launch.h"
#include "flow/scene_entry.h"
#include "gui/dialog/dialog_manager.h"
#include "input/input_wrapper.h"
#include "scenes/packaged.h"
#include "support/players/player.h"
#include "support/senses/sight.h"

namespace QX_Application {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Call = test::ScriptedServices::Call;

/// What the test lets the flows do, and what they did.
struct Script {
    // While false, a new flow is initialised but the screen stays black.
    bool ready = true;
    // Set by the flow that was initialised last, so after a change of flow it points to the new
    // one.
    FlowBase* flow = nullptr;
    std::vector<std::string> calls;
};

class ScriptedFlow : public FlowBase {
public:
    explicit ScriptedFlow(Script& script) : _Script(script) {}

protected:
    void InitSub() override {
        _Script.flow = this;
        _Script.calls.emplace_back("init");
    }
    void TermSub() override { _Script.calls.emplace_back("term"); }
    void UpdateStaySub() override { _Script.calls.emplace_back("stay"); }
    void CalcSub() override { _Script.calls.emplace_back("calc"); }
    void GUIUpdateSub() override { _Script.calls.emplace_back("gui"); }
    bool IsEnableFadeInSub() override { return _Script.ready; }

private:
    // Shared by all the flows a test creates, so the log runs on across a change of flow.
    Script& _Script;
};

class Flows : public testing::Test {
protected:
    void Launch() {
        app.Start([this] {
            Install();
            for (const FlowParam& row : FlowDefined::FlowParams) {
                ApplicationEntry::Assembly().Register<FlowBase>(
                    row._FlowName, [this] { return std::make_unique<ScriptedFlow>(script); });
            }
            for (const char* name : {"SceneLogo", "SceneTitleKorv", "SceneTitleKorvVertical", "SceneEmuraterKorv"}) {
                // All four scenes enter with the logo flow, whichever scene is loaded.
                scenes::RegisterFlowScene(name, FlowID::Logo,
                                          [](engine::Node& root) { root.Add<SceneEntry>(FlowID::Logo); });
            }
            engine::LoadSceneAsync("SceneLogo");
        });
    }

    void Start() {
        Launch();
        app.WaitForFlow(FlowID::Logo);
    }

    // Drops the earlier calls first, so the result covers these frames alone.
    std::vector<std::string> CallsOver(int frames) {
        script.calls.clear();
        app.Step(frames);
        return script.calls;
    }

    // Also serves to start the running flow afresh, as from Title to Title.
    void GoTo(FlowID next) {
        script.flow->SetNextFlow(next);
        app.Step();
        app.WaitForFlow(next);
    }

    /// The cursor of the looping player, or -1.
    static int MusicCursor() {
        // The players are components of the entry's own node; the loop setting tells music from
        // other sounds there.
        for (const auto& component : ApplicationEntry::Instance()->GetNode().GetComponents()) {
            const auto* player = dynamic_cast<engine::AudioPlayer*>(component.get());
            if (player != nullptr && player->IsPlaying() && player->IsLoop()) return player->GetCursor();
        }
        return -1;
    }

    Script script;
    // Not started yet, so a test can change settings and services before it launches.
    test::App app{{.start = false}};
};

TEST_F(Flows, TheFirstFlowComesAfterTheSettingsTheSignInAndTheStoredDirection) {
    app.ChangeSettings([](auto& settings) { settings._DisplayConfig.SetDirection(DisplayDirection::Prtrait); });
    auto& services = app.Host().services;
    services.Delay(Call::SignIn, 1);
    Launch();
    ASSERT_TRUE(app.WaitUntil([] { return static_cast<bool>(ApplicationEntry::Instance()); }));
    EXPECT_FALSE(InputWrapper::Instance().IsActiveVirtualPad());

    app.Step(2);
    // The sign-in has been asked for and the stored direction is already in the settings, but it
    // is not applied while the sign-in is pending.
    EXPECT_EQ(services.Count(Call::SignIn), 1);
    EXPECT_EQ(app.Settings()._DisplayConfig.GetDirection(), DisplayDirection::Prtrait);
    app.Wait(0.5F);
    EXPECT_EQ(CurrentDirection(), DisplayDirection::LandScape);

    ASSERT_TRUE(app.WaitUntil([&] { return services.IsSignedIn(); }));
    EXPECT_EQ(CurrentDirection(), DisplayDirection::Prtrait);
    EXPECT_THAT(script.calls, IsEmpty());
    // No "stay" yet: the flow runs its first frame while the screen is still fading in.
    EXPECT_THAT(CallsOver(1), ElementsAre("init", "calc", "gui"));
}

TEST_F(Flows, AFlowStartsBehindAFailedSignInButHearsNothingUntilItsDialogHasEnded) {
    app.Host().services.Fail(Call::SignIn);
    Start();
    const InputWrapper& input = InputWrapper::Instance();
    test::Player player(app);
    player.FingerDown(0, {5, 5});
    // The finger is hidden from an ordinary reader and seen by one that asks with the system
    // dialog's authority.
    EXPECT_FALSE(input.GetTouchStart(0));
    EXPECT_TRUE(input.GetTouchStart(0, InputWrapper::InputGetAuthoritySystemDialog));
    player.FingerUp(0);

    // The key that closes the dialog is hidden up to the frame in which the dialog ends.
    player.Settle();
    player.Hold(engine::KeyCode::Escape);
    ASSERT_TRUE(app.WaitUntil([&] {
        // Checked in each frame of the wait, including the one in which the dialog ends.
        EXPECT_FALSE(input.GetPress(PadID::Pad1, PadButton::Cancel));
        return DialogManager::SystemDialogInstance().GetDialogEnd();
    }));
    app.Step();
    EXPECT_TRUE(input.GetPress(PadID::Pad1, PadButton::Cancel));
    // The key has been held all along, so when input returns it counts as pressed but not as newly
    // pressed. Otherwise the key that closed the dialog would also act in the flow behind it.
    EXPECT_FALSE(input.GetDown(PadID::Pad1, PadButton::Cancel));
}

TEST_F(Flows, AFlowHasControlOnlyBetweenItsFadesAndCanHoldTheScreenBlack) {
    Start();
    EXPECT_THAT(script.calls, testing::Not(Contains("stay")));
    // The flow is given control from the first frame after the fade in.
    EXPECT_THAT(CallsOver(1), ElementsAre("stay", "calc", "gui"));

    script.ready = false;
    // The request begins the fade out. The old flow goes on calculating until the screen is black,
    // then ends, and the new one is initialised as the very next call.
    script.flow->SetNextFlow(FlowID::Title);
    auto calls = CallsOver(100);
    EXPECT_THAT(calls, Contains("stay").Times(0));
    // A third of a second of fading out.
    EXPECT_NEAR(std::count(calls.begin(), std::ranges::find(calls, "term"), "calc"), 20, 1);
    EXPECT_EQ(*(std::ranges::find(calls, "term") + 1), "init");
    // After 100 frames the screen is still black, since the new flow has not allowed the fade in.
    EXPECT_TRUE(Fade::Instance().GetEndFadeOut());

    script.ready = true;
    // The fade in takes at least 20 frames, and the flow gets no control during them.
    EXPECT_THAT(CallsOver(20), Contains("stay").Times(0));
    EXPECT_THAT(CallsOver(3), Contains("stay"));
    EXPECT_TRUE(Fade::Instance().GetEndFadeIn());

    script.calls.clear();
    app.Stop();
    // Stopping the app ends the running flow properly, with no further calls after its "term".
    EXPECT_THAT(script.calls, ElementsAre("term"));
}

TEST_F(Flows, MusicCarriesOverOnlyBetweenFlowsThatShareItAndEachFlowKeepsItsHistory) {
    Start();
    // The logo flow has no music.
    EXPECT_EQ(MusicCursor(), -1);
    GoTo(FlowID::Title);
    script.flow->SetBtnHistory(5);
    app.Wait(2);
    const int before = MusicCursor();
    GoTo(FlowID::Title);
    // The cursor has moved on, so the same music kept playing through the change.
    EXPECT_GT(MusicCursor(), before);

    GoTo(FlowID::Emurater);
    EXPECT_EQ(MusicCursor(), -1);
    EXPECT_EQ(script.flow->GetBtnHistory(), 0U);
    GoTo(FlowID::Title);
    // The flow in between had no music, so the title's starts again from the beginning and is not
    // yet as far as before.
    EXPECT_THAT(MusicCursor(), testing::AllOf(testing::Gt(0), testing::Lt(before)));
    // The value 5 was kept for the title while the other flow ran with its own history of 0.
    EXPECT_EQ(script.flow->GetBtnHistory(), 5U);
}

TEST_F(Flows, OnlyTheTitleHasAPortraitSceneAndTheStoredDirectionChoosesIt) {
    app.ChangeSettings([](auto& settings) { settings._DisplayConfig.SetDirection(DisplayDirection::Prtrait); });
    Start();
    GoTo(FlowID::Title);
    EXPECT_EQ(engine::GetActiveSceneName(), "SceneTitleKorvVertical");
    GoTo(FlowID::Emurater);
    // This flow uses the same scene although the direction is still portrait.
    EXPECT_EQ(engine::GetActiveSceneName(), "SceneEmuraterKorv");
    ScreenWrapper::Instance().SetDisplayDirection(DisplayDirection::LandScapeUpsideDown);
    GoTo(FlowID::Title);
    EXPECT_EQ(engine::GetActiveSceneName(), "SceneTitleKorv");
    // Four scenes have been loaded by now, and still there is a single entry node.
    EXPECT_EQ(test::FindNodes("ApplicationEntry").size(), 1U);
}

TEST_F(Flows, ALostFocusReachesTheScreensListenerAtOnce) {
    Start();
    EXPECT_TRUE(ScreenWrapper::Instance().Focus());
    std::vector<bool> heard;
    ScreenWrapper::Instance().SetFocusChangeCallback([&](bool focus) { heard.push_back(focus); });
    // No step follows, so the callback has to run inside the pause call itself.
    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST(SceneRequests, UnloadsGoFirstAndEachRequestGetsItsOwnAnswer) {
    test::App app(test::Bare());
    engine::RegisterScene("Next", [](engine::Node& /*root*/) {});
    auto& requests = engine::GetPersistentRoot().Add<SceneManagerWrapper>();
    std::vector<int> answers;
    const auto answer = [&](const std::any& data) { answers.push_back(std::any_cast<int>(data)); };
    requests.LoadAcync("Next", answer, 1);
    // Queued after the load but answered before it. The scene "Other" was never loaded, and the
    // request is answered all the same.
    requests.UnloadAcync("Other", answer, 2);
    // A request without a callback is carried out and adds no answer.
    requests.UnloadAcync("Other");
    app.Step(3);
    EXPECT_THAT(answers, ElementsAre(2, 1));
    EXPECT_EQ(requests.GetCurrentSceneName(), "Next");
}

}  // namespace
}  // namespace QX_Application
