#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "savedata/sound_resources.h"

namespace QX_Framework {

enum class FlowID : std::int32_t { Non, Logo, FirstRegistration, Title, Emurater, Num, Root = Logo };

/// One row of the flow table.
struct FlowParam {
    std::string_view _FlowName;  // in the class registry
    std::string_view _SceneName;
    int _BGMAudioClipID = -1;
    bool _VirticalEnable = false;      // the scene has a portrait twin
    bool _AppVariationEnable = false;  // the scene's name takes the build variation's code
};

}  // namespace QX_Framework

namespace QX_Application {

/// The screens of this application.
struct FlowDefined {
    static constexpr std::string_view FlowNameLogo = "FlowLogo";
    static constexpr std::string_view FlowNameFirstRegistration = "FlowFirstRegistration";
    static constexpr std::string_view FlowNameTitle = "FlowTitle";
    static constexpr std::string_view FlowNameEmurater = "FlowEmurater";

    static constexpr std::string_view SceneNameLogo = "SceneLogo";
    static constexpr std::string_view SceneNameFirstRegistration = "SceneFirstRegistration";
    static constexpr std::string_view SceneNameTitle = "SceneTitle";
    static constexpr std::string_view SceneNameEmurater = "SceneEmurater";
    static constexpr std::string_view SceneNameStartMenu = "SceneStartMenu";

    /// Indexed by `FlowID`.
    static constexpr std::array<FlowParam, static_cast<std::size_t>(FlowID::Num)> FlowParams{{
        {"", "", SoundResources::Non, false, false},
        {FlowNameLogo, SceneNameLogo, SoundResources::Non, false, false},
        {FlowNameFirstRegistration, SceneNameFirstRegistration, SoundResources::Non, false, false},
        {FlowNameTitle, SceneNameTitle, SoundResources::BGM_0, true, true},
        {FlowNameEmurater, SceneNameEmurater, SoundResources::Non, false, true},
    }};
};

}  // namespace QX_Application
