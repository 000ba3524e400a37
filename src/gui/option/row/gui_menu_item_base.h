#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "gui/button/animation_button.h"
#include "gui/frame/scroll_text.h"
#include "gui/option/value/value_info_base.h"

namespace QX_Framework {

/// The component of a row template: a caption on a button, and the widgets of the row's values.
class GUIMenuItemBase : public engine::Component {
public:
    // In item_info.h.
    class ItemInfo;
    class ItemLongInfo;

    /// The text colour of a value that equals its row's default.
    static constexpr engine::Color ColorDefaultValue = engine::Color::Bytes(108, 255, 0);

    struct Caption {
        engine::Handle<AnimationButton> buttonLabel;
        /// When present it shows the caption in place of the button's label.
        engine::Handle<ScrollText> scrollTextLabel = nullptr;
        /// Lets the template give the caption all the room of a row that has no value.
        std::function<void(const std::string& label, bool hasValue)> arrange = nullptr;
    };

    AnimationButton& GetButtonLabel() const { return *_Caption.buttonLabel; }
    /// Null when the row has no such column.
    virtual ItemInfo* GetItemInfo(ValueColumn column) = 0;
    /// Whether the value is there and switched on.
    virtual bool IsValueEnabled(ValueColumn column) const = 0;
    /// The caption's button, then the previous and the next arrow of each column.
    std::vector<AnimationButton*> GetAnimationButtons();

    virtual void Calc() = 0;
    /// Whether the values look as those of the row under the cursor.
    virtual void SetSelect(bool selected) = 0;
    /// Ignores hovering over the values for the next few steps.
    virtual void SkipPointerEnter() {}
    void Term() { GetNode().Destroy(); }

    void SetValueChangedCallback(std::function<void(ValueColumn)> callback);
    /// For the template to call when a pointer has changed what a widget shows.
    void OnValueChanged(ValueColumn column = ValueColumn::Main) const;

protected:
    explicit GUIMenuItemBase(Caption caption) : _Caption(std::move(caption)) {}

    void SetCaption(const std::string& label, bool hasValue);

private:
    Caption _Caption;
    std::function<void(ValueColumn)> _ValueChangedCallback;
};

}  // namespace QX_Framework
