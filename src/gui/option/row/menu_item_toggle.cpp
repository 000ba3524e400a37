#include "gui/option/row/menu_item_toggle.h"

namespace QX_Framework {

void MenuItemToggle::Show(bool on, std::string_view text) {
    _IsOn = on;
    _Parts.text->SetText(text);
    ShowPicture();
}

void MenuItemToggle::SetSelect(bool selected) {
    _IsSelected = selected;
    ShowPicture();
}

void MenuItemToggle::ShowPicture() {
    const TintedSprite& on = _IsSelected ? _Parts.onSelect : _Parts.onNormal;
    const TintedSprite& off = _IsSelected ? _Parts.offSelect : _Parts.offNormal;
    (_IsOn ? on : off).ShowIn(*_Parts.image);
}

}  // namespace QX_Framework
