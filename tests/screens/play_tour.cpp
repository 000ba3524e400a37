/*
 * Takes pictures of running games in three modes and of a score upload that fails. Display
 * settings, rivals and scores are put in place before the game that uses them starts.
 */
#include "support/host/recording_core.h"
#include "support/players/gamer.h"
#include "support/tour.h"

namespace {

using namespace QX_Application;
using test::Mode;

// Holds A with finger 0 for 4 seconds, or 240 steps, and lets go before the caller takes its
// picture.
void StartRace(test::App& app, test::Gamer& player, Mode mode) {
    player.StartGame(mode);
    player.TapPad("R1");
    player.HoldPad(0, "A");
    app.Wait(4);
    player.FingerUp(0);
}

const test::Tour Play("play", [](test::Visit& visit) {
    test::Gamer player(visit.app);
    visit.app.ChangeSettings([](SavedataInfomation& settings) {
        settings._DisplayConfig._BackGroundImage = 1;
        settings._DisplayConfig._UseFrame = true;
    });
    player.StartGame(Mode::Overseas);
    visit.Show("play-original");

    player.StartGame(Mode::HiScore);
    visit.Show("play-hi-score");

    visit.app.Host().services.AddRivals(RankingBoard::RankingTypeTarvosk, 30, 12'345'670, 43'210);
    visit.app.Host().services.AddOwnScore(RankingBoard::RankingTypeTarvosk, 12'000'000);
    StartRace(visit.app, player, Mode::Tarvosk);
    visit.Show("play-tarvosk");
});

const test::Tour Upload("play-upload", [](test::Visit& visit) {
    test::RecordingCore core;
    core.InstallIn(visit.app.Host());
    test::Gamer player(visit.app);
    player.StartGame(Mode::HiScore);
    // The failure has to be arranged before the game ends, since the end of the game is what leads
    // to the report.
    visit.app.Host().services.Fail(test::ScriptedServices::Call::ReportScore);
    core.EndGame(1'234'560);
    visit.app.Wait(2.5F);
    visit.Show("play-upload");

    player.Tap(TLocalizeText::CommonYes);
    player.Tap(TLocalizeText::CommonClose);
    player.WaitToSee(TLocalizeText::DialogMesHiScoreUploadReserveScore);
    player.Settle();
    visit.Show("play-upload-failed");
    // The app outlives the core, which is local to this tour, so the engine is ended while the
    // core still exists.
    visit.app.Stop();
});

}  // namespace
