#pragma once

#include <array>
#include <span>
#include <string_view>

#include "flow/flow_defined.h"
#include "framework/app_variation.h"
#include "framework/class_registry.h"
#include "framework/sound/sound_manager.h"
#include "gui/overlay/fade.h"
#include "gui/overlay/gui_waiting_manager.h"
#include "online/network_manager.h"

namespace QX_Framework {

/// What an application tells the framework about itself. All it refers to lasts for the whole run.
struct ApplicationParam {
    AppVariation::CopyrightType _Copyright = AppVariation::CopyrightType::KORV;
    const ClassRegistry* _ApplicationAssembly = nullptr;

    SoundManager::AudioClips _AudioClips;
    std::span<const SoundManager::AudioType> _AudioTypes;
    std::span<const FlowParam> _FlowParams;

    std::string_view _PlayerInfoClassName;
    std::string_view _SaveDataClassName;
    std::string_view _NetworkInfomationClassName;

    engine::Handle<Fade> _Fade;

    // The error dialogs of the game services, with their text ids.
    NetworkManager::DialogTemplate _DialogTemplate;
    NetworkManager::DialogTemplate _VirticalDialogTemplate;
    engine::Handle<engine::Node> _DialogParent;
    /// In the order of `NetworkErrorUtility::NetworkError`.
    std::array<int, 4> _NetworkErrorMessageLabels{};
    int _NetworkErrorButtonYesLabel = 0;
    int _NetworkErrorButtonNoLabel = 0;
    int _NetworkErrorButtonCloseLabel = 0;

    engine::Template<GuiWaitingItem> _WaitingIconTemplate;
    engine::Handle<engine::Node> _WaitingIconParent;
    engine::Handle<engine::Node> _WaitingIconFadeOverlayParent;
    // Text ids.
    std::array<int, 1> _WaitingIconInvitationMessageLabels{};
    std::array<int, 1> _WaitingIconJoinMessageLabels{};
    std::array<int, 4> _WaitingIconMatchingMessageLabels{};
    std::array<int, 4> _WaitingIconSetupGameMessageLabels{};
    std::array<int, 4> _WaitingIconReMatchingWaitMessageLabels{};
};

}  // namespace QX_Framework
