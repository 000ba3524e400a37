#include "scenes/pause/pause_frame.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scenes.h"
#include "gui/option/row/gui_multi_menu_item.h"
#include "pausemenu/layout/pad_layout_parts.h"
#include "scenes/frame/menu_frame.h"
#include "scenes/pieces/shapes.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;

// Four rows and six: as many as leave the picture in view.
constexpr float LowListHeight = 402;
constexpr float LowListHeightPortrait = 766;
/// Between the stick and the buttons.
constexpr float NarrowListWidth = 1000;
/// How far from the sides the stick and the buttons reach into the footer.
constexpr float PadReach = 440;
constexpr float PadHeightPortrait = 635;

enum class Preview { None, Picture, Pad };

Preview GetPreview(const GUIMenuFrameItem& frame) {
    if (frame.GetMode() == FrameMode::LayoutAndManual) {
        const auto isPadEditor = [](const auto& node) { return node->template Get<PadLayoutCanvas>() != nullptr; };
        return std::ranges::any_of(engine::GetSceneRoot().GetChildren(), isPadEditor) ? Preview::Pad : Preview::Picture;
    }
    const Node::Children& rows = frame.GetParts().anchors.scrollItems.GetChildren();
    const bool buttonPage = !rows.empty() && rows.back()->Get<GUIMultiMenuItem>() != nullptr;
    return buttonPage || frame.GetMode() == FrameMode::VirtualPadSetting ? Preview::Pad : Preview::None;
}

/// Keeps the frame's list and explanation clear of what the page previews.
class PreviewRoom : public engine::Component {
public:
    PreviewRoom(GUIMenuFrameItem& frame, Shape shape)
        : _Frame(frame),
          _List(frame.GetParts().scrollRectObject),
          _Rows(frame.GetParts().anchors.scrollItems),
          _Dock(AddDock(_List)),
          _Landscape(shape == Shape::Landscape),
          _Margin((_List.GetParent()->GetSize().y - _List.GetSize().y) / 2),
          _RowWidth(_Rows.GetSize().x) {
        // Behind the rows.
        _List.GetChildren().front()->BringToFront();
    }

protected:
    void LayOut() override {
        const Preview preview = GetPreview(_Frame);
        _Dock.SetActive(preview == Preview::Picture && !_Rows.GetChildren().empty());
        if (std::exchange(_Arranged, preview) == preview) return;

        const bool pad = preview == Preview::Pad;
        if (preview == Preview::Picture) {
            _List.StretchAcross(0, 0, _Landscape ? LowListHeight : LowListHeightPortrait);
        } else {
            _List.Stretch({.bottom = pad && !_Landscape ? PadHeightPortrait : _Margin, .top = _Margin});
        }
        if (!_Landscape) return;

        _Rows.SetWidth(pad ? NarrowListWidth : _RowWidth);
        _List.Find("ScrollBar")->SetPosition({_Rows.GetSize().x / 2 + theme::Gap, 0});
        const float aside = pad ? PadReach : 0;
        _Frame.GetParts().scrollText.GetNode().Stretch({.left = aside, .right = aside});
    }

private:
    GUIMenuFrameItem& _Frame;
    Node& _List;
    Node& _Rows;
    Node& _Dock;
    bool _Landscape;
    float _Margin;
    float _RowWidth;
    Preview _Arranged = Preview::None;
};

}  // namespace

engine::Template<GUIMenuFrameItem> PauseFrameTemplate(Shape shape) {
    return [shape](Node& parent) -> GUIMenuFrameItem& {
        GUIMenuFrameItem& frame = MenuFrameTemplateFor(shape)(parent);
        // The menu sets the veil's opacity itself, so the tint must not thin it further.
        frame.GetParts().backImage.CrossFadeTint(theme::Backdrop, 0);
        frame.SetAlfaBackImage(theme::Veil.a);
        frame.GetNode().Add<PreviewRoom>(frame, shape);
        return frame;
    };
}

}  // namespace QX_Application::scenes
