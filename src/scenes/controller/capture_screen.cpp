/*
 * Builds the screen that leads through the steps of setting up a controller: a panel with progress
 * marks, a picture of the control, a prompt and a button, and beside it a room for the pad
 * preview. The nodes are made once and handed over as the parts of a
 * `GuiControllerEditorMenuItem`. From then on its `showControl` callback changes the picture and
 * the marks, and the animator's parameter opens and closes the panel.
 */
#include "scenes/controller/capture_screen.h"

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "scenes/canvas_order.h"
#include "scenes/controller/control_picture.h"
#include "scenes/pieces/buttons.h"
#include "scenes/pieces/layout.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using engine::Vec2;
using Item = GuiControllerEditorMenuItem;
namespace anchor = engine::anchor;

// The steps count from 0, so `End` is their number and not a step itself.
constexpr int Steps = static_cast<int>(ControllerEditFlow::End);
constexpr float Padding = 40;
constexpr float ProgressHeight = 48;
constexpr float CountWidth = 150;
constexpr Vec2 PipSize{44, 16};
constexpr Vec2 NextSize{372, 84};

/// A row of marks, one for each step, and the count beside it.
class Progress {
public:
    explicit Progress(Node& row)
        : _Count(AddLabel(row.AddChild("Count").StretchDown(1, 0, CountWidth), label::Row.Racing().FlushRight())) {
        // The row is as wide as its marks and the count together, which lets the caller place it
        // by its centre.
        row.SetWidth(Steps * PipSize.x + CountWidth);
        for (int step = 0; step < Steps; ++step) {
            // Marks follow each other every 44 units, so the third starts at 88.
            const Vec2 position{static_cast<float>(step) * PipSize.x, 0};
            _Pips.emplace_back(AddPlate(row.AddChild("Pip").Place(anchor::Left, position, PipSize)));
        }
    }

    // `current` counts from 0. For 2 the text begins with "3 / ", the first two marks show as
    // done, the third as current and the rest as still to come.
    void Show(int current) const {
        _Count->SetText(std::to_string(current + 1) + " / " + std::to_string(Steps));
        for (int step = 0; const auto& pip : _Pips) {
            pip->SetColor(step < current ? theme::Selection : step == current ? theme::Text : theme::Line);
            ++step;
        }
    }

private:
    engine::Handle<engine::Text> _Count;
    std::vector<engine::Handle<engine::Image>> _Pips;
};

// The shape is read once, while the screen is built. Every shape but landscape gets the narrower,
// taller panel.
Node& AddPromptPanel(Node& body) {
    Node& panel = body.AddChild("PromptPanel");
    if (CurrentShape() == Shape::Landscape) return panel.Place(anchor::Center, {0, 0}, {1200, 720});
    return panel.Place(anchor::Center, {0, 240}, {984, 800});
}

// Closing takes no time, while opening fades the panel in and grows it from 0.96 of its size.
engine::Animator& AddOpening(Node& screen, Node& panel) {
    auto& animator = screen.Add<engine::Animator>();
    animator.AddParameter(Item::ParamName, engine::Animator::Type::Bool);
    animator.AddState("Closed", 0).When(Item::ParamName, 0).Opacity(panel, 0);
    animator.AddState("Open", theme::TransitionTime).When(Item::ParamName).Opacity(panel, 1, 0).Scale(panel, 1, 0.96F);
    return animator;
}

}  // namespace

Item& ControllerCaptureScreen(Node& parent) {
    Node& screen = AddBody(parent);
    Node& panel = AddPromptPanel(screen);
    engine::Image& back = AddPanel(panel);
    AddPanelOutline(panel);

    const Progress progress(panel.AddChild("Progress").Place(anchor::Top, {0, -Padding}, Vec2(ProgressHeight)));
    // The padding above the progress row, the row and the padding below it: 2 × 40 + 48 = 128.
    const float stageTop = 2 * Padding + ProgressHeight;
    Node& stage = panel.AddChild("Control").StretchAcross(1, -stageTop, ControlPictureSize);
    // The prompt gets the height left between the picture and the button, so enlarging either one
    // shrinks the room for its text.
    Node& prompt = panel.AddChild("Prompt").Stretch({.left = Padding,
                                                     .bottom = Padding + NextSize.y + theme::Gap / 2,
                                                     .right = Padding,
                                                     .top = stageTop + ControlPictureSize + theme::Gap / 2});
    Node& next = panel.AddChild("Next").Place(anchor::Bottom, {0, Padding}, NextSize);

    // A child of the screen and not of the panel, so the opening animation does not fade or scale
    // it.
    Node& preview = screen.AddChild("Preview");
    preview.Add<engine::Canvas>(canvas_order::ControllerPreview);

    // The callback outlives this function. It therefore copies `progress`, a local whose handles
    // lead to the nodes, while `stage` refers to a node that belongs to the screen. It is mutable
    // because it remembers the picture from one call to the next.
    return screen.Add<Item>(Item::Parts{
        .image = back,
        .text = AddLabel(prompt, label::Paragraph.Centered()),
        .button = PlateButton(next).NormalAfterFix().Make(),
        .animator = AddOpening(screen, panel),
        .padRoom = preview.AddChild("PadRoom").Stretch(engine::Edges::All(theme::Gap)),
        .showControl =
            [&stage, progress, picture = engine::Handle<Node>()](ControllerEditFlow step) mutable {
                // The handle is empty on the first call. Later the old picture must go, or it
                // would stay on the stage with the new one.
                if (picture) picture->Destroy();
                picture = AddControlPicture(stage, step);
                progress.Show(static_cast<int>(step));
            },
    });
}

}  // namespace QX_Application::scenes
