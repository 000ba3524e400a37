/*
 * Carries the templates and the two colours that `GUIPadLayoutMenu::Init` receives; the part
 * classes are only declared, so including it does not bring in their definitions.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "framework/namespaces.h"

namespace QX_Application {

class PadLayoutCanvas;
class RectImage;
class ScaleCursor;

/// The look of the pad layout editor.
struct GUIPadLayoutMenuItem {
    engine::Template<RectImage> RectTemplate;
    engine::Template<ScaleCursor> ScaleCursorTemplate;
    engine::Template<PadLayoutCanvas> CanvasTemplate;
    engine::Color NormalColor;
    engine::Color SelectedColor;
};

}  // namespace QX_Application
