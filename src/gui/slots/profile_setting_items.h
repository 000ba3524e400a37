#pragma once

#include <functional>

#include "engine/controls/dropdown.h"
#include "engine/controls/text_field.h"
#include "gui/button/animation_button.h"
#include "gui/slots/scroll_dropdown.h"

namespace QX_Framework {

/// A dropdown that tells its menu of a click or a cancel before it acts on it.
class TextDropdownCustom : public engine::Dropdown {
public:
    using Dropdown::Dropdown;

    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnCancel() override;

    std::function<void(const engine::PointerEvent&)> PointerClickAction;
    std::function<void()> CancelAction;
};

/// A text field that tells its menu of a click before it acts on it.
class TextInputFieldCustom : public engine::TextField {
public:
    using TextField::TextField;

    void OnPointerClick(const engine::PointerEvent& event) override;

    std::function<void(const engine::PointerEvent&)> PointerClickAction;
};

/// The name row of the profile menu.
class ProfileSettingNameItem : public engine::Component {
public:
    struct Parts {
        AnimationButton& button;
        engine::Text& textLabel;
        /// The text of the input field.
        engine::Text& textName;
        /// Shown while the name is empty.
        engine::Text& textGuide;
        TextInputFieldCustom& inputField;
    };

    explicit ProfileSettingNameItem(const Parts& parts) : _Parts(parts) {}

    AnimationButton& Button() const { return _Parts.button; }
    engine::Text& TextLabel() const { return _Parts.textLabel; }
    engine::Text& TextName() const { return _Parts.textName; }
    engine::Text& TextGuide() const { return _Parts.textGuide; }
    TextInputFieldCustom& InputField() const { return _Parts.inputField; }

protected:
    void OnGui() override { TextGuide().SetEnabled(TextName().GetText().empty() && !InputField().IsFocused()); }

private:
    Parts _Parts;
};

/// The country row of the profile menu.
class ProfileSettingCountryItem : public engine::Component {
public:
    struct Parts {
        AnimationButton& button;
        engine::Text& textLabel;
        TextDropdownCustom& dropdown;
    };

    explicit ProfileSettingCountryItem(const Parts& parts) : _Parts(parts) {}

    AnimationButton& Button() const { return _Parts.button; }
    engine::Text& TextLabel() const { return _Parts.textLabel; }
    TextDropdownCustom& Dropdown() const { return _Parts.dropdown; }
    /// Null while the list is closed.
    ScrollDropdown* Scroll() const { return Dropdown().GetNode().GetInChildren<ScrollDropdown>(); }

private:
    Parts _Parts;
};

}  // namespace QX_Framework
