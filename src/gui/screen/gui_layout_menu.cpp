/*
 * Offers the preset placements as a row of buttons and passes queued input on to the animation
 * controller. `Init` picks the ids and buttons for the current direction, and `_ButtonID` then
 * translates between preset ids and button positions.
 */
#include "gui/screen/gui_layout_menu.h"

#include <algorithm>

namespace QX_Framework {

std::vector<AnimationButton*> GUILayoutMenuItem::GetAnimationButtons(DisplayDirection direction) const {
    const auto& [middle, left, right, dot, full, custom] = _Parts;
    if (IsLandscape(direction)) return {&*middle, &*left, &*right, &*dot, &*full, &*custom};
    // Left and right are not dereferenced here, because a portrait template leaves them empty.
    return {&*middle, &*dot, &*full, &*custom};
}

void GUILayoutMenu::Init(const DisplayData& initData, const ItemTemplate& itemTemplate, engine::Node& rootObject,
                         bool displayOffScreen) {
    const DisplayDirection direction = CurrentDirection();
    if (IsLandscape(direction)) {
        // Must list the ids in the order of `GetAnimationButtons`, as the two are joined by index
        // below.
        _ButtonID = {ID_MiddleLandscape,   ID_LeftLandscape, ID_RightLandscape,
                     ID_DotByDotLandscape, ID_FullLandscape, ID_CustomLandscape};
    } else {
        _ButtonID = {ID_MiddlePortrait, ID_DotByDotPortrait, ID_FullPortrait, ID_CustomPortrait};
    }
    _DefaultData = initData;
    _DisplayOffScreen = displayOffScreen;
    _RootObject = rootObject.AddChild("RootSub_Layout");
    _MenuItem = itemTemplate(*_RootObject);

    const auto buttons = _MenuItem->GetAnimationButtons(direction);
    _AnimationController.Init(static_cast<int>(buttons.size()));
    for (int index = 0; index < std::ssize(buttons); ++index) {
        _AnimationController.AddItem(_ButtonID[index], index, *buttons[index]);
    }
}

void GUILayoutMenu::Term() {
    if (_RootObject) _RootObject->Destroy();
}

void GUILayoutMenu::SetCursor(int cursor) {
    const auto found = std::ranges::find(_ButtonID, cursor);
    // The controller wants a position, not an id: `ID_DotByDotLandscape` becomes 3 in landscape.
    _AnimationController.SetCursor(found == _ButtonID.end() ? 0 : static_cast<int>(found - _ButtonID.begin()), false);
}

void GUILayoutMenu::Calc() {
    using Event = AnimationController::InputEvent;
    // Taking the input out makes it act for one frame only.
    const InputEvent event = std::exchange(_InputEvent, InputEvent::None);
    if (event == InputEvent::Left) _AnimationController.SetInput(Event::Left);
    if (event == InputEvent::Right) _AnimationController.SetInput(Event::Right);
    if (event == InputEvent::Fix) _AnimationController.SetInput(Event::Fix);
    if (event == InputEvent::Cancel) {
        _AnimationController.SetInput(Event::Cancel);
        CloseMenu();
    }
    // Runs after a cancel too, so the controller still handles that input in the frame that closes
    // the menu.
    _AnimationController.Calc();
}

}  // namespace QX_Framework
