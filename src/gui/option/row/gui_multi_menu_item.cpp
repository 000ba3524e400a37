#include "gui/option/row/gui_multi_menu_item.h"

namespace QX_Framework {

using InfoType = ValueInfoBase::InfoType;

GUIMultiMenuItem::GUIMultiMenuItem(const Parts& parts)
    : GUIMenuItemBase(parts.caption),
      _ItemInfo1(parts.value1, *parts.backImageLong),
      _ItemInfo2(parts.value2),
      _Item1EventTrigger(parts.item1EventTrigger),
      _Item2EventTrigger(parts.item2EventTrigger) {}

void GUIMultiMenuItem::Init(const std::string& label, const ValueInfoBase* value1, const ValueInfoBase* value2) {
    SetCaption(label, TypeOf(value1) != InfoType::None || TypeOf(value2) != InfoType::None);
    _ItemInfo1.SetInfo(value1);
    _ItemInfo2.SetInfo(value2);
    WatchArea(*_Item1EventTrigger, _ItemInfo1, &GUIMultiMenuItem::SetSelectMainItem);
    WatchArea(*_Item2EventTrigger, _ItemInfo2, &GUIMultiMenuItem::SetSelectSubItem);
    SkipPointerEnter();
    SetSelect(false);
    ExitBackImage();
}

void GUIMultiMenuItem::WatchArea(GUIEventTrigger& area, const ItemInfo& value, void (GUIMultiMenuItem::*onEnter)()) {
    area.SetEnabled(IsEditable(value.GetType()));
    area.SetPointerEnterAction([this, onEnter](const engine::PointerEvent&) { (this->*onEnter)(); });
    area.SetPointerExitAction([this](const engine::PointerEvent&) { ExitBackImage(); });
}

GUIMenuItemBase::ItemInfo* GUIMultiMenuItem::GetItemInfo(ValueColumn column) {
    return column == ValueColumn::Main ? &_ItemInfo1 : &_ItemInfo2;
}

void GUIMultiMenuItem::ChangeSubValue(const ValueInfoBase& info, int defaultValue) {
    _ItemInfo2.SetDefaultValue(defaultValue);
    _ItemInfo2.SetInfo(&info);
    SetEnableSubValue(_Enable);
}

void GUIMultiMenuItem::SetEnableSubValue(bool enable) {
    _Enable = enable;
    _ItemInfo2.SetEnable(enable ? _ItemInfo2.GetType() : InfoType::None);
    _ItemInfo2.SetSelect(enable && _IsSubSelected);
}

void GUIMultiMenuItem::ShowSelection(bool main, bool sub) {
    _IsSubSelected = sub;
    _ItemInfo1.SetSelect(main);
    _ItemInfo2.SetSelect(sub && _Enable);
}

void GUIMultiMenuItem::Calc() {
    _ItemInfo1.Calc();
    _ItemInfo2.Calc();
    if (_SkipPointerEnter && ++_SkipTime > SkipTimeMax) _SkipPointerEnter = false;
}

void GUIMultiMenuItem::SkipPointerEnter() {
    _SkipPointerEnter = true;
    _SkipTime = 0;
}

void GUIMultiMenuItem::SetSelectMainItem() {
    if (_SkipPointerEnter) return;
    _SelectValue = SelectValue::MainValue;
    ShowSelection(true, false);
}

void GUIMultiMenuItem::SetSelectSubItem() {
    if (_SkipPointerEnter || !_Enable) return;
    _SelectValue = SelectValue::SubValue;
    ShowSelection(false, true);
}

}  // namespace QX_Framework
