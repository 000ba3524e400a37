#pragma once

#include "engine/ui/canvas.h"
#include "flow/scene_manager_wrapper.h"
#include "gui/common_resources.h"
#include "gui/widgets/country_manager.h"
#include "input/touch/tap_effect_manager.h"
#include "savedata/sound_resources.h"
#include "scenes/overlay/overlays.h"

namespace QX_Application::scenes {

/// What the application's entry object is made of: all that is shown or heard in every scene.
struct EntryParts {
    engine::Camera& canvasCamera;
    engine::Canvas& dialogCanvas;
    engine::Canvas& waitingIconCanvas;
    engine::Canvas& waitingIconFadeOverlayCanvas;
    Fade& fade;
    CommonResources::Templates commonTemplates;
    SoundResources soundResources;
    engine::Template<SceneManagerWrapper> sceneManagerWrapperTemplate;
    engine::Template<CountryManager> countryFlagsTemplate;
    engine::Template<TapEffectManager> tapEffectTemplate;
};

EntryParts BuildEntry(engine::Node& entry);

}  // namespace QX_Application::scenes
