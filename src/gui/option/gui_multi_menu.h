#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "gui/option/gui_option_menu.h"
#include "gui/option/row/gui_multi_menu_item.h"
#include "gui/option/value/value_kinds.h"

namespace QX_Framework {

class GUIMultiMenuManager;

/// The option menu whose rows have a main value and a sub value, which `SubPrev` and `SubNext` step. Certain texts of
/// the main value can switch the sub value off or put another in its place.
class GUIMultiMenu : public GUIOptionMenu {
public:
    /// One row. Copies share its values.
    struct InfoItemMulti {
        int itemID;
        std::string titleLabel;
        ValueInfoPtr value1 = nullptr;
        ValueInfoPtr value2 = nullptr;
    };

    struct InfoMulti {
        /// In display order.
        std::vector<InfoItemMulti> infoItems;

        /// The first row with that id, or -1.
        int GetIndexFromId(int id) const;
    };

    /// Values for the row with that id.
    struct InitializeInfoMulti {
        int id;
        NamedValue value1;
        NamedValue value2 = {};
    };
    using InitializeInfos = std::vector<InitializeInfoMulti>;

    /// The texts of a row's main value that switch its sub value off.
    struct DisableLabels {
        int id;
        ValueLabels labels;
    };

    /// The sub value that a row has while its main value shows `leftValueLabel`. It starts at the number of the one it
    /// replaces, unless it was made with a text to select.
    struct AdditionalValueInfo {
        AdditionalValueInfo(std::string_view leftLabel, ValueInfoPtr rightInfo,
                            std::string_view rightDefaultValueLabel);

        std::string leftValueLabel;
        ValueInfoPtr rightValueInfo;
        int rightDefaultValue;
    };

    // The rules, to be set before `Init`.
    void SetDisableLabels(std::vector<DisableLabels> labels) { _DisableLabels = std::move(labels); }
    /// The first call for an id holds.
    void SetAdditionalValueInfo(int id, std::vector<AdditionalValueInfo> additionalValues);

    /// Builds the rows under `rootObject`, closed. A value that equals its entry in `initInfo` is shown as the default.
    void Init(InfoMulti info, const engine::Template<GUIMultiMenuItem>& itemTemplate, engine::Node& rootObject,
              InitializeInfos initInfo = {});
    void OpenMenu() override;
    /// Replaces all rows; the cursor keeps its place.
    void SetMenuItem(InfoMulti info, InitializeInfos initInfo);

    /// Sets and shows these values.
    void InitializeValues(const InitializeInfos& initInfo);
    /// Sets and shows the defaults.
    void InitializeValues() { InitializeValues(_DefaultValues); }
    // Values of a row without a default that are shown in the default's colour.
    void SetChangeColorLeftValues(int id, std::vector<int> values);
    void SetChangeColorRightValues(int id, std::vector<int> values);

    const InfoMulti& GetInfo() const { return _Info; }
    /// Of the row under the cursor; 0 without one.
    int GetSubValue() const { return GetCursorValue(Column::Sub); }

private:
    /// A row's own sub value, kept while another stands in for it.
    struct ReplacedValue {
        ValueInfoPtr info;
        int defaultValue;
    };

    int GetIndexFromId(int itemID) const override { return _Info.GetIndexFromId(itemID); }
    ValueInfoBase* GetValueInfo(int row, Column column) const override;
    void OnValueStepped(int row, Column column) override;

    GUIMultiMenuManager& Manager() const;
    InfoItemMulti& Item(int row) { return _Info.infoItems.at(static_cast<std::size_t>(row)); }
    const InfoItemMulti& Item(int row) const { return _Info.infoItems.at(static_cast<std::size_t>(row)); }
    int GetRowCount() const { return static_cast<int>(_Info.infoItems.size()); }
    void AddMenuItems(InfoMulti info, InitializeInfos initInfo);
    int GetDefaultValue(int row, Column column) const;
    bool CheckValueEnable(int row) const;
    void CheckMenuItemInfo();
    void CheckValueInfo(int row);

    InfoMulti _Info;
    InitializeInfos _DefaultValues;
    std::vector<DisableLabels> _DisableLabels;
    std::map<int, std::vector<AdditionalValueInfo>> _AdditionalValueTable;
    std::map<int, ReplacedValue> _DefaultValueTable;
};

}  // namespace QX_Framework
