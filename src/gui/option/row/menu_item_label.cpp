#include "gui/option/row/menu_item_label.h"

namespace QX_Framework {

void MenuItemLabel::Calc() {
    if (!std::exchange(_IsChange, false)) return;
    _Parts.left.loopAnimator->SetBool(SelectParameter, _IsSelect);
    _Parts.right.loopAnimator->SetBool(SelectParameter, _IsSelect);
}

void MenuItemLabel::SetSelect(bool selected) {
    _IsSelect = selected;
    _IsChange = true;
}

void MenuItemLabel::SetText(const std::string& text) {
    _Parts.scrollText ? _Parts.scrollText->SetText(text) : _Parts.text->SetText(text);
}

std::string MenuItemLabel::GetText() const {
    return _Parts.scrollText ? _Parts.scrollText->GetText() : _Parts.text->GetText();
}

void MenuItemLabel::SetTextColor(engine::Color color) {
    _Parts.scrollText ? _Parts.scrollText->SetColorText(color) : _Parts.text->SetColor(color);
}

void MenuItemLabel::SetActiveArrows(bool active) {
    GetButtonArrowLeft().GetNode().SetActive(active);
    GetButtonArrowRight().GetNode().SetActive(active);
    if (_Parts.arrange) _Parts.arrange(active);
}

void MenuItemLabel::ShowArrows(bool left, bool right) {
    _Parts.left.image->SetEnabled(left);
    _Parts.right.image->SetEnabled(right);
}

}  // namespace QX_Framework
