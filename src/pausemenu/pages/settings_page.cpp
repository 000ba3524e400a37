/*
 * Fetches localised labels and wraps them, or a range of numbers, in shared value objects, which
 * `SettingsPage::Create` then sets to a record's positions.
 */
#include "pausemenu/pages/settings_page.h"

#include "localisation/localize_manager_base.h"

namespace QX_Application {

// Both ends are included, so the wanted texts must have consecutive ids; with `last` below `first`
// the list is empty.
ValueLabels GetTextRange(int first, int last) {
    ValueLabels texts;
    for (int id = first; id <= last; ++id) texts.push_back(GetText(id));
    return texts;
}

ValueLabels GetTexts(std::initializer_list<int> ids) {
    ValueLabels texts;
    for (const int id : ids) texts.push_back(GetText(id));
    return texts;
}

ValueInfoPtr MakeList(ValueLabels labels) {
    return std::make_shared<GUIOptionMenu::ValueInfo>(std::move(labels));
}

// `at` throws when fewer than two labels are given.
ValueInfoPtr MakeToggle(const ValueLabels& labels) {
    return std::make_shared<GUIOptionMenu::ToggleInfo>(labels.at(0), labels.at(1), std::nullopt);
}

ValueInfoPtr MakeSlider(int max) {
    return std::make_shared<GUIOptionMenu::SliderInfo>(0, max, 0);
}

ValueInfoPtr MakeSlider(ValueLabels labels) {
    return std::make_shared<GUIOptionMenu::SliderInfo>(std::move(labels), std::nullopt);
}

}  // namespace QX_Application
