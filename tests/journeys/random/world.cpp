// What befalls the random player.

#include <fmt/format.h>

#include "journeys/random/random_player.h"

namespace test {

// Repeated entries weigh the choice: 12 stands twice among seven, and the usual frame time three
// times among six.
void RandomPlayer::ChangePace() {
    _Lingers = !_Dice.OneIn(3);
    _FramesPerAction = _Dice.Among({1, 3, 8, 12, 12, 20, 30});
    _FrameTime = _Dice.Among({App::FrameTime, App::FrameTime, App::FrameTime, 0.004F, 0.05F, 2.0F});
    Note(fmt::format("frames of {} s", _FrameTime));
}

// The end of the pause is scheduled together with its start, so the application does not stay
// paused for good.
void RandomPlayer::LoseFocus() {
    const int frames = _Dice.Between(0, 40);
    Note(fmt::format("no focus for {} frames", frames));
    _App.SetPaused(true);
    After(frames, [this] { _App.SetPaused(false); });
}

void RandomPlayer::Resize() {
    using engine::IVec2;
    // A reference into the host, which the delayed step below writes through, so the host must
    // still exist when that step runs.
    IVec2& window = _App.Host().window;
    const IVec2 usable =
        _Dice.Among<IVec2>({{1280, 720}, {640, 360}, {1024, 768}, {1600, 720}, {540, 960}, {701, 699}});
    // One time in four the window gets an extreme size, even 0x0, until the delayed step puts the
    // usable one in its place. Otherwise that step writes the same size again.
    window = _Dice.OneIn(4) ? _Dice.Among<IVec2>({{0, 0}, {1, 1}, {2000, 3}, {5, 1200}}) : usable;
    Note(fmt::format("window {}x{}", window.x, window.y));
    After(_Dice.Between(1, 30), [&window, usable] { window = usable; });
}

void RandomPlayer::UpsetServices() {
    using enum ScriptedServices::Call;
    ScriptedServices& services = _App.Host().services;
    const auto call = _Dice.Among({SignIn, SignOut, ReportScore, LoadScores, LoadScores, LoadUsers});
    const auto note = [&](const char* conduct) { Note(fmt::format("service {} {}", static_cast<int>(call), conduct)); };
    // Of the seven numbers, one makes a call fail, one silences it, two delay it and three (5, 6
    // and 7) bring recovery.
    switch (_Dice.Between(1, 7)) {
    case 1:
        note("fails");
        return services.Fail(call);
    case 2:
        note("is silent");
        return services.Silence(call);
    case 3:
    case 4:
        // The longest is answered after the application has given up.
        note("is slow");
        return services.Delay(call, _Dice.Among({0.1F, 0.5F, 2.0F, 5.0F, 21.0F}));
    default:
        Note("the services recover");
        return services.Recover();
    }
}

void RandomPlayer::UpsetWeb() {
    HeadlessHost& host = _App.Host();
    Note("the web changes");
    // Both errors are thrown for anew, so this call can also clear what an earlier one set.
    host.web.loadError = _Dice.OneIn(4) ? std::optional("No connection") : std::nullopt;
    host.web.httpError = _Dice.OneIn(4) ? std::optional("503") : std::nullopt;
    if (_Dice.OneIn(2)) return host.http.SetTag(std::to_string(_Frame));
    // The real client gives up on a silent server, so this one does too.
    host.http.answer = {};
    After(_Dice.Between(0, 200), [&host] { host.http.Fail(); });
}

void RandomPlayer::UpsetStore() {
    _StoreFails = _Dice.OneIn(4);
    // Stays true after a recovery, unlike _StoreFails, which tells the present state.
    _StoreHasFailed |= _StoreFails;
    Note(_StoreFails ? "the disk fills" : "the disk has room");
    _StoreFails ? _App.Host().store.Fail(_Dice.Between(0, 2)) : _App.Host().store.Recover();
}

void RandomPlayer::UpsetCore() {
    _Core.timerGate = !_Dice.OneIn(4);
    _Core.skipFrames = _Dice.Among({0, 0, 0, 5});
    // A core that is not playing is set to play and left at that; a game can end only on a later
    // call.
    if (_Core.status.status[0] != MORVANE_STATUS_PLAYING) return _Core.SetPlaying(true);
    // The frame number raises later records: a throw of 500 gives 20,500 in frame 1,000. Zero
    // stays a possible result.
    const int record = _Dice.OneIn(4) ? 0 : _Dice.Between(1, 999'999) + _Frame * 20;
    Note(fmt::format("the game ends with the record {}", record));
    _Core.EndGame(record);
}

}  // namespace test
