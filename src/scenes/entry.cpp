/*
 * Assembles what the application shares between scenes. The camera, the canvases and the fade are
 * created at once under the entry node and the sounds are loaded, while the scene manager, the
 * flags and the tap effect are passed on as templates for the receiver to build.
 */
#include "scenes/entry.h"

#include "scenes/canvas_order.h"
#include "scenes/dialog/dialog.h"
#include "scenes/pad/tap_effect.h"
#include "scenes/widgets/country_flags.h"

namespace QX_Application::scenes {
namespace {

/// In the order of `SoundResources::AudioClipID`.
constexpr std::array<std::string_view, SoundResources::Num> SoundNames{
    "bgm_title",    "mode_start", "fix",  "cancel",  "select",         "change_large",
    "change_small", "slide",      "open", "invalid", "ranking_update",
};

// Clips are found by position, so they are pushed in the order of `SoundNames`. A surplus name
// there does not compile, but a missing one leaves an empty name at the end.
SoundResources LoadSounds() {
    SoundManager::AudioClips clips;
    for (const std::string_view name : SoundNames) clips.push_back(engine::LoadAudioClip(name));
    return SoundResources(std::move(clips));
}

SceneManagerWrapper& SceneManagerWrapperTemplate(engine::Node& parent) {
    return parent.AddChild("SceneManagerWrapper").Add<SceneManagerWrapper>();
}

}  // namespace

EntryParts BuildEntry(engine::Node& entry) {
    // Without the `auto&` return type the lambda would return the canvas by value.
    const auto canvas = [&](const char* name, int order) -> auto& {
        return entry.AddChild(name).Add<engine::Canvas>(order);
    };
    return {
        .canvasCamera = entry.AddChild("CanvasCamera").Add<engine::Camera>(),
        .dialogCanvas = canvas("DialogCanvas", canvas_order::Dialog),
        .waitingIconCanvas = canvas("WaitingIconCanvas", canvas_order::WaitingIcon),
        .waitingIconFadeOverlayCanvas = canvas("WaitingIconFadeOverlayCanvas", canvas_order::WaitingIconOverFade),
        .fade = FadeTemplate(entry),
        .commonTemplates = {{DialogTemplate, DialogVerticalTemplate}, {WaitingIconTemplate, WaitingIconTemplate}},
        .soundResources = LoadSounds(),
        .sceneManagerWrapperTemplate = SceneManagerWrapperTemplate,
        .countryFlagsTemplate = CountryFlags,
        .tapEffectTemplate = TapEffectManagerTemplate,
    };
}

}  // namespace QX_Application::scenes
