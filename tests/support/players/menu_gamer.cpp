/*
 * Works the OPTION menu through actions that branch on `_Hands`. By touch, a row is found by its
 * caption, scrolled into view and tapped. With a controller, `Select` pushes the cursor until the
 * wanted item's explanation is on the screen, and a further input acts on it. No cursor position
 * is remembered; the search goes by what the screen shows.
 */
#include "support/players/menu_gamer.h"

#include <algorithm>
#include <stdexcept>

#include "localisation/localize_manager_base.h"
#include "support/senses/sight.h"

namespace test {
namespace {

using engine::Node;
using QX_Framework::PadAxis;
using ID = QX_Application::PauseMenuID;

constexpr int LongestList = 10;
constexpr int RapidFireSteps = 4;
constexpr float LongestSlideSeconds = 5;

}  // namespace

MenuGamer::MenuGamer(App& app, Hands hands) : Gamer(app), _Hands(hands) {
    if (hands == Hands::Controller) SetUpController();
}

void MenuGamer::Select(std::initializer_list<int> anyOf, PadAxis direction) {
    const auto explained = [&](int item) { return Sees(ID::FindLabels(item)->_MessageLabel); };
    for (int moves = 0; std::ranges::none_of(anyOf, explained); ++moves) {
        // Ends the search for an item that the cursor never reaches. `moves` from 0 to 10 each
        // allow a push, so it throws after eleven of them.
        if (moves > LongestList) throw std::runtime_error("The cursor misses " + ID::GetCaption(*anyOf.begin()));
        Push(direction);
    }
}

Node* FindOptionRow(int item) {
    for (Node* row : FindNodes("OptionRow")) {
        if (row->Find("Caption")->GetInChildren<engine::Text>()->GetText() == ID::GetCaption(item)) return row;
    }
    return nullptr;
}

Node& MenuGamer::Row(int item) {
    // Waits for the caption and scrolls to it first; otherwise the search could run before the
    // page is there and find no row.
    Locate(ID::GetCaption(item));
    Node* row = FindOptionRow(item);
    if (row == nullptr) throw std::runtime_error("No row for " + ID::GetCaption(item));
    return *row;
}

void MenuGamer::Choose(std::initializer_list<int> items) {
    for (const int item : items) {
        // Relies on the presets having consecutive ids. For them the cursor moves right instead of
        // down, and a touch goes to the caption instead of an option row.
        const bool preset = item >= ID::LayoutHorizonDefault && item <= ID::LayoutVerticalCustom;
        if (_Hands == Hands::Controller) {
            Select({item}, preset ? PadAxis::Right : PadAxis::Down);
            Push(A);
        } else if (preset) {
            Tap(ID::GetCaption(item));
        } else {
            Tap(Row(item));
        }
    }
}

void MenuGamer::OpenPage(int item) {
    OpenMenu();
    Choose({ID::OptionMenuSetting, item});
}

void MenuGamer::Return() {
    // Taps the last of several such buttons: three found give index 2. With none found yet, `max`
    // gives 1 - 1 = 0 where the unsigned size would wrap, and `TapNode` waits for the first to
    // appear.
    _Hands == Hands::Touch ? TapNode("ButtonReturn", std::max<std::size_t>(FindNodes("ButtonReturn").size(), 1) - 1)
                           : Push(B);
}

void MenuGamer::Close() {
    _Hands == Hands::Touch ? TapNode("ButtonCross", std::max<std::size_t>(FindNodes("ButtonCross").size(), 1) - 1)
                           : Push(Option);
}

void MenuGamer::Answer(int message, bool yes) {
    using Text = QX_Framework::TLocalizeText;
    WaitToSee(message);
    if (_Hands == Hands::Touch) return Tap(yes ? Text::CommonYes : Text::CommonNo);
    if (!yes) return Push(B);
    // Yes needs a step to the left before A confirms, while no is B alone.
    Push(PadAxis::Left);
    Push(A);
}

void MenuGamer::Change(int item, bool up) {
    if (_Hands == Hands::Controller) {
        Select({item}, PadAxis::Down);
        return Push(up ? PadAxis::Right : PadAxis::Left);
    }
    const Node& toggle = *Row(item).Find("Toggle");
    // A tap on an active toggle flips it whatever `up` says; only the arrows have a direction.
    Tap(toggle.IsActiveInHierarchy() ? toggle : *Row(item).Find(up ? "ArrowRight" : "ArrowLeft"));
}

void MenuGamer::TapSliderEnd(const Node& column, bool up) {
    const Node& track = *column.Find("Track");
    Locate(track);
    TapAt(track.LocalToWorld({up ? track.GetRect().max.x : track.GetRect().min.x, track.GetRect().Center().y}));
}

void MenuGamer::Slide(int item, bool up) {
    if (_Hands == Hands::Touch) return TapSliderEnd(Row(item), up);
    Select({item}, PadAxis::Down);
    // Held instead of flicked, so that the distance to the end need not be known. The axis must go
    // back to 0, or it would stay pushed during the next action.
    SetAxis(JoystickOf(1), DpadX, up ? 1 : -1);
    _App.Wait(LongestSlideSeconds);
    SetAxis(JoystickOf(1), DpadX, 0);
    Settle();
}

void MenuGamer::SlideRapidFireUp(int item) {
    // The rapid-fire slider shares the row with another one and has its own track below
    // `SubValue`.
    if (_Hands == Hands::Touch) return TapSliderEnd(*Row(item).Find("SubValue"), true);
    Select({item}, PadAxis::Down);
    for (int step = 0; step < RapidFireSteps; ++step) Push(Start);
}

std::vector<std::string> MenuGamer::Values(int item) {
    const Node& row = Row(item);
    std::vector<std::string> values;
    for (const Shown& shown : AllGraphics()) {
        const engine::Text* text = shown.AsText();
        if (text == nullptr || !shown.HasLook() || !text->GetNode().IsWithin(row)) continue;
        if (!text->GetNode().IsWithin(*row.Find("Caption"))) values.push_back(text->GetText());
    }
    return values;
}

void MenuGamer::ChooseSlot(int slot) {
    if (_Hands == Hands::Touch) return TapNode("SaveSlot", slot);
    // A slot has one id on the load screen and another on the save screen, so either explanation
    // ends the search.
    Select({ID::StateSaveSlotLoad1 + slot, ID::StateSaveSlotSave1 + slot}, PadAxis::Right);
    Push(A);
}

void MenuGamer::DeleteSlot(int slot) {
    if (_Hands == Hands::Touch) return TapNode("DeleteSlot", slot);
    Select({ID::StateSaveSlotLoad1 + slot, ID::StateSaveSlotSave1 + slot}, PadAxis::Right);
    // Credit is down before C is pressed and is let go after it, so C arrives as part of the
    // combination.
    Hold(KeyOf(Credit));
    Push(C);
    Release(KeyOf(Credit));
}

}  // namespace test
