/*
 * Translates stored settings into calls on the input wrapper, the auto-rapid manager and the game
 * screen, converting units and filling in presets on the way. For the picture, SetDisplayConfig
 * chooses between the user's record and the defaults, a layout is resolved into a position and
 * size on a copy of the record, and SetDisplayPosSize turns that into width and height. For the
 * buttons, the auto-rapid toggles are carried over by comparing the old record with the new one,
 * so this has to happen while the old one still exists.
 */
#include "pausemenu/settings_apply.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/app_variation.h"
#include "gui/screen/gui_display_calculation.h"
#include "input/input_wrapper.h"
#include "pausemenu/controller/using_controller_editor_menu.h"

namespace QX_Application {
namespace {

using ButtonConfig = ButtonConfigSaveData::ButtonConfig;
using Filter = GameScreen::DisplayFilter;

/// Among buttons of equal speed, the earlier one gets an auto-rapid toggle.
constexpr std::array PadButtons{PadButton::A,  PadButton::B,  PadButton::X,  PadButton::Y,
                                PadButton::L1, PadButton::L2, PadButton::R1, PadButton::R2};

/// One id's toggle before a change of the button record, and what the new record makes of it.
struct UpdateAutoRapidCheckState {
    // Stays false for an id that the old record does not use, and such an id is then passed over.
    bool _OldEnable = false;
    // True when the new record still has the id on some button and its toggle is on. False means
    // that the id has lost its last button.
    bool _Enable = false;
    int _OldRapidSpeed = 0;
    // The highest speed found so far. It starts at 0, so a button without rapid fire does not
    // claim the id.
    int _RapidSpeed = 0;
    PadButton _OldPadButton = PadButton::A;
    PadButton _PadButton = PadButton::A;
};
using CheckStates = std::array<UpdateAutoRapidCheckState, MorvaneButton::Num>;

// Enters one pad button into the states, which are indexed by the id assigned to the button and
// not by the button itself. It runs once per button, so an id that sits on several buttons gathers
// its result over several calls. An id the manager does not support leaves no trace.
void SetUpdateAutoRapidCheckStateEnable(const AutoRapidManager& manager, PadID pad,
                                        ButtonConfigSaveData::ButtonInfo oldInfo,
                                        ButtonConfigSaveData::ButtonInfo newInfo, PadButton button,
                                        CheckStates& states) {
    // The manager keeps one toggle per pad and id, so a second old button with the same id just
    // writes the same values again.
    if (const int id = oldInfo.ButtonID; manager.IsSupportButton(id)) {
        states[id]._OldEnable = manager.IsEnable(pad, id);
        states[id]._OldRapidSpeed = manager.GetRapidSpeed(pad, id);
        states[id]._OldPadButton = manager.GetPadButton(pad, id);
    }
    if (const int id = newInfo.ButtonID; manager.IsSupportButton(id)) {
        states[id]._Enable = states[id]._Enable || manager.IsEnable(pad, id);
        // Keeps the fastest button of an id. With speed 10 on A and 20 on B, 0 < 10 takes A and
        // then 10 < 20 takes B. With 10 on both, 10 < 10 fails and A stays.
        if (states[id]._RapidSpeed < newInfo.RapidFireSpeed) {
            states[id]._RapidSpeed = newInfo.RapidFireSpeed;
            states[id]._PadButton = button;
        }
    }
}

// Works in two passes. All states are read from the manager before the first change is made to it,
// because a change in between could alter what later buttons read.
void UpdateAutoRapidStateInternal(AutoRapidManager& manager, PadID pad, const ButtonConfig& oldConfig,
                                  const ButtonConfig& newConfig) {
    // The member initialisers give each state its defaults, so ids that no button mentions are
    // well defined too.
    CheckStates states;
    for (const PadButton button : PadButtons) {
        SetUpdateAutoRapidCheckStateEnable(manager, pad, oldConfig[button], newConfig[button], button, states);
    }

    // The on-screen pad stands for pad 1, so for pad 2 this does nothing and the loop below can
    // serve both.
    const auto highlight = [pad](PadButton button, bool on) {
        if (pad == PadID::Pad1) InputWrapper::Instance().SetButtonDisplayVirtualPad(pad, button, on);
    };
    for (int id = 0; id < MorvaneButton::Num; ++id) {
        const UpdateAutoRapidCheckState& state = states[id];
        // A toggle that was off stays off, even if its id has moved or become faster.
        if (!state._OldEnable) continue;
        // The id is on no button any more. Its highlight goes first, while the old button is still
        // known, and the continue keeps the comparisons below from switching the toggle on again.
        if (!state._Enable) {
            highlight(state._OldPadButton, false);
            manager.ChangeAutoRapid(pad, id, false, 0, PadButton::None);
            continue;
        }
        if (state._OldPadButton != state._PadButton) {
            highlight(state._OldPadButton, false);
            highlight(state._PadButton, true);
        }
        if (state._OldRapidSpeed != state._RapidSpeed) {
            manager.ChangeAutoRapid(pad, id, true, state._RapidSpeed, state._PadButton);
        }
    }
}

// The fixed layout of the score modes. The app variation counts in landscape only, since portrait
// returns before it is asked.
int GetScoreModeLayout(DisplayDirection direction) {
    if (!IsLandscape(direction)) return DisplayLayout::ID_MiddlePortrait;
    const bool korv = AppVariation::Instance().Copyright() == AppVariation::CopyrightType::KORV;
    return korv ? DisplayLayout::ID_ScoreLandscape : DisplayLayout::ID_LeftLandscape;
}

// The keyword is written for off as well as on, which clears a filter that an earlier record had
// set. The parameter is written only when the filter is on and names one; otherwise the material
// keeps its last value.
void SetFilter(engine::Material& material, Filter filter, bool on, float value = 0) {
    const GameScreen::FilterInfo& info = GameScreen::GetFilterInfo(filter);
    material.SetKeyword(info.keyword, on);
    if (on && !info.parameter.empty()) material.SetFloat(info.parameter, value);
}

}  // namespace

// Runs on player 1's assignments alone. A caller that leaves out pressViews, such as the button
// preview, clears the pressed look of the buttons.
void SettingsApply::SetVirtualPadConfig(DisplayDirection direction, const VirtualPadConfigSaveData& pad,
                                        const ButtonConfigSaveData& buttons, const PressViews& pressViews) {
    InputWrapper& input = InputWrapper::Instance();
    // A higher value is more opaque, whatever the field's name suggests: 255 gives an alpha of 1.0
    // and 51 gives 0.2.
    input.SetAlphaVirtualPad(pad._Transparent / 255.0F);
    input.SetStickTypeVirtualPad(pad._StickType == 0);
    input.SetPadLayout(pad.GetPadLayoutInfo(direction));
    // Stored in tenths, so 225 becomes 22.5. The minimum stick length below is in thousandths, so
    // 250 becomes 0.25. The float divisors keep the fraction.
    input.SetStickAngleVirtualPad(PadID::Pad1, pad._ObliqueInputSensitivity / 10.0F);
    input.SetStickLengthMinVirtualPad(PadID::Pad1, pad._StickLengthMin / 1000.0F);
    for (const PadButton button : PadButtons) {
        // A button that is assigned to nothing disappears from the pad.
        input.SetButtonVisibleVirtualPad(button, buttons.Player1()[button].ButtonID != MorvaneButton::OFF);
        input.SetButtonDisplayVirtualPad(PadID::Pad1, button, pressViews[button]);
    }
}

SettingsApply::PressViews SettingsApply::GetPressViews(const AutoRapidManager& manager) {
    PressViews pressViews{};
    for (int id = 0; id < std::ssize(pressViews); ++id) {
        const PadButton button = manager.GetPadButton(PadID::Pad1, id);
        // None stands for an id without a pad button and must not be used as an index.
        if (button != PadButton::None) pressViews[button] = manager.IsEnable(PadID::Pad1, id);
    }
    return pressViews;
}

// Has to run before the stored record is overwritten. Given the new record twice, it could not
// find the ids that were dropped.
void SettingsApply::UpdateAutoRapidState(AutoRapidManager& manager, const ButtonConfigSaveData& oldButtons,
                                         const ButtonConfigSaveData& newButtons) {
    UpdateAutoRapidStateInternal(manager, PadID::Pad1, oldButtons.Player1(), newButtons.Player1());
    UpdateAutoRapidStateInternal(manager, PadID::Pad2, oldButtons.Player2(), newButtons.Player2());
}

// Writes the speed of each button on both pads, so one that was rapid before is overwritten when
// its speed is now 0.
void SettingsApply::SetRapidSpeed(const ButtonConfigSaveData& buttons) {
    for (const PadButton button : PadButtons) {
        InputWrapper::Instance().SetRapidSpeed(PadID::Pad1, button, buttons.Player1()[button].RapidFireSpeed);
        InputWrapper::Instance().SetRapidSpeed(PadID::Pad2, button, buttons.Player2()[button].RapidFireSpeed);
    }
}

void SettingsApply::SetControllerConfig(const ControllerConfigSaveData& controllers) {
    InputWrapper::Instance().SetVirtualControllerConfig(
        UsingControllerEditorMenu::CreateVirtualControllerConfigs(controllers));
}

// The record holds a size and a ratio while the screen wants width and height, so these are
// calculated first, for the record's direction and not the device's.
void SettingsApply::SetDisplayPosSize(GameScreen& gameScreen, const DisplayConfigSaveData& display) {
    const DisplayData data = GetPlacement(display, display.GetDirection());
    const auto size =
        GUIDisplayCalculation::GetDisplayWidthAndHeight(data, display._IsDisplayOffScreen, display.GetDirection());
    gameScreen.SetPosition(engine::Vec2(data._PositionX, data._PositionY));
    gameScreen.SetSize(size._Width, size._Height, display._UseFrame, display._IsDisplayOffScreen);
}

void SettingsApply::SetWallPaper(GameScreen& gameScreen, const DisplayConfigSaveData& display) {
    gameScreen.SetWallPaper(display._BackGroundImage);
}

void SettingsApply::SetDisplayDirection(GameScreen& gameScreen, DisplayDirection direction, int layout) {
    gameScreen.SetDirection(direction, layout);
}

void SettingsApply::SetDisplayFilter(GameScreen& gameScreen, const DisplayConfigSaveData& display) {
    // Without a texture nothing is set, the material's filters included, so a call made that early
    // has no effect and needs repeating later.
    if (const auto& texture = gameScreen.GetTexture()) SetDisplayFilter(display, *texture, gameScreen.GetMaterial());
}

void SettingsApply::SetDisplayFilter(const DisplayConfigSaveData& display, engine::Texture& texture,
                                     engine::Material& material) {
    using FilterType = DisplayConfigSaveData::FilterType;
    // Squared, so that the low steps of the setting stay subtle.
    const float noise = display._FilterParamRGBNoise;
    // With a maximum of 100, a setting of 10 gives 10 * (10 / 100) = 1 and 50 gives 25, while 100
    // stays 100. The ends of the range are therefore unchanged.
    SetFilter(material, Filter::Noise, noise > 0, noise * (noise / GameScreen::GetFilterInfo(Filter::Noise).max));
    SetFilter(material, Filter::ScanTail, display._FilterParamScanTailSpeed > 0, display._FilterParamScanTailSpeed);
    SetFilter(material, Filter::ScanLine, display._FilterParamScanLineSpeed > 0, display._FilterParamScanLineSpeed);
    const float dark = display._FilterParamCRTDark;
    SetFilter(material, Filter::CrtDark, dark > 0, dark);
    if (dark > 0) engine::Log(fmt::format("saveData.FilterParamCRTDark:{}", dark));
    // CRT and blur are plain switches and pass no value.
    SetFilter(material, Filter::Crt, display._Filter[FilterType::CRT] > 0);
    SetFilter(material, Filter::Blur, display._Filter[FilterType::Blur] > 0);
    texture.SetFilter(display._TextureFilter > 0 ? engine::Filter::Bilinear : engine::Filter::Point);
}

DisplayConfigSaveData SettingsApply::GetDisplayPosSizeInfo(int layoutIndex, const DisplayConfigSaveData& display) {
    const DisplayDirection direction = display.GetDirection();
    DisplayConfigSaveData placed = display;
    // The preset is worked out from the default placement and not from the user's, so choosing
    // presets one after another does not add up.
    if (const auto preset =
            GUIDisplayCalculation::GetPreset(layoutIndex, GetPlacement(DisplayConfigSaveData::Reset(), direction),
                                             display._IsDisplayOffScreen, direction)) {
        placed.SetPositionInfo(direction, preset->_Data._PositionX, preset->_Data._PositionY);
        placed.SetSizeInfo(direction, preset->_Data._Size, preset->_Data._Ratio);
    }
    return placed;
}

// Places the picture from a copy, so the user's own position and size survive in the record while
// a preset is shown.
void SettingsApply::SetDisplayLayout(GameScreen& gameScreen, const DisplayConfigSaveData& display) {
    const int layout = display.GetLayout(display.GetDirection());
    SetDisplayPosSize(gameScreen, GetDisplayPosSizeInfo(layout, display));
    SetDisplayDirection(gameScreen, display.GetDirection(), layout);
}

DisplayData SettingsApply::GetPlacement(const DisplayConfigSaveData& display, DisplayDirection direction) {
    const auto& position = display.GetPositionInfo(direction);
    const auto& size = display.GetSizeInfo(direction);
    return {position._X, position._Y, size._Size, size._Ratio};
}

void SettingsApply::SetDisplayConfig(GameScreen& gameScreen, const DisplayConfigSaveData& display, int gameMode) {
    const bool scoreMode = EmuraterDefine::IsScoreMode(gameMode);
    // The defaults replace wallpaper and filters too, so the user's choices do not show in the
    // score modes. The record itself is not changed.
    const DisplayConfigSaveData shown = scoreMode ? DisplayConfigSaveData::Reset() : display;
    SetWallPaper(gameScreen, shown);
    SetDisplayFilter(gameScreen, shown);
    if (!scoreMode) return SetDisplayLayout(gameScreen, shown);

    // The score modes follow the current direction instead of a stored one.
    const DisplayDirection direction = CurrentDirection();
    SetDisplayDirection(gameScreen, direction, display.GetLayout(display.GetDirection()));
    SetDisplayPosSize(gameScreen, GetDisplayPosSizeInfo(GetScoreModeLayout(direction), shown));
}

// A mode that is not listed falls back to the original board, even one for which
// GetRankingBoardModeLabel returns -1. Check the label first where a mode may have no leaderboard.
std::uint32_t SettingsApply::GetRankingBoardNo(int gameMode) {
    if (gameMode == EmuraterDefine::GameModeTarvosk) return RankingBoard::RankingTypeTarvosk;
    if (gameMode == EmuraterDefine::GameModeHiScore) return RankingBoard::RankingTypeHiScore;
    return RankingBoard::RankingTypeOriginal;
}

int SettingsApply::GetRankingBoardModeLabel(int gameMode) {
    if (gameMode == EmuraterDefine::GameModeTarvosk) return TLocalizeText::RankingModeTarvosk;
    if (gameMode == EmuraterDefine::GameModeHiScore) return TLocalizeText::RankingModeHighScore;
    return EmuraterDefine::IsOriginalMode(gameMode) ? TLocalizeText::RankingModeOriginal : -1;
}

}  // namespace QX_Application
