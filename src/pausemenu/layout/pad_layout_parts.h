#pragma once

#include <functional>
#include <utility>

#include "engine/ui/image.h"
#include "framework/namespaces.h"
#include "framework/screen_wrapper.h"
#include "gui/button/gui_event_trigger.h"
#include "input/input_ids.h"

namespace QX_Application {

/// The canvas of the pad layout editor, which is never turned.
class PadLayoutCanvas : public engine::Component {
public:
    /// Each marker limits the controls towards the upright screen's top in one display direction.
    struct Parts {
        engine::Handle<engine::Node> horizontalUp;
        engine::Handle<engine::Node> horizontalDown;
        engine::Handle<engine::Node> verticalLeft;
        engine::Handle<engine::Node> verticalRight;
        engine::Handle<engine::Node> imageRoot;  // the parent of the rectangles and the handle
    };

    explicit PadLayoutCanvas(Parts parts) : _Parts(std::move(parts)) {}

    engine::Node& ImageRoot() const { return *_Parts.imageRoot; }
    /// The pixels within which the controls have to stay.
    engine::Rect GetAllowedArea(DisplayDirection direction) const;

private:
    Parts _Parts;
};

/// The rectangle by which one control of the pad is dragged.
class RectImage : public GUIEventTrigger {
public:
    using OnPointerCallback = std::function<void(const RectImage&)>;

    RectImage(engine::Image& image, engine::Node& scaleCursorRoot) : _Image(image), _ScaleCursorRoot(scaleCursorRoot) {}

    void Init(VirtualButtonID id, OnPointerCallback press, OnPointerCallback release, OnPointerCallback exit);

    VirtualButtonID ButtonId() const { return _ButtonId; }
    engine::Image& Image() const { return *_Image; }
    /// Where the handle sits while this rectangle is selected.
    engine::Node& ScaleCursorRoot() const { return *_ScaleCursorRoot; }

private:
    engine::Handle<engine::Image> _Image;
    engine::Handle<engine::Node> _ScaleCursorRoot;
    VirtualButtonID _ButtonId = VirtualButtonID::None;
};

/// The handle by which the selected control is resized.
class ScaleCursor : public GUIEventTrigger {
public:
    void Init(std::function<void()> press, std::function<void()> release);
};

}  // namespace QX_Application
