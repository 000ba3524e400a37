#pragma once

#include <string_view>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"
#include "gui/option/row/tinted_sprite.h"

namespace QX_Framework {

/// The widget of an on/off value: a switch and its text.
class MenuItemToggle : public engine::Component {
public:
    struct Parts {
        /// What takes a tap on the switch.
        engine::Handle<engine::PointerHandler> control;
        engine::Handle<engine::Text> text;
        engine::Handle<engine::Image> image;
        TintedSprite onNormal;
        TintedSprite onSelect;
        TintedSprite offNormal;
        TintedSprite offSelect;
        engine::Color colorOn;
        engine::Color colorOff;
    };

    explicit MenuItemToggle(Parts parts) : _Parts(std::move(parts)) {}

    void Show(bool on, std::string_view text);
    bool IsOn() const { return _IsOn; }
    void SetSelect(bool selected);
    bool IsSelected() const { return _IsSelected; }
    /// A locked switch takes no pointer.
    void SetLock(bool locked) { _Parts.control->SetEnabled(!locked); }

    engine::Text& GetText() const { return *_Parts.text; }
    engine::Color GetPlainColor() const { return _IsOn ? _Parts.colorOn : _Parts.colorOff; }

private:
    void ShowPicture();

    Parts _Parts;
    bool _IsOn = false;
    bool _IsSelected = false;
};

}  // namespace QX_Framework
