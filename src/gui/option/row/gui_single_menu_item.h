#pragma once

#include "gui/option/row/item_info.h"

namespace QX_Framework {

/// The component of a row with one value.
class GUISingleMenuItem : public GUIMenuItemBase {
public:
    GUISingleMenuItem(Caption caption, ItemInfo::Parts value)
        : GUIMenuItemBase(std::move(caption)), _ItemInfo(std::move(value)) {}

    void Init(const std::string& label, const ValueInfoBase& item);
    ItemInfo& GetValue() { return _ItemInfo; }

    ItemInfo* GetItemInfo(ValueColumn column) override { return IsValueEnabled(column) ? &_ItemInfo : nullptr; }
    bool IsValueEnabled(ValueColumn column) const override { return column == ValueColumn::Main; }
    void Calc() override { _ItemInfo.Calc(); }
    void SetSelect(bool selected) override { _ItemInfo.SetSelect(selected); }

private:
    ItemInfo _ItemInfo;
};

}  // namespace QX_Framework
