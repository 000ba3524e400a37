#include "scenes/pause/pause_frame.h"

#include "gui/option/row/gui_multi_menu_item.h"
#include "scenes/frame/menu_frame.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;

// Four rows, and five and a half: as many as leave the picture in view.
constexpr float LowListHeight = 402;
constexpr float LowListHeightPortrait = 720;
/// Between the stick and the buttons.
constexpr float NarrowListWidth = 1000;
constexpr float StickReach = 388;
constexpr float PadHeightPortrait = 600;

enum class Preview { None, Picture, Pad };

Preview GetPreview(const GUIMenuFrameItem& frame) {
    if (frame.GetMode() == FrameMode::LayoutAndManual) return Preview::Picture;
    const Node::Children& rows = frame.GetParts().anchors.scrollItems.GetChildren();
    const bool buttonPage = !rows.empty() && rows.back()->Get<GUIMultiMenuItem>() != nullptr;
    return buttonPage || frame.GetMode() == FrameMode::VirtualPadSetting ? Preview::Pad : Preview::None;
}

void MakeWayForPreviews(GUIMenuFrameItem& frame, Shape shape) {
    Node& viewport = frame.GetParts().scrollRectObject;
    Node& rows = frame.GetParts().anchors.scrollItems;
    Node& bar = *viewport.Find("ScrollBar");
    Node& explanation = *frame.GetNode().Find("Explanation");
    const bool landscape = shape == Shape::Landscape;
    const float margin = (viewport.GetParent()->GetSize().y - viewport.GetSize().y) / 2;
    const float width = rows.GetSize().x;
    // Without it, strips of the picture would show between the rows.
    engine::Image& dock = AddFill(viewport, theme::Backdrop);
    engine::Image& edge = AddFill(viewport.AddChild("Edge").StretchAcross(1, 0, theme::LineWidth), theme::Line);

    AddLayoutRule(frame.GetNode(),
                  [=, &frame, &viewport, &rows, &bar, &explanation, &dock, &edge, arranged = Preview::None]() mutable {
                      const Preview preview = GetPreview(frame);
                      for (auto* part : {&dock, &edge})
                          part->SetEnabled(preview == Preview::Picture && !rows.GetChildren().empty());
                      if (std::exchange(arranged, preview) == preview) return;

                      if (preview == Preview::Picture) {
                          viewport.StretchAcross(0, 0, landscape ? LowListHeight : LowListHeightPortrait);
                      } else {
                          const bool abovePad = preview == Preview::Pad && !landscape;
                          viewport.Stretch({.bottom = abovePad ? PadHeightPortrait : margin, .top = margin});
                      }
                      if (!landscape) return;
                      rows.SetWidth(preview == Preview::Pad ? NarrowListWidth : width);
                      // The stick reaches into the footer.
                      const float aside = preview == Preview::Pad ? StickReach : 0;
                      explanation.Stretch({.left = aside, .right = aside});
                      bar.SetPosition({rows.GetSize().x / 2 + theme::Gap, 0});
                  });
}

}  // namespace

engine::Template<GUIMenuFrameItem> PauseFrameTemplate(Shape shape) {
    return [shape](Node& parent) -> GUIMenuFrameItem& {
        GUIMenuFrameItem& frame = MenuFrameTemplateFor(shape)(parent);
        // The menu sets the veil's opacity itself, so the tint must not thin it further.
        frame.GetParts().backImage.CrossFadeTint(theme::Backdrop, 0);
        frame.SetAlfaBackImage(theme::Veil.a);
        MakeWayForPreviews(frame, shape);
        return frame;
    };
}

}  // namespace QX_Application::scenes
