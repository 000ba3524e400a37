#pragma once

#include <array>
#include <vector>

#include "gui/option/row/gui_menu_item_base.h"
#include "gui/option/row/menu_item_label.h"
#include "gui/option/row/menu_item_slider.h"
#include "gui/option/row/menu_item_toggle.h"

namespace QX_Framework {

/// One value of a row on the screen: shows it in the widget of its kind, with the selection and the default's colour.
/// Each widget is on a node of its own, which is active only while the widget is in use.
class GUIMenuItemBase::ItemInfo {
public:
    using InfoType = ValueInfoBase::InfoType;

    struct Parts {
        /// The highlight of a selected value.
        engine::Handle<engine::Image> backImage;
        engine::Handle<MenuItemLabel> itemLabel;
        engine::Handle<MenuItemSlider> itemSlider;
        engine::Handle<MenuItemToggle> itemToggle;
    };

    explicit ItemInfo(Parts parts) : _Parts(std::move(parts)) {}
    virtual ~ItemInfo() = default;

    /// `NoValue` for none. Set it before `SetInfo`.
    void SetDefaultValue(int value) { _DefaultValue = value; }
    /// Takes over the kind, the texts and the number of `info`, which may be null.
    void SetInfo(const ValueInfoBase* info);
    InfoType GetType() const { return _Type; }
    /// Shows the widget of that kind and hides the others.
    void SetEnable(InfoType type);
    /// Values that are shown in the default's colour while there is no default.
    void SetChangeColorValues(std::vector<int> values);

    void SetValue(int value);
    /// What a slider, a toggle or a constant text shows; 0 for the other kinds.
    int GetValue() const;

    void SetSelect(bool selected);
    virtual void SetEnableBackImage(bool enable);
    /// Keeps pointers from changing the value while another row is being edited.
    void SetLockSlider(bool disabled);
    bool IsEditing() const { return _Parts.itemSlider->IsEditing(); }
    /// The left and the right arrow.
    std::array<AnimationButton*, 2> GetAnimationButtons() const;
    void Calc();

private:
    bool ShowsLabel() const { return HasArrows(_Type) || _Type == InfoType::ConstLabel; }
    /// Empty when there is no such text.
    const std::string& LabelAt(int value) const;
    bool IsMarkedLabel() const;
    void CheckColor();

    Parts _Parts;
    InfoType _Type = InfoType::None;
    ValueLabels _Labels;
    bool _EnableLoop = false;
    int _ShownLabel = 0;
    int _DefaultValue = ValueInfoBase::NoValue;
    std::vector<int> _ChangeColorValues;
};

/// A value with a wider highlight for lists of texts.
class GUIMenuItemBase::ItemLongInfo : public ItemInfo {
public:
    ItemLongInfo(Parts parts, engine::Image& backImageLong)
        : ItemInfo(std::move(parts)), _BackImageLong(backImageLong) {}

    void SetEnableBackImage(bool enable) override;

private:
    engine::Handle<engine::Image> _BackImageLong;
};

}  // namespace QX_Framework
