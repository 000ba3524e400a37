#include "pausemenu/pages/using_display_pos_size_menu.h"

#include "pausemenu/settings_apply.h"

namespace QX_Application {

std::unique_ptr<GUIDisplayMenu> UsingDisplayPosSizeMenu::CreateDisplayMenu(
    const GUIDisplayMenu::ItemTemplate& itemTemplate, engine::Node& rootObject,
    const DisplayConfigSaveData& configurationData, Mode mode) {
    using T = TLocalizeText;
    const DisplayDirection direction = GetSaveDataDisplayDirection(configurationData);
    auto editor = std::make_unique<GUIDisplayMenu>();
    editor->Init(SettingsApply::GetPlacement(configurationData, direction),
                 SettingsApply::GetPlacement(DisplayConfigSaveData::Reset(), direction),
                 {GetText(T::DisplayCustomHorizontal), GetText(T::DisplayCustomVertical), GetText(T::DisplayCustomSize),
                  GetText(T::DisplayCustomRatio)},
                 mode, itemTemplate, rootObject, configurationData._IsDisplayOffScreen, direction);
    editor->SetActiveButton(true);
    editor->Open();
    return editor;
}

PageState<DisplayConfigSaveData> UsingDisplayPosSizeMenu::CalcuratedisplayPosSizeConfiguration(
    const GUIDisplayMenu& displayPosSizeConfiguration, const DisplayConfigSaveData& displayConfig, bool close) {
    const DisplayDirection direction = GetSaveDataDisplayDirection(displayConfig);
    const DisplayData& data = displayPosSizeConfiguration.GetDisplayInfo()._Data;
    DisplayConfigSaveData shown = displayConfig;
    shown.SetPositionInfo(direction, data._PositionX, data._PositionY);
    shown.SetSizeInfo(direction, data._Size, data._Ratio);
    return {shown, displayConfig, close || !displayPosSizeConfiguration.IsOpen()};
}

}  // namespace QX_Application
