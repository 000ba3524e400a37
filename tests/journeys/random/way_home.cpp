/*
 * Walks the application back to the title by acting on what is on screen. FindWayHome builds a
 * Walk and repeats Move, and a Move first settles the application, then answers what stands in the
 * way, checks a running game, and otherwise presses or scrolls something. The reachable controls
 * are held in one list that Move fills and that Tap and Scroll read again, so a second lookup in
 * the same move sees the screen that the first tap led to. Trouble leaves as an exception, either
 * from the game check or when the moves run out.
 */
#include "journeys/random/way_home.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <fmt/ranges.h>

#include "engine/host/host.h"
#include "gui/dialog/dialog_manager.h"
#include "gui/frame/gui_menu_frame_item.h"
#include "gui/overlay/fade.h"
#include "input/input_wrapper.h"
#include "journeys/random/controls.h"
#include "localisation/localize_manager_base.h"
#include "pausemenu/pause_menu_id.h"
#include "support/players/gamer.h"
#include "support/senses/sight.h"

namespace test {
namespace {

using namespace QX_Application;
using T = TLocalizeText;

/// Each takes half a second or more, and one silent service after another can take minutes.
constexpr int MostMoves = 900;

class Walk {
public:
    Walk(App& app, Dice& dice, const RecordingCore& core, std::function<void(const std::string&)> note)
        : _App(app), _Player(app), _Dice(dice), _Core(core), _Note(std::move(note)) {}

    /// True once the title has answered.
    bool Move() {
        _Player.Settle();
        if (_App.Host().quit) _App.Restart();
        // With no flow yet, or during a fade, the move ends here, but it still counts towards
        // MostMoves.
        if (_App.Flow() == FlowID::Non || !Fade::Instance().GetEndFadeIn()) return false;

        // Comes before the controls are listed, so the list shows the screen as it is after the
        // entry.
        if (_App.Host().textEntry) {
            _Player.Type("Rider");
            _Player.Press(engine::KeyCode::Return);
        }
        _Controls = ReachableControls();
        // The quit question marks the title. The title has answered when the question is gone
        // after No; if it still stands, the next move tries again.
        if (_Player.Sees(T::AppQuitMsg) && TapLabel(GetText(T::CommonNo))) return !_Player.Sees(T::AppQuitMsg);
        // Agreeing does not count as arrival. A later move has to meet the quit question first.
        if (_Player.Sees(T::DialogMesTitleReutrn) && TapLabel(GetText(T::CommonYes))) return false;
        if (IsInGame()) CheckGame();
        // These two pages cannot be left until they have been put right.
        if (_Player.Sees(T::DialogMesNoRequiredKey) && TapLabel(GetText(T::CommonYes))) {
            RestoreButtons();
        } else if (_Player.Sees(T::DialogControllerPlayer1SlotEmpty) && TapLabel(GetText(T::CommonClose))) {
            UnassignController();
        } else {
            // With a dialog open no dice are thrown and something is tried at once. Elsewhere one
            // move in five strays, which can break a circle in which Leave repeats itself.
            IsDialogShown() || _Dice.OneIn(5) ? TryAnything() : Leave();
        }
        return false;
    }

private:
    static bool IsDialogShown() {
        return !DialogManager::Instance().GetDialogEnd() || !DialogManager::SystemDialogInstance().GetDialogEnd();
    }

    // True for a game with nothing on top of it. An empty list of controls passes too, as all_of
    // holds for it. The controls are read afresh instead of from _Controls, because CheckGame asks
    // again and again while time passes.
    bool IsInGame() const {
        return _App.Flow() == FlowID::Emurater && Fade::Instance().GetEndFadeIn() && _Player.Screen().IsInitialized() &&
               !IsDialogShown() &&
               std::ranges::all_of(ReachableControls(),
                                   [](const Control& control) { return control.name.starts_with("Pad"); }) &&
               FindComponent<GUIMenuFrameItem>() == nullptr;
    }

    // The lambda names the present fault, or gives null when there is none or the game is no
    // longer in front. A fault that passes during the wait is forgiven; one that lasts is thrown
    // by its name.
    void CheckGame() {
        const auto fault = [&]() -> const char* {
            if (!IsInGame()) return nullptr;
            if (!_Player.IsPlaying()) return "The game stands still";
            if (_Core.running && _Core.buttons != 0) return "A button is stuck";
            const bool controller = InputWrapper::Instance().GetEnableBluetoothPad();
            // An enabled controller replaces the pad on the screen, so PadPause is demanded only
            // without one.
            return controller || _Player.SeesNode("PadPause") ? nullptr : "The game has no controls";
        };
        // An upload may be waiting for its timeout.
        if (!_App.WaitUntil([&] { return fault() == nullptr; }, 45)) throw std::runtime_error(fault());
    }

    // The first tap renews _Controls, which lets the second find the Yes of the question that has
    // just opened.
    void RestoreButtons() {
        Scroll(-1);
        if (TapLabel(PauseMenuID::GetCaption(PauseMenuID::ButtonP1Initialize))) TapLabel(GetText(T::CommonYes));
    }

    void UnassignController() {
        if (!TapLabel(GetText(T::ControllerItem2_2)) && !TapLabel(GetText(T::ControllerItem2_1))) return;
        // The player's row is the last with arrows.
        for (int step = 0; step < 2; ++step) TapWhere(&Control::name, "ArrowLeft");
    }

    // Tries the way to the title first, then the closing buttons, and Back when none of them was
    // pressed.
    void Leave() {
        const std::string toTitle = PauseMenuID::GetCaption(PauseMenuID::OptionMenuToTitle);
        // Searches all graphics, not just the reachable controls, so a caption that cannot be
        // tapped yet still leads to a scroll.
        const auto reads = [&](const Shown& shown) { return shown.AsText() && shown.AsText()->GetText() == toTitle; };
        if (std::ranges::any_of(AllGraphics(), reads)) Scroll(-1);
        if (TapLabel(toTitle)) return;
        for (const char* name : {"ButtonClose", "ButtonReturn", "ButtonCross"}) {
            // The dice skip a button now and then even when it is there, so Back gets its turn on
            // such pages too.
            if (!_Dice.OneIn(4) && TapWhere(&Control::name, name)) return;
        }
        _Note("home: Back");
        _Player.Back();
    }

    // The empty list is dealt with first, since the last line has to pick one of its entries.
    void TryAnything() {
        if (_Controls.empty()) return _Player.TapAt(engine::GetScreenSize() / 2.0F);
        if (!IsDialogShown() && _Dice.OneIn(3)) return Scroll(_Dice.Among({-1.0F, 1.0F}));
        Tap(_Dice.Among(_Controls));
    }

    void Scroll(float direction) {
        _Note("home: scroll");
        _Player.Wheel(engine::GetScreenSize() / 2.0F, 10 * direction);
        _Controls = ReachableControls();
    }

    bool TapLabel(const std::string& label) { return TapWhere(&Control::label, label); }

    // Searches from the end of the list, where the front controls stand, so of several matches the
    // front one is tapped. The member pointer lets names and labels share this search.
    bool TapWhere(std::string Control::*field, const std::string& value) {
        const auto frontFirst = _Controls | std::views::reverse;
        const auto found = std::ranges::find(frontFirst, value, field);
        if (found == frontFirst.end()) return false;
        Tap(*found);
        return true;
    }

    // Takes a copy, because the list that holds the original is replaced at the end.
    void Tap(Control control) {
        _Note(fmt::format("home: tap {} \"{}\"", control.name, control.label));
        _Player.TapAt(control.spot);
        _Controls = ReachableControls();
    }

    App& _App;
    Gamer _Player;
    Dice& _Dice;
    const RecordingCore& _Core;
    std::function<void(const std::string&)> _Note;
    std::vector<Control> _Controls;
};

}  // namespace

void FindWayHome(App& app, Dice& dice, const RecordingCore& core, const std::function<void(const std::string&)>& note) {
    Walk walk(app, dice, core, note);
    for (int move = 0; move < MostMoves; ++move) {
        if (walk.Move()) return;
    }
    throw std::runtime_error(fmt::format("There is no way to the title from {}", VisibleTexts()));
}

}  // namespace test
