/*
 * Runs the random player's main loop and judges the application while it plays. `Play` splits its
 * frames into stretches, and after each one releases whatever is held, goes back to the title and
 * checks the store. Within a stretch, `Step` carries out the deeds that are due, may start a new
 * action and then advances the application. Actions hand their later halves, such as lifting a
 * finger, to `After`, which queues them in `_Due` by frame number. Whatever is found wrong is
 * thrown as an exception.
 */
#include "journeys/random/random_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/application_entry.h"
#include "engine/render/texture.h"
#include "framework/save/android_save_data_manager.h"
#include "framework/save/save_data_information_utility.h"
#include "gui/overlay/fade.h"
#include "journeys/random/way_home.h"
#include "support/players/title_visitor.h"

namespace test {
namespace {

using namespace QX_Application;

// Averages for the rolls in `Step`, not fixed intervals.
constexpr int FramesPerLook = 8;
constexpr int FramesPerPicture = 4000;
constexpr int MostDarkFrames = 40;

bool IsDark() {
    // The fade is asked only once the application entry exists.
    return ApplicationEntry::Instance() && Fade::Instance().GetEndFadeOut();
}

/// Draws nothing, but reads what a renderer would.
class Inspector : public engine::Renderer {
public:
    void Draw(const engine::DrawList& list) override {
        for (const engine::Quad& quad : list.quads) {
            const engine::Vec2 size = quad.transform.Bounds(quad.rect).Size();
            // One test covers all three values, as an infinity or NaN in any of them makes the sum
            // not finite.
            if (!std::isfinite(size.x + size.y + quad.color.a)) throw std::runtime_error("A quad is not finite");
            if (quad.texture != nullptr && quad.texture->GetSize().x <= 0) throw std::runtime_error("An empty texture");
        }
    }
};

}  // namespace

RandomPlayer::RandomPlayer(std::uint32_t seed, Diary diary) : _Dice(seed), _Diary(std::move(diary)) {
    // The application is built with `start = false`, so the host can still be arranged here and in
    // `SetUp`.
    _App.Host().randomSeed = seed;
}

void RandomPlayer::SetUp() {
    using enum engine::SystemLanguage;
    HeadlessHost& host = _App.Host();
    host.language = _Dice.Among({English, Japanese, French, Italian, German, Spanish});
    // A game on the core that ships takes minutes to end; the other ends whenever it is told to.
    if (!_Dice.OneIn(8)) _Core.InstallIn(host);
    for (std::uint32_t board = 0; board < RankingBoard::RankingNum; ++board) {
        host.services.AddRivals(board, _Dice.Among({0, 3, 40}), 900'000, 20'000);
        if (_Dice.OneIn(2)) host.services.AddOwnScore(board, _Dice.Between(1, 999'999));
    }
    for (const int player : {1, 2}) {
        if (_Dice.OneIn(2)) Gamer(_App).SetUpController(player);
    }
    for (int upsets = _Dice.Between(0, 4); upsets > 0; --upsets) UpsetServices();
    _Dice.OneIn(12) ? StartAtRegistration(_App) : _App.Start();
}

void RandomPlayer::Play(int frames) {
    if (_Frame == 0) SetUp();
    // `_Frame` grows only in `Step`, so the frames spent on the way home do not count against
    // `frames`.
    for (const int end = _Frame + frames; _Frame < end;) {
        const int pause = std::min(end, _Frame + _Dice.Between(500, 8000));
        // A blind touch might answer a dialog that waits behind the fade, which no player would know to do.
        for (int dark = 0; _Frame < pause && dark < MostDarkFrames; dark = IsDark() ? dark + 1 : 0) Step();
        // Nothing in `_Due` runs while `FindWayHome` is at work, so held fingers and keys have to
        // be released first.
        LetGo();
        FindWayHome(_App, _Dice, _Core, [this](const std::string& line) { Note(line); });
        CheckStored();
    }
}

void RandomPlayer::Step() {
    // Counts first, so that a deed set for one frame later runs at the start of the next step,
    // before a new action. Each deed is taken out of the queue before it is called.
    ++_Frame;
    while (!_Due.empty() && _Due.begin()->first <= _Frame) _Due.extract(_Due.begin()).mapped()();
    if (_Dice.OneIn(_FramesPerAction)) Act();
    _App.Step(1, _FrameTime);

    if (Inspector inspector; _Dice.OneIn(FramesPerLook)) _App.Engine().Draw(inspector);
    if (_Dice.OneIn(FramesPerPicture)) _App.TakePicture();
    if (_App.Host().quit) Restart();
}

void RandomPlayer::Act() {
    struct Action {
        int weight;
        void (RandomPlayer::*deed)();
    };
    using Self = RandomPlayer;
    // The weights add up to 1000, so a tap comes up in 46% of the actions and a restart in one of
    // 1000.
    static constexpr Action Actions[] = {
        {460, &Self::Tap},          {60, &Self::TapTogether},   {100, &Self::Swipe},    {60, &Self::UseMouse},
        {25, &Self::PressBack},     {40, &Self::PressKey},      {10, &Self::Type},      {160, &Self::UseController},
        {15, &Self::ChangePace},    {8, &Self::PlugController}, {10, &Self::LoseFocus}, {8, &Self::Resize},
        {10, &Self::UpsetServices}, {5, &Self::UpsetWeb},       {4, &Self::UpsetStore}, {24, &Self::UpsetCore},
        {1, &Self::Restart},
    };
    int total = 0;
    for (const Action& action : Actions) total += action.weight;
    // A roll of 500 falls to 40 after `Tap` and to -20 after `TapTogether`, which is then done. As
    // the roll is at most the total, some entry is always reached.
    int roll = _Dice.Between(1, total);
    for (const Action& action : Actions) {
        roll -= action.weight;
        if (roll <= 0) return (this->*action.deed)();
    }
}

void RandomPlayer::Note(const std::string& line) const {
    if (_Diary) _Diary(fmt::format("{}: {}", _Frame, line));
}

void RandomPlayer::After(int frames, std::function<void()> deed) {
    _Due.emplace(_Frame + frames, std::move(deed));
}

void RandomPlayer::LetGo() {
    // Runs everything at once in order of frames, however far off. The queue is emptied
    // beforehand, so a deed that called `After` would add to the new one.
    for (const auto& [frame, deed] : std::exchange(_Due, {})) deed();
}

void RandomPlayer::Restart() {
    Note("restart");
    // Releases go to the run that saw the presses, and none is left over for the next.
    LetGo();
    _App.Restart();
    // The new run starts with a clean record unless the store is failing right now.
    _StoreHasFailed = _StoreFails;
}

void RandomPlayer::CheckStored() {
    AndroidhSaveDataManager store(_App.Host().store);
    const auto bytes = store.ConfigLoad();
    SavedataInfomation stored;
    // With nothing stored, `stored` keeps its defaults and is compared like that.
    if (bytes && !stored.ConfigDataConvertAndExport(SaveDataInfomationUtility::ConvertToStringFromByte(*bytes))) {
        throw std::runtime_error("The stored settings cannot be read");
    }
    using Json = nlohmann::json;
    // Evens out `_Ticks`, so that a difference in it alone is not reported as a loss.
    stored._Ticks = _App.Settings()._Ticks;
    const Json lost = Json::diff(Json::parse(stored.ToJson()), Json::parse(_App.Settings().ToJson()));
    // After a failed write the settings in use may differ from the stored ones, so only this
    // comparison is waived. The slots below must agree even then.
    if (!_StoreHasFailed && !lost.empty()) throw std::runtime_error("In use but not stored: " + lost.dump());
    stored.LoadStateSaves(EmuraterDefine::GameModeOriginal);
    stored.LoadStateSaves(EmuraterDefine::GameModeOverseas);
    for (int slot = 0; slot < stored.GetStateSaveConfigNum(); ++slot) {
        // A slot must hold data exactly when its flag is set, so data without a flag is as wrong
        // as a flag without data.
        if (stored.GetStateSave(slot).IsFilled() == stored.GetStateSaveConfig(slot)._Enable) continue;
        throw std::runtime_error(fmt::format("Slot {} and its flag disagree", slot));
    }
}

}  // namespace test
