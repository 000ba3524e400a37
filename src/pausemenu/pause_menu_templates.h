#pragma once

#include "engine/scene/node.h"
#include "pausemenu/layout/gui_pad_layout_menu_item.h"

namespace QX_Framework {
class GUIDisplayMenuItem;
class GUILayoutMenuItem;
class GUIMenuFrameItem;
class GUIMultiMenuItem;
class GUISaveMenuItem;
class GUISaveMenuModeTitle;
class GUISingleMenuItem;
class ProfileSettingCountryItem;
class ProfileSettingNameItem;
}  // namespace QX_Framework

namespace QX_Application {

class RankingFullScreenRoot;

/// What the pause menu is built from in one orientation.
struct PauseMenuTemplates {
    engine::Template<GUIMenuFrameItem> _MenuFrame;
    engine::Template<GUISingleMenuItem> _MenuItem;
    engine::Template<GUIMultiMenuItem> _MenuMultiItem;
    engine::Template<GUISaveMenuModeTitle> _SaveSubTitleTemplate;
    engine::Template<ProfileSettingNameItem> _ProfileNameTemplate;
    engine::Template<ProfileSettingCountryItem> _ProfileCountryTemplate;
    engine::Template<GUILayoutMenuItem> _LayoutTemplate;
    engine::Template<GUIDisplayMenuItem> _DisplayPosSizeTemplate;
    GUIPadLayoutMenuItem _VirtualPadLayoutTemplate;
};

/// The whole look of the pause menu, which the play scene hands it.
struct PauseMenuLook {
    PauseMenuTemplates landscape;
    PauseMenuTemplates portrait;
    engine::Template<GUISaveMenuItem> saveSlot;
    engine::Template<RankingFullScreenRoot> rankingBoard;
};

}  // namespace QX_Application
