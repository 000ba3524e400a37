#pragma once

#include <string>
#include <string_view>

#include "gui/button/animation_controller.h"
#include "gui/slots/gui_menu_base.h"
#include "gui/slots/profile_setting_items.h"

namespace QX_Framework {

/// The profile editor: the player's name in a text field and their country in a list. The owner copies `GetInfo`.
class GUIProfileSettingMenu : public GUIMenuBase {
public:
    struct ProfileSettingInfo {
        std::string Name;
        /// A `CountryIndex`; 0 for none.
        int Country = 0;
    };

    enum class State { Idle, EditName, CloseName, EditCountry, CloseCountry };
    enum class InputEvent { None = -1, Up, Down, Fix, Cancel };

    using NameTemplate = engine::Template<ProfileSettingNameItem>;
    using CountryTemplate = engine::Template<ProfileSettingCountryItem>;

    static constexpr int ID_Name = 0;
    static constexpr int ID_Country = 1;
    static constexpr int SkipFixTimeMax = 2;

    using GUIMenuBase::Init;
    void Init(ProfileSettingInfo info, std::string_view nameLabel, std::string_view nameGuideLabel,
              std::string_view countryLabel, const NameTemplate& nameTemplate, const CountryTemplate& countryTemplate,
              engine::Node& nameRoot, engine::Node& countryRoot);
    void Term() override;
    /// `Cancel` only ends an edit; leaving the page is the owner's.
    void SetInput(InputEvent input) { _InputEvent = input; }
    void Calc() override;

    /// The event of the last `Calc`.
    InputEvent GetInput() const { return _InputEventCurrent; }
    /// The name or the country is being edited, or was until this frame.
    bool IsOpenGUI() const { return _State != State::Idle; }
    const ProfileSettingInfo& GetInfo() const { return _Info; }
    void SetCursor(int cursor) override { _AnimationController.SetCursor(cursor, false); }
    int GetFixID() const override { return _AnimationController.GetFix(); }
    int GetSelectID() const override { return _AnimationController.GetSelectID(); }

    /// Despite the names, the name can be edited exactly while `disable` is true.
    void SetDeactivateNameSetting(bool disable);
    /// Ends any edit at once.
    void EndEditGui();

private:
    class ProfileSettingAnimationController : public AnimationController {
    public:
        /// While a field or a list is open the cursor stays.
        void SetOpenGUI(bool open) { _IsOpenGUI = open; }
        void SetCursor(int cursor, bool playSE) override;

    protected:
        void MoveCursor(InputEvent inputEvent) override;
        void SetFix() override {}
        void SetCancel() override {}

    private:
        bool _IsOpenGUI = false;
    };

    void InitNameRow(std::string_view label, std::string_view guide);
    void InitCountryRow(std::string_view label);
    void CalcState();
    void InputRows();
    void InputList();

    void BeginEdit(State state, int row);
    void ReturnToIdle();
    void OpenInputField();
    void OnNameEditEnd(const std::string& name);
    void OpenDropdown();
    void FixCountry(int index);
    void CancelDropdown();
    void CloseDropdown();

    ProfileSettingAnimationController _AnimationController;
    ProfileSettingInfo _Info;
    engine::Handle<ProfileSettingNameItem> _NameSetting;
    engine::Handle<ProfileSettingCountryItem> _CountrySetting;
    engine::Handle<engine::Node> _RootCountry;
    InputEvent _InputEvent = InputEvent::None;
    InputEvent _InputEventCurrent = InputEvent::None;
    bool _InteractableNameSetting = true;
    bool _SkipFix = false;
    int _SkipFixTime = 0;
    State _State = State::Idle;
};

}  // namespace QX_Framework
