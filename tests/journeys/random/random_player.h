#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "journeys/random/controls.h"
#include "journeys/random/dice.h"
#include "support/app.h"
#include "support/host/recording_core.h"

namespace test {

/// Plays the whole application with no plan, in a world where everything that can fail now and then does. The seed
/// decides all of it: the language, the window, the core, and every touch. What it finds wrong, it throws.
class RandomPlayer {
public:
    using Diary = std::function<void(const std::string& line)>;

    /// `diary`, when given, is told each thing that happens.
    explicit RandomPlayer(std::uint32_t seed, Diary diary = {});

    /// Plays that many frames. Every minute or two, when the screen stays dark, and at the end, it lets go and finds
    /// its way to the title, which takes further frames.
    void Play(int frames);

    App& Application() { return _App; }
    /// The texts that it has seen, and the names of the controls that it has touched.
    const std::set<std::string>& Met() const { return _Met; }

private:
    void SetUp();
    void Step();
    void Act();
    void Note(const std::string& line) const;
    /// Within `Play`'s frames, or when it lets go.
    void After(int frames, std::function<void()> deed);
    void LetGo();
    void CheckStored();

    // The hands
    /// Mostly on a control, and the rather the less that one has been tried.
    engine::Vec2 Aim();
    engine::Vec2 Anywhere();
    int HoldFrames();
    void Tap();
    void TapTogether();
    void Swipe();
    void UseMouse();
    void PressBack();
    void PressKey();
    void Type();
    void UseController();
    void HoldKey(engine::KeyCode key);

    // The world
    void ChangePace();
    void PlugController();
    void LoseFocus();
    void Resize();
    void UpsetServices();
    void UpsetWeb();
    void UpsetStore();
    void UpsetCore();
    void Restart();

    Dice _Dice;
    Diary _Diary;
    RecordingCore _Core;
    App _App{{.start = false}};
    std::multimap<int, std::function<void()>> _Due;
    std::map<std::string, int> _Tries;
    std::set<std::string> _Met;
    int _Frame = 0;
    int _FramesPerAction = 12;
    float _FrameTime = App::FrameTime;
    /// It shuns the buttons that leave a menu, and so gets to the deepest pages.
    bool _Lingers = false;
    int _LastFinger = 0;
    bool _StoreFails = false;
    /// In this run of the application.
    bool _StoreHasFailed = false;
};

}  // namespace test
