#include "gui/option/gui_single_menu.h"

#include <algorithm>

#include "gui/option/manager/gui_single_menu_manager.h"

namespace QX_Framework {
namespace {

int GetDefaultValue(const GUISingleMenu::InfoItem& item, const std::vector<GUISingleMenu::InitializeInfo>& initInfo) {
    const auto entry = std::ranges::find(initInfo, item.GetItemID(), &GUISingleMenu::InitializeInfo::id);
    if (entry == initInfo.end()) return ValueInfoBase::NoValue;
    // Only a text from the value's own list names a default; a slider's decimal text does not.
    if (entry->value.label && item.GetValueInfo().GetValueLabels().empty()) return ValueInfoBase::NoValue;
    return entry->value.In(item.GetValueInfo());
}

}  // namespace

GUISingleMenu::InfoItem::InfoItem(int id, std::string_view titleLabel, ValueInfoPtr info)
    : _ItemID(id), _TitleLabel(titleLabel), _Info(info ? std::move(info) : std::make_shared<ValueInfo>()) {}

GUISingleMenu::InfoItem::InfoItem(int id, std::string_view titleLabel, ValueLabels valueLabels,
                                  std::optional<std::string_view> selectLabel, bool enableLoop)
    : InfoItem(id, titleLabel, std::make_shared<ValueInfo>(std::move(valueLabels), selectLabel, enableLoop)) {}

void GUISingleMenu::Init(Info info, const engine::Template<GUISingleMenuItem>& itemTemplate, engine::Node& rootObject,
                         const std::vector<InitializeInfo>& initInfo) {
    auto created = std::make_unique<GUISingleMenuManager>(itemTemplate);
    GUISingleMenuManager& manager = *created;
    GUIOptionMenu::Init(std::move(created), rootObject);

    _Info = std::move(info);
    const int rows = static_cast<int>(_Info.infoItems.size());
    SetMenuItemLoop(rows);
    manager.ResetItems(rows);
    for (const InfoItem& item : _Info.infoItems) {
        manager.AddMenuItem(item.GetItemID(), item.GetTitleLabel(), item.GetValueInfo(),
                            GetDefaultValue(item, initInfo));
    }
    manager.CloseMenu();
}

void GUISingleMenu::InitializeValues(const std::vector<InitializeInfo>& initInfo) {
    for (const InitializeInfo& entry : initInfo) {
        const int row = GetIndexFromId(entry.id);
        if (row < 0) continue;
        ValueInfoBase& info = *GetValueInfo(row, Column::Main);
        entry.value.ApplyTo(info);
        GetManager().SetValue(row, Column::Main, info.GetValue());
    }
}

void GUISingleMenu::SetChangeColorValues(int id, std::vector<int> values) {
    GUIOptionMenu::SetChangeColorValues(id, Column::Main, std::move(values));
}

int GUISingleMenu::GetIndexFromId(int itemID) const {
    const auto found = std::ranges::find(_Info.infoItems, itemID, &InfoItem::GetItemID);
    return found != _Info.infoItems.end() ? static_cast<int>(found - _Info.infoItems.begin()) : -1;
}

ValueInfoBase* GUISingleMenu::GetValueInfo(int row, Column column) const {
    return column == Column::Main ? &_Info.infoItems.at(static_cast<std::size_t>(row)).GetValueInfo() : nullptr;
}

}  // namespace QX_Framework
