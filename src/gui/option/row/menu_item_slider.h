#pragma once

#include <functional>

#include "engine/controls/slider.h"
#include "engine/ui/text.h"
#include "gui/button/gui_event_trigger.h"
#include "gui/option/row/tinted_sprite.h"

namespace QX_Framework {

/// The widget of a number in a range. It follows the touch that drags it, to report when the edit begins and ends.
class MenuItemSlider : public engine::Component {
public:
    enum class State { Idle, EditStart, EditEndWait };

    struct Parts {
        engine::Handle<engine::Slider> slider;
        /// On the slider's node.
        engine::Handle<GUIEventTrigger> eventTrigger;
        engine::Handle<engine::Text> textValue;
        engine::Handle<engine::Image> imageFill;
        engine::Handle<engine::Image> imageHandle;
        engine::Handle<engine::Image> imageMeter;
        TintedSprite meterNormal;
        TintedSprite meterSelect;
        engine::Color colorNormal;
        engine::Color colorSelect;
    };

    /// Shared by all sliders; either may be empty.
    static void SetEditCallbacks(std::function<void()> onEditBegan, std::function<void()> onEditEnded);

    explicit MenuItemSlider(Parts parts) : _Parts(std::move(parts)) {}

    /// From now on a press on the slider starts an edit.
    void SetEvent();
    void OnPointerDown() { _State = State::EditStart; }
    void Calc();
    bool IsEditing() const { return _State == State::EditEndWait; }
    /// A locked slider takes no pointer.
    void SetLock(bool locked);

    void SetSelect(bool selected);
    bool IsSelected() const { return _IsSelected; }
    engine::Color GetPlainColor() const { return _IsSelected ? _Parts.colorSelect : _Parts.colorNormal; }

    engine::Slider& GetSlider() const { return *_Parts.slider; }
    engine::Text& GetTextValue() const { return *_Parts.textValue; }

private:
    void BeginEdit();
    void AwaitEditEnd();

    Parts _Parts;
    State _State = State::Idle;
    int _TouchIndex = -1;
    bool _IsSelected = false;
};

}  // namespace QX_Framework
