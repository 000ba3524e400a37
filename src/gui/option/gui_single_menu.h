#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "gui/option/gui_option_menu.h"
#include "gui/option/row/gui_single_menu_item.h"
#include "gui/option/value/value_kinds.h"

namespace QX_Framework {

/// The option menu whose rows have one value each.
class GUISingleMenu : public GUIOptionMenu {
public:
    /// One row. Copies share its value.
    class InfoItem {
    public:
        /// Without `info`, a row that is only confirmed.
        InfoItem(int id, std::string_view titleLabel, ValueInfoPtr info = nullptr);
        /// A list of texts.
        InfoItem(int id, std::string_view titleLabel, ValueLabels valueLabels,
                 std::optional<std::string_view> selectLabel, bool enableLoop);

        int GetItemID() const { return _ItemID; }
        const std::string& GetTitleLabel() const { return _TitleLabel; }
        ValueInfoBase& GetValueInfo() const { return *_Info; }
        int GetValue() const { return _Info->GetValue(); }

    private:
        int _ItemID;
        std::string _TitleLabel;
        ValueInfoPtr _Info;
    };

    struct Info {
        /// In display order.
        std::vector<InfoItem> infoItems;
    };

    /// A value for the row with that id.
    struct InitializeInfo {
        int id;
        NamedValue value;
    };

    /// Builds the rows under `rootObject`, closed. A value that equals its entry in `initInfo` is shown as the default.
    void Init(Info info, const engine::Template<GUISingleMenuItem>& itemTemplate, engine::Node& rootObject,
              const std::vector<InitializeInfo>& initInfo = {});
    /// Sets and shows these values.
    void InitializeValues(const std::vector<InitializeInfo>& initInfo);
    /// Values of a row without a default that are shown in the default's colour.
    void SetChangeColorValues(int id, std::vector<int> values);
    const Info& GetInfo() const { return _Info; }

private:
    int GetIndexFromId(int itemID) const override;
    ValueInfoBase* GetValueInfo(int row, Column column) const override;

    Info _Info;
};

}  // namespace QX_Framework
