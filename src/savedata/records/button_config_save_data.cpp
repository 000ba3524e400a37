/*
 * Supplies the default pad mapping and finds the field that belongs to a pad button. Both
 * subscript operators share one lookup, which `Repair` also uses to pair each stored id with its
 * default.
 */
#include "savedata/records/button_config_save_data.h"

#include <algorithm>

namespace QX_Application {
namespace {

using Map = ButtonConfigSaveData::ButtonConfig;

constexpr Map DefaultMap{
    .ButtonA = {MorvaneButton::OFF},
    .ButtonB = {MorvaneButton::B},
    .ButtonX = {MorvaneButton::C},
    .ButtonY = {MorvaneButton::A},
    .ButtonL1 = {MorvaneButton::Credit},
    .ButtonR1 = {MorvaneButton::Start},
    .ButtonL2 = {MorvaneButton::OFF},
    .ButtonR2 = {MorvaneButton::OFF},
};

// The button's place in `PadButtons` picks the member pointer, so both lists must keep the same
// order: R1 is at index 5 in each. A button outside the list gives index 8, and `at` throws.
auto FieldOf(PadButton button) {
    constexpr std::array fields{&Map::ButtonA,  &Map::ButtonB,  &Map::ButtonX,  &Map::ButtonY,
                                &Map::ButtonL1, &Map::ButtonR1, &Map::ButtonL2, &Map::ButtonR2};
    const auto& buttons = ButtonConfigSaveData::PadButtons;
    return fields.at(std::ranges::find(buttons, button) - buttons.begin());
}

}  // namespace

ButtonConfigSaveData::ButtonInfo& Map::operator[](PadButton button) {
    return this->*FieldOf(button);
}

const ButtonConfigSaveData::ButtonInfo& Map::operator[](PadButton button) const {
    return this->*FieldOf(button);
}

ButtonConfigSaveData ButtonConfigSaveData::Reset() {
    ButtonConfigSaveData data;
    data._Player.fill(DefaultMap);
    return data;
}

ButtonConfigSaveData& ButtonConfigSaveData::Reset(int index, ButtonConfigSaveData& data) {
    data._Player.at(index) = DefaultMap;
    return data;
}

void ButtonConfigSaveData::Repair() {
    for (Map& map : _Player) {
        for (const PadButton button : PadButtons) {
            // `OFF` is 34 and the last valid id, so a stored 35 on pad button B falls back to
            // `MorvaneButton::B`.
            KeepWithin(map[button].ButtonID, MorvaneButton::A, MorvaneButton::OFF, DefaultMap[button].ButtonID);
        }
    }
}

}  // namespace QX_Application
