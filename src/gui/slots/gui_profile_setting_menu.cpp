/*
 * Runs an editor with a name row and a country row as a small state machine that Calc steps.
 * Controller input waits in SetInput for the next Calc, while clicks and field events come in
 * through callbacks; both routes end in the same open, fix and cancel methods, whose state checks
 * drop repeated calls. A finished edit rests in a closing state until the next Calc returns it to
 * Idle. Init must come before Calc and EndEditGui, which use the rows it creates.
 */
#include "gui/slots/gui_profile_setting_menu.h"

#include "framework/sound/sound_manager.h"
#include "gui/widgets/country_manager.h"

namespace QX_Framework {
namespace {

constexpr int RowCount = 2;
constexpr const char* RootName = "RootSub_ProfileSetting";

/// Stores what an edit ended with, and lets the player hear whether that changed anything.
template <class T>
void Commit(T& stored, const T& edited) {
    // std::exchange returns the old value, so old and new are compared after the new one is
    // already stored.
    PlaySE(std::exchange(stored, edited) != edited ? MenuSound::Fix : MenuSound::Cancel);
}

}  // namespace

void GUIProfileSettingMenu::Init(ProfileSettingInfo info, std::string_view nameLabel, std::string_view nameGuideLabel,
                                 std::string_view countryLabel, const NameTemplate& nameTemplate,
                                 const CountryTemplate& countryTemplate, engine::Node& nameRoot,
                                 engine::Node& countryRoot) {
    // InitNameRow and InitCountryRow read _Info, so it is filled before they run.
    _Info = std::move(info);
    _RootObject = nameRoot.AddChild(RootName);
    _RootCountry = countryRoot.AddChild(RootName);
    _NameSetting = nameTemplate(*_RootObject);
    _CountrySetting = countryTemplate(*_RootCountry);
    InitNameRow(nameLabel, nameGuideLabel);
    InitCountryRow(countryLabel);

    _AnimationController.Init(RowCount);
    _AnimationController.AddItem(ID_Name, 0, _NameSetting->Button());
    _AnimationController.AddItem(ID_Country, 1, _CountrySetting->Button());
}

void GUIProfileSettingMenu::InitNameRow(std::string_view label, std::string_view guide) {
    _NameSetting->TextLabel().SetText(label);
    _NameSetting->TextGuide().SetText(guide);
    TextInputFieldCustom& field = _NameSetting->InputField();
    field.SetText(_Info.Name);
    // Applies a SetDeactivateNameSetting call that came before the row existed.
    field.SetInteractable(_InteractableNameSetting);

    // The callbacks hold a handle and test it, so an event that arrives once the menu is gone does
    // nothing.
    const engine::Handle menu(*this);
    field.PointerClickAction = [menu](const engine::PointerEvent&) {
        if (menu) menu->OpenInputField();
    };
    field.SetOnEndEdit([menu](const std::string& name) {
        if (menu) menu->OnNameEditEnd(name);
    });
}

void GUIProfileSettingMenu::InitCountryRow(std::string_view label) {
    _CountrySetting->TextLabel().SetText(label);
    std::vector<engine::Dropdown::Option> options;
    // An option's position becomes the dropdown value and is stored as _Info.Country, so the order
    // of this data defines what a stored number means.
    for (const CountryData& country : CountryManager::singleton()->Data()) {
        options.push_back({country.AbbreviationName, country.FlagSprite});
    }
    TextDropdownCustom& dropdown = _CountrySetting->Dropdown();
    dropdown.SetOptions(std::move(options));
    dropdown.SetValueWithoutNotify(_Info.Country);

    const engine::Handle menu(*this);
    dropdown.SetOnValueChanged([menu](int index) {
        if (menu) menu->FixCountry(index);
    });
    dropdown.PointerClickAction = [menu](const engine::PointerEvent&) {
        if (menu) menu->OpenDropdown();
    };
    dropdown.CancelAction = [menu] {
        if (menu) menu->CancelDropdown();
    };
}

void GUIProfileSettingMenu::Term() {
    if (_RootObject) _RootObject->Destroy();
    if (_RootCountry) _RootCountry->Destroy();
}

void GUIProfileSettingMenu::Calc() {
    // The state is settled before input is read, so an edit that ended since the last Calc is
    // already back in Idle here. The event is then cleared as it is taken, which makes one
    // SetInput act in one Calc only; a second SetInput before Calc replaces the first.
    CalcState();
    _InputEventCurrent = std::exchange(_InputEvent, InputEvent::None);
    if (_State == State::EditCountry) {
        InputList();
    } else if (_State == State::Idle) {
        InputRows();
    } else if (_InputEventCurrent == InputEvent::Cancel) {
        // A desktop has no keyboard on the screen by which a player with only a controller could leave the field.
        _NameSetting->InputField().Deactivate();
    }
    _AnimationController.Calc();
}

void GUIProfileSettingMenu::CalcState() {
    switch (_State) {
    case State::Idle:
        // With a limit of 2, the counter reaches 1 and 2 in the first two idle calls and Fix stays
        // blocked; the third makes it 3, clears the block and accepts Fix in that same Calc.
        if (_SkipFix && ++_SkipFixTime > SkipFixTimeMax) {
            _SkipFix = false;
            _SkipFixTime = 0;
        }
        break;
    case State::CloseName:
    case State::CloseCountry:
        ReturnToIdle();
        break;
    case State::EditCountry:
        // A list that has closed without reporting a choice counts as cancelled. This also
        // guarantees InputList a live list, because EditCountry survives this check only while
        // Scroll is not null.
        if (_CountrySetting->Scroll() == nullptr) CancelDropdown();
        break;
    case State::EditName:
        break;
    }
}

void GUIProfileSettingMenu::InputRows() {
    if (_InputEventCurrent == InputEvent::Up) _AnimationController.SetInput(AnimationController::InputEvent::Up);
    if (_InputEventCurrent == InputEvent::Down) _AnimationController.SetInput(AnimationController::InputEvent::Down);
    // Fix is handled here and not passed to the animation controller. The block covers only this
    // route; clicks go straight to the open methods.
    if (_InputEventCurrent != InputEvent::Fix || _SkipFix) return;

    if (GetSelectID() == ID_Country) {
        // On a click the dropdown reacts by itself after its callback, but a controller press has
        // to show the list explicitly. Without it, the next CalcState would find no list and
        // cancel the edit.
        _CountrySetting->Dropdown().Show();
        OpenDropdown();
    } else if (GetSelectID() == ID_Name) {
        OpenInputField();
    }
}

void GUIProfileSettingMenu::InputList() {
    ScrollDropdown& list = *_CountrySetting->Scroll();
    TextDropdownCustom& dropdown = _CountrySetting->Dropdown();
    switch (_InputEventCurrent) {
    case InputEvent::Up:
        return list.ScrollUp();
    case InputEvent::Down:
        return list.ScrollDown();
    case InputEvent::Fix:
        // Setting the value without notification keeps the value-changed callback from also
        // calling FixCountry.
        dropdown.SetValueWithoutNotify(list.SelectIndex());
        return FixCountry(dropdown.GetValue());
    case InputEvent::Cancel:
        return CancelDropdown();
    case InputEvent::None:
        return;
    }
}

void GUIProfileSettingMenu::SetDeactivateNameSetting(bool disable) {
    _InteractableNameSetting = disable;
    // Before Init there is no row yet; the flag is kept and InitNameRow applies it.
    if (_NameSetting) _NameSetting->InputField().SetInteractable(disable);
}

// Neither row's edit is committed here by a direct call. ReturnToIdle comes last so that a
// CloseName state set by an end-edit callback during Deactivate is overwritten.
void GUIProfileSettingMenu::EndEditGui() {
    _NameSetting->InputField().Deactivate();
    _CountrySetting->Dropdown().Hide();
    ReturnToIdle();
}

void GUIProfileSettingMenu::BeginEdit(State state, int row) {
    _State = state;
    // The cursor must move before SetOpenGUI(true), because the controller ignores SetCursor while
    // an edit is open.
    SetCursor(row);
    _AnimationController.SetOpenGUI(true);
    PlaySE(MenuSound::Fix);
}

void GUIProfileSettingMenu::ReturnToIdle() {
    _State = State::Idle;
    _AnimationController.SetOpenGUI(false);
    // The press that ended the edit must not begin the next one.
    _SkipFix = true;
}

void GUIProfileSettingMenu::OpenInputField() {
    // Clicks on the field during its own edit, or while the list is open, stop here and start
    // nothing new.
    if (_State != State::Idle) return;
    if (!_InteractableNameSetting) return PlaySE(MenuSound::Invalid);
    _NameSetting->InputField().Activate();
    BeginEdit(State::EditName, ID_Name);
}

void GUIProfileSettingMenu::OnNameEditEnd(const std::string& name) {
    Commit(_Info.Name, name);
    // CloseName lasts until the next Calc, so IsOpenGUI still reports true in between and the
    // owner can tell that the input belonged to the edit.
    _State = State::CloseName;
}

void GUIProfileSettingMenu::OpenDropdown() {
    if (_State == State::EditCountry) return;
    // A tap opens the list in any state: a second finger's, or one that ends the name's edit within one frame.
    _NameSetting->InputField().Deactivate();
    // If the name was being edited, the cursor is still locked on its row. Unlocking it first lets
    // BeginEdit move it to the country row.
    ReturnToIdle();
    BeginEdit(State::EditCountry, ID_Country);
}

void GUIProfileSettingMenu::FixCountry(int index) {
    if (_State != State::EditCountry) return;
    Commit(_Info.Country, index);
    CloseDropdown();
}

void GUIProfileSettingMenu::CancelDropdown() {
    // Once the first cancel has set CloseCountry, a second one from the dropdown's callback or
    // CalcState plays no sound.
    if (_State != State::EditCountry) return;
    // Undoes whatever the dropdown shows, since _Info.Country changes only on a fix.
    _CountrySetting->Dropdown().SetValueWithoutNotify(_Info.Country);
    PlaySE(MenuSound::Cancel);
    CloseDropdown();
}

void GUIProfileSettingMenu::CloseDropdown() {
    _CountrySetting->Dropdown().Hide();
    _AnimationController.SkipPointerEnter();
    _State = State::CloseCountry;
}

void GUIProfileSettingMenu::ProfileSettingAnimationController::SetCursor(int cursor, bool playSE) {
    if (!_IsOpenGUI) AnimationController::SetCursor(cursor, playSE);
}

void GUIProfileSettingMenu::ProfileSettingAnimationController::MoveCursor(InputEvent inputEvent) {
    // Both directions wrap. Adding RowCount before subtracting keeps the operand of % from going
    // negative: from row 0, Up gives (0 + 2 - 1) % 2 = 1.
    if (inputEvent == InputEvent::Down) SetCursor((_Cursor + 1) % RowCount, true);
    if (inputEvent == InputEvent::Up) SetCursor((_Cursor + RowCount - 1) % RowCount, true);
}

}  // namespace QX_Framework
