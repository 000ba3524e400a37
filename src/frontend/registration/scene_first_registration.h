/*
 * Bundles the nodes and templates from which the registration flow builds its frame, its two entry
 * rows and its dialogs, and ties them to that flow's id.
 */
#pragma once

#include <utility>

#include "flow/scene_entry.h"
#include "gui/frame/gui_menu_frame_item.h"
#include "gui/slots/gui_profile_setting_menu.h"

namespace QX_Application {

/// What `FlowFirstRegistration` needs of its scene.
struct SceneFirstRegistration : SceneEntry {
    struct Parts {
        // Held by reference, so both nodes must outlive this entry.
        engine::Node& guiParent;
        engine::Node& dialogParent;
        engine::Template<GUIMenuFrameItem> menuFrameTemplate;
        GUIProfileSettingMenu::NameTemplate profileNameTemplate;
        GUIProfileSettingMenu::CountryTemplate profileCountryTemplate;
    };

    explicit SceneFirstRegistration(Parts sceneParts)
        : SceneEntry(FlowID::FirstRegistration), parts(std::move(sceneParts)) {}

    const Parts parts;
};

}  // namespace QX_Application
