#pragma once

#include <array>
#include <cstdint>

#include "framework/save/save_data_information.h"
#include "input/input_ids.h"
#include "savedata/morvane_button.h"
#include "savedata/records/settings_record.h"

namespace QX_Application {

/// What each player's eight pad buttons send to the game.
struct ButtonConfigSaveData : ConfigSaveDataBase, SettingsRecord<ButtonConfigSaveData> {
    /// The pad buttons that can be assigned, in the order of their fields.
    static constexpr std::array PadButtons{PadButton::A,  PadButton::B,  PadButton::X,  PadButton::Y,
                                           PadButton::L1, PadButton::R1, PadButton::L2, PadButton::R2};

    struct ButtonInfo {
        std::int16_t ButtonID = 0;        // a `MorvaneButton::ID`
        std::int16_t RapidFireSpeed = 0;  // presses in 60 frames; 0 for none

        bool operator==(const ButtonInfo&) const = default;
    };

    struct ButtonConfig {
        ButtonInfo ButtonA;
        ButtonInfo ButtonB;
        ButtonInfo ButtonX;
        ButtonInfo ButtonY;
        ButtonInfo ButtonL1;
        ButtonInfo ButtonR1;
        ButtonInfo ButtonL2;
        ButtonInfo ButtonR2;

        bool operator==(const ButtonConfig&) const = default;

        /// `button` is one of `PadButtons`.
        ButtonInfo& operator[](PadButton button);
        const ButtonInfo& operator[](PadButton button) const;
    };

    std::array<ButtonConfig, 2> _Player{};

    bool operator==(const ButtonConfigSaveData&) const = default;

    ButtonConfig& Player1() { return _Player[0]; }
    const ButtonConfig& Player1() const { return _Player[0]; }
    ButtonConfig& Player2() { return _Player[1]; }
    const ButtonConfig& Player2() const { return _Player[1]; }

    static ButtonConfigSaveData Reset();
    /// Resets player `index`, 0 or 1.
    static ButtonConfigSaveData& Reset(int index, ButtonConfigSaveData& data);

    /// Gives each unknown button id its default. Rapid-fire speeds stay.
    void Repair();
};

}  // namespace QX_Application
