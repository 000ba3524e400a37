#include "gui/option/gui_multi_menu.h"

#include <algorithm>

#include "gui/option/manager/gui_multi_menu_manager.h"

namespace QX_Framework {

int GUIMultiMenu::InfoMulti::GetIndexFromId(int id) const {
    const auto found = std::ranges::find(infoItems, id, &InfoItemMulti::itemID);
    return found != infoItems.end() ? static_cast<int>(found - infoItems.begin()) : -1;
}

GUIMultiMenu::AdditionalValueInfo::AdditionalValueInfo(std::string_view leftLabel, ValueInfoPtr rightInfo,
                                                       std::string_view rightDefaultValueLabel)
    : leftValueLabel(leftLabel),
      rightValueInfo(std::move(rightInfo)),
      rightDefaultValue(rightValueInfo->GetValueFromLabel(rightDefaultValueLabel)) {}

void GUIMultiMenu::SetAdditionalValueInfo(int id, std::vector<AdditionalValueInfo> additionalValues) {
    _AdditionalValueTable.emplace(id, std::move(additionalValues));
}

GUIMultiMenuManager& GUIMultiMenu::Manager() const {
    return static_cast<GUIMultiMenuManager&>(GetManager());
}

ValueInfoBase* GUIMultiMenu::GetValueInfo(int row, Column column) const {
    return (column == Column::Main ? Item(row).value1 : Item(row).value2).get();
}

void GUIMultiMenu::Init(InfoMulti info, const engine::Template<GUIMultiMenuItem>& itemTemplate,
                        engine::Node& rootObject, InitializeInfos initInfo) {
    GUIOptionMenu::Init(std::make_unique<GUIMultiMenuManager>(itemTemplate), rootObject);
    AddMenuItems(std::move(info), std::move(initInfo));
    Manager().CloseMenu();
}

void GUIMultiMenu::OpenMenu() {
    CheckMenuItemInfo();
    GUIOptionMenu::OpenMenu();
}

void GUIMultiMenu::SetMenuItem(InfoMulti info, InitializeInfos initInfo) {
    const int cursor = Manager().GetCursor();
    AddMenuItems(std::move(info), std::move(initInfo));
    CheckMenuItemInfo();
    if (!Manager().IsOpen()) Manager().CloseMenu();
    Manager().SetCursor(std::min(cursor, GetRowCount() - 1), false);
}

void GUIMultiMenu::AddMenuItems(InfoMulti info, InitializeInfos initInfo) {
    _Info = std::move(info);
    _DefaultValues = std::move(initInfo);
    SetMenuItemLoop(GetRowCount());
    Manager().ResetItems(GetRowCount());
    for (int row = 0; row < GetRowCount(); ++row) {
        Manager().AddMenuItem(Item(row), GetDefaultValue(row, Column::Main), GetDefaultValue(row, Column::Sub));
        Manager().SetEnableValue(row, CheckValueEnable(row));
    }
}

int GUIMultiMenu::GetDefaultValue(int row, Column column) const {
    const ValueInfoBase* info = GetValueInfo(row, column);
    const auto entry = std::ranges::find(_DefaultValues, Item(row).itemID, &InitializeInfoMulti::id);
    if (info == nullptr || entry == _DefaultValues.end()) return ValueInfoBase::NoValue;
    return (column == Column::Main ? entry->value1 : entry->value2).In(*info);
}

void GUIMultiMenu::InitializeValues(const InitializeInfos& initInfo) {
    for (const InitializeInfoMulti& entry : initInfo) {
        const int row = GetIndexFromId(entry.id);
        if (row < 0) continue;
        const auto apply = [&](Column column, const NamedValue& value) {
            ValueInfoBase* info = GetValueInfo(row, column);
            if (info == nullptr) return;
            value.ApplyTo(*info);
            Manager().SetValue(row, column, info->GetValue());
        };

        apply(Column::Main, entry.value1);
        if (const auto found = _AdditionalValueTable.find(entry.id); found != _AdditionalValueTable.end()) {
            for (const auto& additional : found->second)
                additional.rightValueInfo->SetValue(additional.rightDefaultValue);
        }
        CheckValueInfo(row);
        apply(Column::Sub, entry.value2);
        Manager().SetEnableValue(row, CheckValueEnable(row));
    }
}

void GUIMultiMenu::SetChangeColorLeftValues(int id, std::vector<int> values) {
    SetChangeColorValues(id, Column::Main, std::move(values));
}

void GUIMultiMenu::SetChangeColorRightValues(int id, std::vector<int> values) {
    SetChangeColorValues(id, Column::Sub, std::move(values));
}

void GUIMultiMenu::OnValueStepped(int row, Column column) {
    if (column != Column::Main) return;
    CheckValueInfo(row);
    Manager().SetEnableValue(row, CheckValueEnable(row));
}

bool GUIMultiMenu::CheckValueEnable(int row) const {
    const InfoItemMulti& item = Item(row);
    if (!item.value1) return false;
    const int value = item.value1->GetValue();
    const bool isSlider = item.value1->GetType() == ValueInfoBase::InfoType::Slider;
    const auto shown = isSlider ? std::to_string(value) : item.value1->GetLabelFromValue(value);
    return std::ranges::none_of(_DisableLabels, [&](const DisableLabels& rule) {
        return rule.id == item.itemID && shown && std::ranges::find(rule.labels, *shown) != rule.labels.end();
    });
}

void GUIMultiMenu::CheckMenuItemInfo() {
    for (int row = 0; row < GetRowCount(); ++row) CheckValueInfo(row);
}

void GUIMultiMenu::CheckValueInfo(int row) {
    InfoItemMulti& item = Item(row);
    const auto additionals = _AdditionalValueTable.find(item.itemID);
    if (additionals == _AdditionalValueTable.end() || !item.value1 || !item.value2) return;

    const int number = item.value2->GetValue();
    const auto shown = item.value1->GetLabelFromValue(item.value1->GetValue());
    for (const AdditionalValueInfo& additional : additionals->second) {
        if (additional.leftValueLabel != shown) continue;
        _DefaultValueTable.try_emplace(item.itemID, ReplacedValue{item.value2, GetDefaultValue(row, Column::Sub)});
        // A fresh one, because many rows may share the entry.
        if (const auto* slider = dynamic_cast<const SliderInfo*>(additional.rightValueInfo.get())) {
            item.value2 = std::make_shared<SliderInfo>(*slider);
            item.value2->SetValue(slider->GetMinValue());
        }
        if (!additional.rightValueInfo->IsSelectedInitValue()) item.value2->SetValue(number);
        return Manager().ChangeRightValueInfo(row, *item.value2, additional.rightDefaultValue);
    }

    const auto own = _DefaultValueTable.find(item.itemID);
    if (own == _DefaultValueTable.end()) return;
    item.value2 = own->second.info;
    item.value2->SetValue(number);
    Manager().ChangeRightValueInfo(row, *item.value2, own->second.defaultValue);
    Manager().SetEnableValue(row, CheckValueEnable(row));
}

}  // namespace QX_Framework
