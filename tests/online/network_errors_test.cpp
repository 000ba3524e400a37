/*
 * Sets the network manager against scripted services that fail, stay silent or answer late, and
 * watches the dialog, the virtual pad and the callbacks. A test arranges a fault, sends a request,
 * lets app time pass and closes the dialog, after which the answer lies in the fixture's queue.
 * The callback of a failure that opens a dialog waits until the dialog closes, while requests made
 * behind an open dialog are answered meanwhile. The last test mixes such events at random and
 * counts the callbacks.
 */
#include <deque>
#include <random>

#include <SQLiteCpp/Database.h>

#include "gui/dialog/dialog_manager.h"
#include "gui/overlay/gui_waiting_manager.h"
#include "input/input_wrapper.h"
#include "online_fixture.h"
#include "support/senses/log_record.h"

namespace {

using namespace QX_Framework;
using testing::IsEmpty;

class NetworkErrors : public test::OnlineFixture {
protected:
    static constexpr const char* RankingFailed = "Failed to acquire Ranking.";

    NetworkErrors() {
        services.AddRivals(0, 40, 1000, 10);
        services.AddOwnScore(0, 705);
        // The pad starts out shown, so that a test can see a dialog hide it and its closing bring
        // it back.
        InputWrapper::Instance().SetActiveVirtualPad(true);
    }

    static bool PadIsShown() { return InputWrapper::Instance().IsActiveVirtualPad(); }
    static bool DialogIsOpen() { return !DialogManager::SystemDialogInstance().GetDialogEnd(); }
    // Sign-in and sign-out report a bool alone. Storing its inverse as networkError makes a
    // failure compare equal to NetworkFailure.
    auto KeepFlag() {
        return [this](bool success) { answers.push_back({success, !success}); };
    }

    void CloseDialog(const char* message) {
        app.Wait(1);
        EXPECT_TRUE(player.SeesPartOf(message)) << message;
        player.Tap("Close");
        EXPECT_TRUE(app.WaitUntil([] { return !DialogIsOpen(); }));
    }
};

TEST_F(NetworkErrors, AFailureIsToldToThePlayerFirstAndToTheCallerAfterwards) {
    const struct {
        Call failing;
        std::function<void()> request;
        const char* message;
    } failures[] = {
        {Call::ReportScore, [&] { Upload(1); }, "High score upload failed."},
        {Call::LoadScores, [&] { AskTop(); }, RankingFailed},
        {Call::LoadScores, [&] { AskNear(); }, RankingFailed},
        {Call::LoadUsers, [&] { AskTop(); }, RankingFailed},
        {Call::LoadUsers, [&] { AskNear(); }, RankingFailed},
        {Call::SignIn, [&] { Manager().RequestLogin(KeepFlag()); }, "Sign-in attempt failed."},
        {Call::SignOut, [&] { Manager().RequestLogout(KeepFlag()); }, "Sign-out attempt failed."},
    };
    for (const auto& [failing, request, message] : failures) {
        SCOPED_TRACE(static_cast<int>(failing));
        services.Recover();
        services.Fail(failing);
        // Opened before the request, so that the check below proves the failure closed it.
        GuiWaitingManager::FadeOverlayInstance().Open(GuiWaitingManager::TextId::Empty);
        request();
        app.Wait(1);
        EXPECT_FALSE(PadIsShown() || GuiWaitingManager::FadeOverlayInstance().IsOpen());
        EXPECT_THAT(answers, IsEmpty());
        CloseDialog(message);
        EXPECT_EQ(Take(), NetworkFailure);
        EXPECT_TRUE(PadIsShown());
    }
}

TEST_F(NetworkErrors, ABadLaterPageOrAnUnknownPlayerFailsTheList) {
    services.alterPage = [](engine::LeaderboardPage& page) {
        // A page that starts at rank 1 is left alone and one that starts further down is emptied,
        // so a list can break after a good first page.
        if (page.entries.front().rank > 1) page = {};
    };
    services.alterProfiles = [](engine::UserProfiles& profiles) { profiles.back().reset(); };
    for (const bool near : {true, false}) {
        near ? AskNear() : AskTop();
        CloseDialog(RankingFailed);
        EXPECT_EQ(Take(), NetworkFailure);
    }
}

TEST_F(NetworkErrors, AScoreThatCannotBeStoredIsAFailedUpload) {
    {
        SQLite::Database other((app.Host().GetDataFolder() / "services.db").string(), SQLite::OPEN_READWRITE);
        // The second connection locks the database during the upload. Leaving the block destroys
        // it, which rolls back the open transaction and lets the later upload through.
        other.exec("BEGIN EXCLUSIVE");
        Upload(5000);
    }
    CloseDialog("High score upload failed.");
    EXPECT_EQ(Take(), NetworkFailure);
    Upload(5000);
    EXPECT_EQ(Take(), Done);
}

TEST_F(NetworkErrors, TwentySecondsCountFromTheLatestRequest) {
    const test::LogRecord log;
    services.Silence(Call::LoadScores);
    AskTop();
    app.Wait(15);
    // The second request replaces the first and restarts the limit: at 15 + 19.9 = 34.9 seconds no
    // dialog is open, and the extra second in CloseDialog passes 35. The replaced request gets no
    // answer, hence the single element below.
    AskTop();
    app.Wait(19.9F);
    EXPECT_FALSE(DialogIsOpen());
    CloseDialog(RankingFailed);
    EXPECT_THAT(answers, testing::ElementsAre(NetworkFailure));
    EXPECT_THAT(log.lines, testing::Contains(" Request TimeOut : rangeOfRanks"));
}

TEST_F(NetworkErrors, AnOpenDialogOutlastsOtherAnswers) {
    services.Fail(Call::ReportScore);
    Upload(1);
    AskTop();
    EXPECT_EQ(Take().rows.size(), 25U);
    services.Fail(Call::LoadScores);
    AskNear();
    // The ranking's failure does not wait for the open dialog. The upload's answer, though asked
    // for first, comes after the dialog closes.
    EXPECT_EQ(Take(), NetworkFailure);

    CloseDialog("High score upload failed.");
    EXPECT_EQ(Take(), NetworkFailure);
    EXPECT_TRUE(PadIsShown());
}

TEST_F(NetworkErrors, ASilentClientCannotHoldTheStartUp) {
    app.Stop();
    services.Silence(Call::SignIn);
    app.StartStage();
    EXPECT_FALSE(Manager().IsLogin());

    // As when a quick start has brought up the game behind the dialog.
    InputWrapper::Instance().SetActiveVirtualPad(true);
    CloseDialog("Sign-in attempt failed.");
    EXPECT_TRUE(PadIsShown());
}

TEST_F(NetworkErrors, EveryRequestIsAnsweredOnceWhateverTheOrderOfEvents) {
    enum Kind { Score, Top, Near, SignIn, SignOut, Kinds };
    struct Request {
        int answers = 0;
        bool withdrawn = false;
    };
    // A deque keeps its elements in place when it grows at the end. The callbacks and latest hold
    // pointers into it, which a growing vector would leave dangling.
    std::deque<Request> requests;
    std::array<Request*, Kinds> latest{};

    // A request that is still unanswered when this runs must stay unanswered; one that has its
    // answer keeps its count of 1.
    const auto withdraw = [&](int kind) {
        if (latest[kind] != nullptr && latest[kind]->answers == 0) latest[kind]->withdrawn = true;
    };
    const auto ask = [&](int kind) {
        withdraw(kind);
        const auto count = [request = latest[kind] = &requests.emplace_back()](auto&&...) { ++request->answers; };
        if (kind == Score) Manager().RequestRankingSetScroe(0, 1, {}, count);
        if (kind == Top) Manager().RequestRankingGetRangeOfRanks(0, 0, 100, count);
        if (kind == Near) Manager().RequestRankingGetNearRanking(0, 100, count);
        if (kind == SignIn) Manager().RequestLogin(count);
        if (kind == SignOut) Manager().RequestLogout(count);
    };
    // The extra step makes pass(0) run one frame, and pass(20) last 20.1 seconds, just over the
    // limit.
    const auto pass = [&](int seconds) { app.Step(seconds * 10 + 1, 0.1F); };

    for (unsigned seed = 0; seed < 60; ++seed) {
        std::mt19937 random(seed);
        // Repeating a choice raises its odds: below, SignIn is two of nine requests and SignOut
        // one.
        const auto pick = [&](auto... choices) { return std::array{choices...}[random() % sizeof...(choices)]; };
        services.Recover();
        ask(SignIn);
        pass(0);
        for (int event = 0; event < 20; ++event) {
            services.Recover();
            for (const Call call :
                 {Call::SignIn, Call::SignOut, Call::ReportScore, Call::LoadScores, Call::LoadUsers}) {
                services.Delay(call, pick(0.0F, 0.0F, 0.5F, 3.0F, 19.9F, 22.0F, 1e9F));
                if (pick(true, false, false)) services.Fail(call);
            }
            ask(pick(Score, Score, Top, Top, Near, Near, SignIn, SignIn, SignOut));
            pass(pick(0, 0, 0, 1, 4, 20));
            if (pick(true, false, false)) DialogManager::SystemDialogInstance().Close();
            if (random() % 12 == 0) {
                Manager().RemoveCallbacks();
                // Sign-in and sign-out are left out, as their callbacks are still expected after
                // RemoveCallbacks.
                for (const int kind : {Score, Top, Near}) withdraw(kind);
            }
        }
        // Lets pending requests run into the limit and closes the dialogs that hold answers back,
        // before the counts are checked.
        for (int round = 0; round < 5; ++round) {
            pass(20);
            DialogManager::SystemDialogInstance().Close();
        }
        pass(1);

        ASSERT_TRUE(PadIsShown()) << "seed " << seed;
        for (const Request& request : requests)
            ASSERT_EQ(request.answers, request.withdrawn ? 0 : 1) << "seed " << seed;
    }
}

}  // namespace
