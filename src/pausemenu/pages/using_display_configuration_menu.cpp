#include "pausemenu/pages/using_display_configuration_menu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "localisation/text_ids.h"

namespace QX_Application {
namespace {

using Builder = UsingDisplayConfigurationMenu;
using Display = DisplayConfigSaveData;
using ID = PauseMenuID;
using Row = PageRow<Display>;
using T = TLocalizeText;

/// In the order of the list, which is not that of the enumeration.
constexpr std::array Directions{DisplayDirection::LandScape, DisplayDirection::LandScapeUpsideDown,
                                DisplayDirection::Prtrait, DisplayDirection::PrtraitUpsideDown};

// The strength of each filter at its slider's last step.
constexpr float CRTDarkMax = 1.5F;
constexpr float RGBNoiseMax = 0.1F;
constexpr float ScanLineSpeedMax = 100;
constexpr float ScanTailSpeedMax = 5;

template <Display::FilterType Filter>
constexpr Row SwitchRow(int id) {
    return {id, [] { return MakeToggle(Builder::GetFilterValueTexts()); },
            [](const Display& display) -> int { return display._Filter[Filter]; },
            [](Display& display, int position) { display._Filter[Filter] = static_cast<std::int16_t>(position); }};
}

template <auto Member, const float& Max>
constexpr Row StrengthRow(int id) {
    return {id, [] { return MakeSlider(Builder::FilterDiv); },
            [](const Display& display) {
                return Builder::ConvertFloatToIntSliderParam(display.*Member, 0, Max, Builder::FilterDiv);
            },
            [](Display& display, int step) {
                display.*Member = Builder::ConvertIntSliderParamToFloat(step, 0, Max, Builder::FilterDiv);
            }};
}

constexpr Row TopRows[] = {
    Row::Leave(ID::Layout),
    Row::Field<&Display::_BackGroundImage>(ID::BackImage, [] { return MakeList(Builder::GetBackImageValueTexts()); }),
    Row::Field<&Display::_UseFrame>(ID::Frame, [] { return MakeToggle(Builder::GetFrameValueTexts()); }),
    Row::Field<&Display::_IsDisplayOffScreen>(ID::OffScreen,
                                              [] { return MakeToggle(Builder::GetOffScreenValueTexts()); }),
    {ID::Direction, [] { return MakeList(Builder::GetDirectionValueTexts()); },
     [](const Display& display) { return PositionOf(Directions, display.GetDirection()); },
     [](Display& display, int position) { display.SetDirection(ValueAt(Directions, position)); }},
    Row::Leave(ID::Filter),
    Row::Restore(ID::DisplayInitialize),
};

constexpr Row FilterRows[] = {
    SwitchRow<Display::FilterType::CRT>(ID::FilterCRT),
    StrengthRow<&Display::_FilterParamCRTDark, CRTDarkMax>(ID::FilterCRTDark),
    SwitchRow<Display::FilterType::Blur>(ID::FilterBlur),
    StrengthRow<&Display::_FilterParamRGBNoise, RGBNoiseMax>(ID::FilterRGBNoise),
    StrengthRow<&Display::_FilterParamScanLineSpeed, ScanLineSpeedMax>(ID::FilterScanLine),
    StrengthRow<&Display::_FilterParamScanTailSpeed, ScanTailSpeedMax>(ID::FilterScanTail),
    Row::Field<&Display::_TextureFilter>(ID::FilterTexture,
                                         [] { return MakeToggle(Builder::GetTextureFilterValueTexts()); }),
    Row::Restore(ID::FilterInitialize),
};

SettingsPage<Display> Page(Builder::Mode mode) {
    return mode == Builder::Mode::TopMenu ? SettingsPage<Display>(TopRows) : SettingsPage<Display>(FilterRows);
}

}  // namespace

std::unique_ptr<GUISingleMenu> UsingDisplayConfigurationMenu::CreateDisplayConfiguration(
    const RowTemplate& itemTemplate, engine::Node& rootObject, const Display& configurationData, Mode mode,
    int cursorItemID) {
    return Page(mode).Create(itemTemplate, rootObject, configurationData, cursorItemID);
}

PageState<Display> UsingDisplayConfigurationMenu::CalcurateDisplayConfiguration(
    const GUISingleMenu& displayConfiguration, const Display& displayConfig, const Display& editDisplayConfig,
    Mode mode, bool close) {
    const Display shown = CreateDisplaySaveData(displayConfiguration, displayConfig, editDisplayConfig, mode);
    return Page(mode).GetState(displayConfiguration, shown, displayConfig, close);
}

Display UsingDisplayConfigurationMenu::CreateDisplaySaveData(const GUISingleMenu& displayConfiguration,
                                                             const Display& displayConfig,
                                                             const Display& editDisplayConfig, Mode mode) {
    return Page(mode).Read(displayConfiguration, mode == Mode::TopMenu ? editDisplayConfig : displayConfig);
}

Display UsingDisplayConfigurationMenu::InitilizeDisplay(GUISingleMenu& configuration, Mode mode,
                                                        Display displayConfig) {
    return Page(mode).Show(configuration,
                           mode == Mode::TopMenu ? Display::Reset() : Display::ResetFilter(displayConfig));
}

Display UsingDisplayConfigurationMenu::InitilizeRotate(GUISingleMenu& configuration, Display displayConfig) {
    return Page(Mode::TopMenu).Show(configuration, Display::ResetDirection(displayConfig));
}

int UsingDisplayConfigurationMenu::ConvertFloatToIntSliderParam(float value, float min, float max, int div) {
    // A stored strength can be any number, and not every one is an `int`.
    constexpr float Limit = 1e6F;
    const float step = (max - min) / static_cast<float>(div);
    const int truncated = static_cast<int>(std::clamp(value / step, -Limit, Limit));
    const auto distance = [&](int steps) { return std::abs(step * static_cast<float>(steps) - value); };
    if (truncated > 0 && distance(truncated - 1) < distance(truncated)) return truncated - 1;
    if (truncated < div && distance(truncated + 1) < distance(truncated)) return truncated + 1;
    return truncated;
}

float UsingDisplayConfigurationMenu::ConvertIntSliderParamToFloat(int value, float min, float max, int div) {
    return (max - min) / static_cast<float>(div) * static_cast<float>(value);
}

ValueLabels UsingDisplayConfigurationMenu::GetBackImageValueTexts() {
    return GetTextRange(T::DSetItem2_1, T::DSetItem2_4);
}

ValueLabels UsingDisplayConfigurationMenu::GetFrameValueTexts() {
    return GetTexts({T::DSetItem3_2, T::DSetItem3_1});
}

ValueLabels UsingDisplayConfigurationMenu::GetOffScreenValueTexts() {
    return GetTexts({T::DSetItem4_2, T::DSetItem4_1});
}

ValueLabels UsingDisplayConfigurationMenu::GetDirectionValueTexts() {
    return GetTexts({T::DSetItem5_1_1, T::DSetItem5_1_2, T::DSetItem5_2, T::DSetItem5_3});
}

ValueLabels UsingDisplayConfigurationMenu::GetFilterValueTexts() {
    return GetTexts({T::CommonNo, T::CommonYes});
}

ValueLabels UsingDisplayConfigurationMenu::GetTextureFilterValueTexts() {
    return GetTexts({T::DSetFilterItem7_2, T::DSetFilterItem7_1});
}

}  // namespace QX_Application
