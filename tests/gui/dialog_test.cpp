/*
 * Opens dialogs with up to four buttons and checks which id they answer with, by finger, mouse,
 * keyboard and controller. `Build` only initialises a manager, `Ask` also sets the cancel id,
 * opens it and runs a frame, and `Answer` lets things settle before it reads the result. The
 * managers are shared instances, so each dialog is set up afresh through `Init`. The later tests
 * cover the input delay, closing, the system dialog and the queue of saved requests.
 */
#include <gmock/gmock.h>

#include "gui/common_resources.h"
#include "gui/dialog/dialog_manager.h"
#include "support/players/controller.h"
#include "support/stages/pad.h"

namespace QX_Framework {
namespace {

class Dialogs : public testing::Test {
protected:
    Dialogs() { app.StartStage(); }

    static DialogManager& Dialog() { return DialogManager::Instance(); }

    /// With the first `count` of four buttons, whose ids are 0 to 3.
    static void Build(int count, DialogManager& manager = Dialog(), std::string message = "Proceed?") {
        // Ids from `count` upwards become `nullopt`, so `Build(3)` passes YES, NO and Policy but
        // no Terms.
        const auto button = [&](int id, const char* label) {
            return id < count ? DialogItem::ButtonInfo({id, label}) : std::nullopt;
        };
        const CommonResources& common = CommonResources::Instance();
        manager.Init(std::move(message), button(0, "YES"), button(1, "NO"), common.GetDialogTemplate(),
                     common.GetDialogCanvas(), button(2, "Policy"), button(3, "Terms"));
    }

    void Ask(int count, int cancelId = 1, DialogManager& manager = Dialog()) {
        Build(count, manager);
        manager.SetCancelID(cancelId);
        manager.Open();
        app.Step();
    }

    /// Empty while the dialog is open.
    std::optional<int> Answer(const DialogManager& manager = Dialog()) {
        player.Settle();
        return manager.GetDialogEnd() ? std::optional(manager.GetFixID()) : std::nullopt;
    }

    test::App app{{.start = false}};
    test::Player player{app};
};

TEST_F(Dialogs, AnswerToFingerAndMouseInEveryDirection) {
    for (const DisplayDirection direction : test::AllDirections) {
        ScreenWrapper::Instance().SetDisplayDirection(direction);
        Ask(2);
        player.TapAt({5, 5});
        EXPECT_EQ(Answer(), std::nullopt);
        player.Tap("NO");
        EXPECT_EQ(Answer(), 1);

        Ask(4);
        player.Click(player.Locate("Terms"));
        EXPECT_EQ(Answer(), 3);
        EXPECT_FALSE(player.SeesNode("RootSub_Dialog"));
    }
}

TEST_F(Dialogs, AnswerToTheController) {
    struct Case {
        int buttons;
        int cancelId;
        /// Directions by their initials, S for submit and C for cancel.
        std::string_view keys;
        std::optional<int> answer;
    };
    // The first `R` only selects YES, as "RS" gives 0, and "RRRS" gives 1 because the selection
    // stops at NO instead of wrapping. With four buttons, "UURS" ends on Terms and one more `D`
    // leads down to NO. A cancel id without a button, 7, leaves two buttons unanswered, whereas a
    // single button still answers with the cancel id 1.
    const Case cases[] = {
        {2, 1, "S", {}},   {2, 1, "US", {}},  {2, 1, "RS", 0},    {2, 1, "RRRS", 1}, {2, 1, "RRLLS", 0},
        {2, 1, "RC", 1},   {2, 7, "RCS", {}}, {1, 1, "C", 1},     {0, 1, "RSC", {}}, {3, 1, "RRUDS", 2},
        {3, 1, "RRRS", 1}, {4, 1, "DULS", 2}, {4, 1, "LRRDS", 1}, {4, 1, "UURS", 3}, {4, 1, "UURDS", 1},
    };
    using test::Controller;
    // The order must match the letters in "UDLRSC" below: `R` is found at 3, which is `Right`. For
    // an unlisted letter `at` throws.
    constexpr std::array actions{&Controller::Up,    &Controller::Down,   &Controller::Left,
                                 &Controller::Right, &Controller::Submit, &Controller::Cancel};
    Controller pad(app);
    for (const auto& [buttons, cancelId, keys, answer] : cases) {
        // Cases without an answer leave their dialog open, so this call also has to replace an
        // open one.
        Ask(buttons, cancelId);
        for (const char key : keys) (pad.*actions.at(std::string_view("UDLRSC").find(key)))();
        EXPECT_EQ(Answer(), answer) << buttons << " buttons, " << keys;
    }
}

TEST_F(Dialogs, IgnoreInputDuringTheDelayAndThePadWhenToldTo) {
    Build(2);
    Dialog().SetCancelID(1);
    Dialog().SetInputDelaySeconds(2);
    Dialog().Open();
    player.Tap("YES");
    player.Back();
    EXPECT_EQ(Answer(), std::nullopt);

    // The delay is over now, so only the pad setting can be what stops the next `Back`.
    app.Wait(2);
    Dialog().SetEnablePadInput(false);
    player.Back();
    EXPECT_EQ(Answer(), std::nullopt);
    player.Tap("YES");
    EXPECT_EQ(Answer(), 0);
}

TEST_F(Dialogs, AClickInTheLastFrameDoesNotOverturnACancel) {
    Ask(2);
    player.FingerDown(0, player.Locate("YES"));
    // The cancel comes while the finger is still down on YES, and the release that follows must
    // not turn the answer from 1 into 0.
    player.Hold(engine::KeyCode::Escape);
    player.FingerUp(0);
    EXPECT_EQ(Answer(), 1);
}

TEST_F(Dialogs, EndWithoutAnAnswerWhenClosedOrNeverOpened) {
    Build(2);
    EXPECT_EQ(Answer(), -1);
    EXPECT_FALSE(player.SeesNode("RootSub_Dialog"));

    Ask(2);
    Dialog().Close();
    // Single steps are needed here: the first hides the dialog, the second reports its end.
    // `Answer` would settle past the state between them.
    app.Step();
    EXPECT_FALSE(player.Sees("Proceed?"));
    EXPECT_FALSE(Dialog().GetDialogEnd());
    app.Step();
    EXPECT_TRUE(Dialog().GetDialogEnd());
    EXPECT_EQ(Dialog().GetFixID(), -1);
}

TEST_F(Dialogs, TheSystemDialogAloneHearsThePad) {
    DialogManager& system = DialogManager::SystemDialogInstance();
    Ask(2);
    Ask(1, 5, system);
    // One `Back` must reach only the system dialog; the ordinary one stays open and takes the
    // next.
    player.Back();
    EXPECT_EQ(Answer(system), 5);
    EXPECT_EQ(Answer(), std::nullopt);
    player.Back();
    EXPECT_EQ(Answer(), 1);
}

TEST_F(Dialogs, SavedRequestsKeepTheirSettingsAndOrder) {
    Dialog().SetEnabledSaveRequest(true);
    // This makes `RequestMax` + 1 requests, of which 16 are expected to be kept. The priority is
    // set before `Init` adds the request, the cancel id and the pad setting after it, and all must
    // end up in that same request.
    for (int request = 0; request <= DialogManager::RequestMax; ++request) {
        Dialog().SetRequestPriority(request < 2 ? 1 : 0);
        Build(1, Dialog(), std::to_string(request));
        Dialog().SetCancelID(100 + request);
        Dialog().SetEnablePadInput(request != 0);
        Dialog().Open();
    }
    EXPECT_TRUE(Dialog().GetDialogEnd());
    ASSERT_EQ(Dialog().GetRequestNum(), 16);
    EXPECT_FALSE(Dialog().GetRequestItem(0)->enabledPadInput);

    // Lower priorities come first and equal ones keep their order: requests 2 to 15, then 0 and 1.
    // Index 14 thus holds (14 + 2) % 16 = 0, with the cancel id 100.
    Dialog().SortRequest();
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ(Dialog().GetRequestItem(index)->cancelId, 100 + (index + 2) % 16);
    Dialog().OpenFromItem(*Dialog().GetRequestItem(0));
    player.WaitToSee("2");
    player.Back();
    EXPECT_EQ(Answer(), 102);

    Dialog().ClearRequest();
    EXPECT_FALSE(Dialog().GetRequestItem(0));
    // `Init` alone is enough to save a request; `Open` is not called here.
    Build(1);
    EXPECT_EQ(Dialog().GetRequestNum(), 1);
}

}  // namespace
}  // namespace QX_Framework
