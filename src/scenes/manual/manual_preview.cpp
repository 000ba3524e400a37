/*
 * Returns a scene builder that puts a prompt on a canvas and adds the component that opens the
 * manual, giving it the orientation, the window template and the prompt.
 */
#include "scenes/manual/manual_preview.h"

#include "engine/ui/canvas.h"
#include "gui/manual/manual_page_creator.h"
#include "scenes/canvas_order.h"
#include "scenes/manual/manual_window.h"
#include "scenes/pieces/labels.h"

namespace QX_Application::scenes {

engine::SceneBuilder ManualPreviewScene(Shape shape) {
    // The shape is captured by value because the builder runs after this call has returned.
    return [shape](engine::Node& root) {
        engine::Node& canvas = root.AddChild("PreviewCanvas").Add<engine::Canvas>(canvas_order::Scene).GetNode();
        engine::Node& prompt = canvas.AddChild("Prompt");
        AddLabel(prompt, label::Heading.Centered(), "Press C to open the manual");
        canvas.Add<ManualPageCreater>(shape == Shape::Portrait, ManualTemplate, prompt);
    };
}

}  // namespace QX_Application::scenes
