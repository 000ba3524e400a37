/*
 * Edits a placement through on-screen buttons, one queued event per frame. Pointer callbacks and
 * `SetInputEvent` only write `_InputEvent`, where a later event replaces an earlier one. `Calc`
 * adds repeats for a held arrow, updates the step width, then consumes the event and changes the
 * page or `_Info`. `UpperLine` and `BottomLine` tell both the display and the stepping which
 * field, caption and rule the current page uses. `Init` must come before `Open` and `Calc`, which
 * use the item it creates.
 */
#include "gui/screen/gui_display_menu.h"

#include <array>
#include <utility>

#include "framework/sound/sound_manager.h"
#include "input/input_wrapper.h"

namespace QX_Framework {

void GUIDisplayMenu::Init(const DisplayData& data, const DisplayData& initData, DisplayMenuText texts, ValueType type,
                          const ItemTemplate& itemTemplate, engine::Node& rootObject, bool displayOffScreen,
                          DisplayDirection direction) {
    _DirectionLandscape = IsLandscape(CurrentDirection());
    _DisplayOffScreen = displayOffScreen;
    _Info = GUIDisplayCalculation::Measure(data, displayOffScreen, direction);
    _InitData = initData;
    _Labels = std::move(texts);
    _RootObject = rootObject.AddChild("RootSub_DisplayCustom");
    _Item = itemTemplate(*_RootObject);
    // The labels, the data and the item must be set by now, since `ShowPage` writes them to the
    // panel at once. It also plays the select sound.
    ShowPage(type);
    InitButtons();
    Close();
}

void GUIDisplayMenu::InitButtons() {
    // Paired by index with `GetAnimationButtons`, so both orders must change together. Reset is
    // second here although its id is 10.
    static constexpr std::array Ids{ID_ButtonChange, ID_ButtonReset, ID_ButtonUp,
                                    ID_ButtonDown,   ID_ButtonLeft,  ID_ButtonRight};
    const auto buttons = _Item->GetAnimationButtons();
    _AnimationController.Init(std::ssize(Ids));
    for (int index = 0; index < std::ssize(Ids); ++index) {
        _AnimationController.AddItem(Ids[index], index, *buttons[index]);
    }
    // The delegates capture `this`, so the menu must stay at the same address after `Init`.
    _AnimationController.SetOnPointerDownDelegate([this](AnimationButton& button) { OnPointerDown(button); });
    _AnimationController.SetOnPointerUpDelegate([this](AnimationButton& button) { OnPointerExit(button.GetID()); });
    _AnimationController.SetOnPointerClickDelegate([this](AnimationButton& button) { OnPointerClick(button.GetID()); });
}

void GUIDisplayMenu::Term() {
    if (_Item) _Item->Term();
    if (_RootObject) _RootObject->Destroy();
}

void GUIDisplayMenu::Open() {
    _IsOpen = true;
    _RootObject->SetActive(true);
    _Item->PlayOpenAnimation();
}

void GUIDisplayMenu::Close() {
    _IsOpen = false;
    if (_RootObject) _RootObject->SetActive(false);
}

void GUIDisplayMenu::SetActiveButton(bool active) {
    for (AnimationButton* button : _Item->GetAnimationButtons()) button->GetNode().SetActive(active);
}

GUIDisplayMenu::Line GUIDisplayMenu::UpperLine() const {
    return IsDisplayPosition()
               ? Line{&DisplayData::_PositionY, &DisplayMenuText::TextPositionY, GUIDisplayCalculation::SetPositionY}
               : Line{&DisplayData::_Size, &DisplayMenuText::TextSize, GUIDisplayCalculation::SetSize};
}

GUIDisplayMenu::Line GUIDisplayMenu::BottomLine() const {
    return IsDisplayPosition()
               ? Line{&DisplayData::_PositionX, &DisplayMenuText::TextPositionX, GUIDisplayCalculation::SetPositionX}
               : Line{&DisplayData::_Ratio, &DisplayMenuText::TextRatio, GUIDisplayCalculation::SetRatio};
}

void GUIDisplayMenu::ShowValues() {
    const auto show = [this](GUIDisplayMenuItem::ValueItem& item, const Line& line) {
        item.SetInfo({_Labels.*line.caption, _Info._Data.*line.value});
    };
    show(_Item->UpperItem(), UpperLine());
    show(_Item->BottomItem(), BottomLine());
}

void GUIDisplayMenu::ShowPage(ValueType type) {
    _ValueType = type;
    ShowValues();
    PlaySE(MenuSound::Select);
}

void GUIDisplayMenu::OnPointerDown(AnimationButton& button) {
    _IsSelectButton = true;
    _ButtonID = button.GetID();
    // The first step is queued on the press itself. Change and Reset queue nothing here and act on
    // the click.
    QueueArrow();
    button.SetState(AnimationController::AnimState::Selected);
}

void GUIDisplayMenu::OnPointerExit(int buttonID) {
    EndHold();
    if (buttonID != ID_ButtonChange) _AnimationController.SetInput(AnimationController::InputEvent::Fix);
}

void GUIDisplayMenu::OnPointerClick(int buttonID) {
    if (buttonID == ID_ButtonChange) _InputEvent = InputEvent::ChangeInfo;
    if (buttonID == ID_ButtonReset) _InputEvent = InputEvent::Initialize;
    EndHold();
}

void GUIDisplayMenu::EndHold() {
    _IsSelectButton = false;
    // -1 matches no button, so `QueueArrow` does nothing until the next press.
    _ButtonID = -1;
    _RepeatCount = 0;
    _AnimationController.SkipPointerEnter();
}

void GUIDisplayMenu::QueueArrow() {
    if (_ButtonID == ID_ButtonUp) _InputEvent = InputEvent::UpperValuePlus;
    if (_ButtonID == ID_ButtonDown) _InputEvent = InputEvent::UpperValueMinus;
    if (_ButtonID == ID_ButtonLeft) _InputEvent = InputEvent::BottomValueMinus;
    if (_ButtonID == ID_ButtonRight) _InputEvent = InputEvent::BottomValuePlus;
}

void GUIDisplayMenu::Calc(DisplayDirection direction) {
    // This order matters: a repeat queued by `CalcHold` acts in the same frame, and `_Speed` must
    // see the event before `CalcEvent` clears it.
    CalcHold();
    // Relies on the four value events being neighbours in the enum.
    const bool isStep = _InputEvent >= InputEvent::UpperValuePlus && _InputEvent <= InputEvent::BottomValueMinus;
    _Speed.Calc(_InputEvent, isStep, _ValueOffset);
    CalcEvent(direction);
    _AnimationController.Calc();
}

void GUIDisplayMenu::CalcHold() {
    if (!_IsSelectButton) return;
    // Ends the hold even if no pointer event reports the release.
    if (!InputWrapper::Instance().IsTouchAny()) return OnPointerExit(_AnimationController.GetSelectID());

    _AnimationController.SkipPointerExit();
    // The first repeat comes on the 36th frame of the hold. The count then returns to 30, so the
    // next ones follow every 6 frames.
    if (++_RepeatCount < RepeatStayCount + RepeatIntervalCount) return;
    _RepeatCount = RepeatStayCount;
    QueueArrow();
}

void GUIDisplayMenu::CalcEvent(DisplayDirection direction) {
    _IsChangedValue = false;
    // The event acts once, and its copy stays readable through `GetInputEvent` until the next
    // `Calc`.
    _InputEventCurrent = std::exchange(_InputEvent, InputEvent::None);
    switch (_InputEventCurrent) {
    case InputEvent::UpperValuePlus:
    case InputEvent::UpperValueMinus:
        return Step(UpperLine(), _InputEventCurrent == InputEvent::UpperValuePlus, direction);
    case InputEvent::BottomValuePlus:
    case InputEvent::BottomValueMinus:
        return Step(BottomLine(), _InputEventCurrent == InputEvent::BottomValuePlus, direction);
    case InputEvent::ChangeInfo:
        return ShowPage(IsDisplayPosition() ? ValueType::Size : ValueType::Position);
    case InputEvent::Initialize:
        // Only the data is restored here; `ShowChange` works out the size again and reports a
        // change even if the values were already the initial ones.
        _Info._Data = _InitData;
        return ShowChange(direction);
    case InputEvent::Back:
        return Close();
    case InputEvent::None:
        return;
    }
}

void GUIDisplayMenu::Step(const Line& line, bool plus, DisplayDirection direction) {
    // The limits are those of the visible columns, even while the others are shown too.
    constexpr bool OffScreen = false;
    int units = 0;
    // The rule is asked before each unit, so a wide step stops at the limit instead of being
    // refused. With an offset of 10 and a limit of 656, X 650 moves by 6.
    for (; units < _ValueOffset && line.allows(plus, _Info._Data, OffScreen, _DirectionLandscape, direction); ++units) {
        _Info._Data.*line.value += plus ? 1 : -1;
    }
    // A step that is refused outright makes no sound and leaves `IsChangedValue` false.
    if (units > 0) ShowChange(direction);
}

void GUIDisplayMenu::ShowChange(DisplayDirection direction) {
    _Info = GUIDisplayCalculation::Measure(_Info._Data, _DisplayOffScreen, direction);
    _IsChangedValue = true;
    ShowValues();
    PlaySE(MenuSound::ChangeS);
}

}  // namespace QX_Framework
