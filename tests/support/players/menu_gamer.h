#pragma once

#include <initializer_list>

#include "pausemenu/pause_menu_id.h"
#include "support/players/gamer.h"

namespace test {

enum class Hands { Touch, Controller };

/// The OPTION menu's row of that `PauseMenuID` among the active nodes; null when none is shown.
engine::Node* FindOptionRow(int item);

/// A player who knows the OPTION menu, and works it either by touch or with a controller. Items go by their
/// `PauseMenuID`. Make it before the application starts.
class MenuGamer : public Gamer {
public:
    explicit MenuGamer(App& app, Hands hands = Hands::Touch);

    /// Confirms each of these rows in turn.
    void Choose(std::initializer_list<int> items);
    /// Opens the menu, and that page of the settings.
    void OpenPage(int item);
    /// The frame's two buttons.
    void Return();
    void Close();
    /// Waits for a dialog with that message.
    void Answer(int message, bool yes);

    /// One step of a list or a switch.
    void Change(int item, bool up = true);
    /// Moves a slider to one of its ends.
    void Slide(int item, bool up);
    void SlideRapidFireUp(int item);
    /// What a row shows besides its caption.
    std::vector<std::string> Values(int item);

    /// On the load screen or the save screen, from 0.
    void ChooseSlot(int slot);
    void DeleteSlot(int slot);

private:
    engine::Node& Row(int item);
    /// Moves the controller's cursor until the item's explanation is shown.
    void Select(std::initializer_list<int> anyOf, QX_Framework::PadAxis direction);
    void TapSliderEnd(const engine::Node& column, bool up);

    Hands _Hands;
};

}  // namespace test
