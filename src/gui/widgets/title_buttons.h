#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/button/gui_event_trigger.h"

namespace QX_Framework {

/// The title's button for signing in and out.
class LoginButton : public engine::Component {
public:
    struct Parts {
        engine::Text& labelText;
        engine::Image& image;
        GUIEventTrigger& eventTrigger;
        engine::Sprite normalFrameSprite;
        engine::Sprite selectedFrameSprite;
    };

    explicit LoginButton(Parts parts) : _Parts(std::move(parts)) {}

    void SetTextLabel(std::string_view label) { _Parts.labelText.SetText(label); }
    void SetSelect(bool isSelected);
    /// From here on the button is also selected while a pointer is over it.
    void SetPointerClickAction(std::function<void()> callback);

private:
    Parts _Parts;
};

/// The title's news button, with its badge for unread news.
class WebViewButton : public engine::Component {
public:
    WebViewButton(engine::Image& updateImage, GUIEventTrigger& eventTrigger)
        : _UpdateImage(updateImage), _EventTrigger(eventTrigger) {}

    void SetActiveUpdateIcon(bool active) { _UpdateImage->SetEnabled(active); }
    void SetPointerClickAction(std::function<void()> callback);

private:
    engine::Handle<engine::Image> _UpdateImage;
    engine::Handle<GUIEventTrigger> _EventTrigger;
};

}  // namespace QX_Framework
