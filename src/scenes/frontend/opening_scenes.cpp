/*
 * Builds the node trees of the logo scene and the registration scene and puts on each root the
 * component that runs it. Neither tree is fixed to a display direction: the logo is turned by a
 * layout rule, and the registration frame gets its shape only when its template is called.
 */
#include "scenes/frontend/opening_scenes.h"

#include "engine/ui/canvas.h"
#include "framework/screen_wrapper.h"
#include "frontend/logo/scene_logo.h"
#include "frontend/registration/scene_first_registration.h"
#include "localisation/localize_manager_base.h"
#include "scenes/canvas_order.h"
#include "scenes/frame/menu_frame.h"
#include "scenes/pieces/labels.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"
#include "scenes/widgets/profile_rows.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
namespace anchor = engine::anchor;

constexpr engine::Vec2 LogoSize{960, 520};

Node& AddCanvas(Node& root) {
    return root.AddChild("Canvas").Add<engine::Canvas>(canvas_order::Scene).GetNode();
}

/// On no canvas, so never seen: measuring a text is what loads its font.
Node& FontLoader(Node& parent) {
    Node& node = parent.AddChild("TextInitialize");
    for (const LabelStyle& style : {label::Row, label::Button, label::Caption}) {
        AddLabel(node, style, GetText(TLocalizeText::TitleGameTitle)).GetPreferredWidth();
    }
    return node;
}

// The default argument `CurrentShape()` is evaluated on each call, so the frame follows the
// direction in force when it is built. Passing the result of `OpaqueMenuFrameTemplateFor()` to the
// scene instead would fix the shape too early.
GUIMenuFrameItem& FrameForDirection(Node& parent) {
    return OpaqueMenuFrameTemplateFor()(parent);
}

}  // namespace

void BuildLogoScene(Node& root) {
    Node& canvas = AddCanvas(root);
    Node& background = canvas.AddChild("Background").Place(anchor::Center, {0, 0}, engine::Canvas::ReferenceSize);
    Node& logo = canvas.AddChild("Logo").Place(anchor::Center, {0, 0}, LogoSize);
    // Until the flow has given it a picture, it would be a white box.
    logo.SetActive(false);
    // Only the logo turns; the background keeps the canvas's reference size and orientation.
    // Reading the rotation in the rule picks up a direction that is set after the scene was built.
    AddLayoutRule(logo, [&logo] { logo.SetRotation(ScreenWrapper::Instance().GetCanvasRotation()); });

    const SceneLogo::Logo maker{engine::LoadSprite("logo/maker"), theme::Backdrop};
    root.Add<SceneLogo>(SceneLogo::Parts{
        .rootCanvas = canvas,
        .bgImage = AddFill(background, engine::Color::Clear()),
        .logoImage = logo.Add<engine::Image>(engine::Color::White()).Contain(),
        .logos = {maker},
        .textInitializeTemplate = FontLoader,
    });
}

void BuildRegistrationScene(Node& root) {
    Node& canvas = AddCanvas(root);
    AddFill(canvas.AddChild("Background"), theme::Backdrop);
    // Dialogs get a canvas of their own under the root, so `canvas_order` and not the tree decides
    // how they stack against the scene.
    root.Add<SceneFirstRegistration>(SceneFirstRegistration::Parts{
        .guiParent = canvas.AddChild("Gui"),
        .dialogParent = root.AddChild("Dialogs").Add<engine::Canvas>(canvas_order::Dialog).GetNode(),
        .menuFrameTemplate = FrameForDirection,
        .profileNameTemplate = ProfileNameRow,
        .profileCountryTemplate = ProfileCountryRow,
    });
}

}  // namespace QX_Application::scenes
