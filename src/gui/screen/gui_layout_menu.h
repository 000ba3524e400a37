#pragma once

#include <optional>
#include <vector>

#include "gui/screen/gui_display_calculation.h"
#include "gui/slots/gui_menu_base.h"
#include "gui/widgets/tab_animation_controller.h"
#include "savedata/records/display_config_save_data.h"

namespace QX_Framework {

/// The buttons of a `GUILayoutMenu`. A portrait template has none for left and right.
class GUILayoutMenuItem : public engine::Component {
public:
    struct Parts {
        engine::Handle<AnimationButton> buttonMiddle;
        engine::Handle<AnimationButton> buttonLeft;
        engine::Handle<AnimationButton> buttonRight;
        engine::Handle<AnimationButton> buttonDot;
        engine::Handle<AnimationButton> buttonFull;
        engine::Handle<AnimationButton> buttonCustom;
    };

    explicit GUILayoutMenuItem(Parts parts) : _Parts(std::move(parts)) {}

    /// Those of that direction, in cursor order.
    std::vector<AnimationButton*> GetAnimationButtons(DisplayDirection direction) const;
    void Term() {}

private:
    Parts _Parts;
};

/// The menu of the game picture's preset placements. Its cursors and ids are the preset ids that it inherits.
class GUILayoutMenu : public GUIMenuBase, public QX_Application::DisplayLayout {
public:
    enum class InputEvent { None = -1, Left, Right, Fix, Cancel };

    using ItemTemplate = engine::Template<GUILayoutMenuItem>;

    using GUIMenuBase::Init;
    /// `initData` is the default placement, from which the presets are worked out.
    void Init(const DisplayData& initData, const ItemTemplate& itemTemplate, engine::Node& rootObject,
              bool displayOffScreen);
    void Term() override;
    /// `Cancel` closes the menu.
    void SetInput(InputEvent input) { _InputEvent = input; }
    void Calc() override;

    /// A preset without a button selects the first.
    void SetCursor(int cursor) override;
    int GetFixID() const override { return _AnimationController.GetFix(); }
    int GetSelectID() const override { return _AnimationController.GetSelectID(); }

    /// None for the custom presets.
    std::optional<DisplayInfo> GetDisplayInfo(int id, DisplayDirection direction) const {
        return GetDisplayInfo(id, _DefaultData, _DisplayOffScreen, direction);
    }
    static std::optional<DisplayInfo> GetDisplayInfo(int id, const DisplayData& data, bool displayOffScreen,
                                                     DisplayDirection direction) {
        return GUIDisplayCalculation::GetPreset(id, data, displayOffScreen, direction);
    }

private:
    using LayoutMenuAnimationController = TabAnimationController;

    LayoutMenuAnimationController _AnimationController;
    DisplayData _DefaultData;
    engine::Handle<GUILayoutMenuItem> _MenuItem;
    InputEvent _InputEvent = InputEvent::None;
    std::vector<int> _ButtonID;
    bool _DisplayOffScreen = false;
};

}  // namespace QX_Framework
