#pragma once

#include <utility>

#include "flow/scene_entry.h"
#include "gui/button/bluetooth_button.h"
#include "gui/frame/gui_menu_frame_item.h"
#include "gui/manual/manual.h"
#include "gui/option/row/gui_multi_menu_item.h"
#include "gui/option/row/gui_single_menu_item.h"
#include "gui/slots/gui_save_menu.h"
#include "gui/widgets/title_badges.h"
#include "gui/widgets/title_buttons.h"
#include "localisation/localize_image.h"
#include "pausemenu/controller/gui_controller_editor_menu_item.h"
#include "ranking/ranking_full_screen_root.h"

namespace QX_Application {

/// What `FlowTitle` needs of its scene. The scene also carries the `WebViewManager`.
struct SceneTitle : SceneEntry {
    /// The values with which the column is sent off.
    static constexpr int IndexLandscape = 1;
    static constexpr int IndexPortrait = 2;

    /// A button and the place where it is built.
    template <class T>
    struct ButtonPlace {
        engine::Node& root;
        engine::Template<T> buttonTemplate;

        T& Create() const { return buttonTemplate(root); }
    };

    /// Each of its templates has an `AnimationButton` on the same node.
    struct Column {
        /// The first row is centred on it.
        engine::Node& rootMode;
        /// Its first parameter sends the column off.
        engine::Animator& animatorButtonGroup;
        engine::Template<TitleButton> modeTemplateLandscape;
        engine::Template<TitleButton> modeTemplatePortrait;
        engine::Template<RankingButton> rankingTemplate;
        engine::Template<SaveButton> saveTemplate;
    };

    struct Buttons {
        ButtonPlace<LoginButton> login;
        ButtonPlace<BluetoothButton> bluetooth;
        ButtonPlace<GUIEventTrigger> policy;
        ButtonPlace<GUIEventTrigger> terms;
        ButtonPlace<WebViewButton> webView;
    };

    struct Lettering {
        LocalizeImage& imageLogoSeries;
        LocalizeImage& imageGame;
        engine::Text& titleNameText;
        ScrollText& guideText;
        engine::Text& versionText;
        engine::Text& copylightText;
    };

    /// What opens over the title.
    struct Windows {
        engine::Node& rootMenuFrame;
        engine::Node& dialogRoot;
        Manual& manualCmp;
        engine::Template<GUIMenuFrameItem> menuFrameTemplate;
        GUISaveMenu::SlotTemplate saveSlotTemplate;
        GUISaveMenu::ModeTitleTemplate saveSubTitleTemplate;
        engine::Template<RankingFullScreenRoot> rankingBoardTemplate;
        engine::Template<GUISingleMenuItem> menuItemSingleTemplate;
        engine::Template<GUIMultiMenuItem> menuItemMultiTemplate;
        engine::Template<GuiControllerEditorMenuItem> controllerSettingsFrameTemplate;
    };

    struct Parts {
        /// Holds everything else, and is turned to the display direction.
        engine::Node& rootCanvas;
        Lettering lettering;
        Column column;
        Buttons buttons;
        Windows windows;
    };

    explicit SceneTitle(Parts sceneParts) : SceneEntry(FlowID::Title), parts(std::move(sceneParts)) {}

    const Parts parts;
};

}  // namespace QX_Application
