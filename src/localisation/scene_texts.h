#pragma once

#include <string>

namespace QX_Application {

/// The rows of `scene_texts.inc`: words that only the templates show.
enum class SceneText {
    // The title's corner
    News,
    Controller,

    // The screen editor
    PositionOrSize,
    Reset,

    // The ranking view
    NoScores,
    NoScoresHint,
};

/// The text in the current language.
std::string GetSceneText(SceneText id);

}  // namespace QX_Application
