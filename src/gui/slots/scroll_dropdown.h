/*
 * Declares the rows of an open dropdown list and the component that moves a highlight over them.
 * The highlighted index is kept apart from the dropdown's own value, so moving through the list
 * does not choose anything; the menu reads SelectIndex when the player confirms.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/controls/dropdown.h"
#include "gui/button/gui_event_trigger.h"

namespace QX_Framework {

/// One row of the open country list.
class ProfileSettingCountryDropdownItem : public engine::Component {
public:
    using DropdownPointerEvent = std::function<void(ProfileSettingCountryDropdownItem&)>;

    ProfileSettingCountryDropdownItem(engine::Toggle& toggle, GUIEventTrigger& eventTrigger)
        : _Toggle(toggle), _EventTrigger(eventTrigger) {}

    // The index is the row's place among the collected rows, and pointer events report it back to
    // the list.
    void Init(int index) { _Index = index; }
    void SetPointerEnter(DropdownPointerEvent callback);
    int Index() const { return _Index; }
    void Highlight() { _Toggle->Select(); }

private:
    engine::Handle<engine::Toggle> _Toggle;
    engine::Handle<GUIEventTrigger> _EventTrigger;
    int _Index = 0;
};

/// Lets a pad move through a dropdown's open list. It is part of the list, and goes with it.
class ScrollDropdown : public engine::Component {
public:
    static constexpr int SkipTimeMax = 2;

    // The index starts from the dropdown's value so that SelectIndex is usable before Start has
    // run. The item height must match the real rows, since scroll offsets are computed from it.
    ScrollDropdown(engine::Dropdown& dropdown, engine::ScrollView& view, float itemHeight)
        : _Dropdown(dropdown), _View(view), _ItemHeight(itemHeight), _SelectIndex(dropdown.GetValue()) {}

    /// The highlighted row.
    int SelectIndex() const { return _SelectIndex; }
    void ScrollUp();
    void ScrollDown();
    void OnPointerEnter(const ProfileSettingCountryDropdownItem& item);

protected:
    void Start() override;
    void Update() override;

private:
    float TopOf(int index) const { return _ItemHeight * static_cast<float>(index); }
    void Select(int index);
    void StepTo(int index, float offset);

    engine::Handle<engine::Dropdown> _Dropdown;
    engine::Handle<engine::ScrollView> _View;
    float _ItemHeight;
    std::vector<engine::Handle<ProfileSettingCountryDropdownItem>> _ScrollItems;
    int _SelectIndex;
    int _SkipTime = 0;
    // Set by each controller step and cleared by Update; while it is set, pointer entries are
    // ignored.
    bool _SkipPointerEnter = false;
};

}  // namespace QX_Framework
