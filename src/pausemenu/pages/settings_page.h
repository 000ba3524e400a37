#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "gui/option/gui_single_menu.h"
#include "pausemenu/pages/page_state.h"
#include "pausemenu/pause_menu_id.h"

namespace QX_Application {

using RowTemplate = engine::Template<GUISingleMenuItem>;

/// The texts of the ids from `first` to `last`.
ValueLabels GetTextRange(int first, int last);
ValueLabels GetTexts(std::initializer_list<int> ids);

// The kinds of value, each at its first position.

ValueInfoPtr MakeList(ValueLabels labels);
/// `labels` are the off text and the on text.
ValueInfoPtr MakeToggle(const ValueLabels& labels);
ValueInfoPtr MakeSlider(int max);
ValueInfoPtr MakeSlider(ValueLabels labels);

/// One row of a page, and what it has to do with the page's record. A position is a slider's number, or the index of
/// a text.
template <class Record>
struct PageRow {
    enum class Role { Value, Leave, Restore };

    int id;
    ValueInfoPtr (*makeValue)() = nullptr;
    int (*getPosition)(const Record&) = nullptr;
    void (*setPosition)(Record&, int position) = nullptr;
    Role role = Role::Value;

    /// A row whose position is the field itself.
    template <auto Member>
    static constexpr PageRow Field(int id, ValueInfoPtr (*makeValue)()) {
        return {id, makeValue, [](const Record& record) -> int { return record.*Member; },
                [](Record& record, int position) {
                    record.*Member = static_cast<std::remove_reference_t<decltype(record.*Member)>>(position);
                }};
    }
    /// A row that leads to another page.
    static constexpr PageRow Leave(int id) { return {.id = id, .role = Role::Leave}; }
    /// The row that asks for the defaults.
    static constexpr PageRow Restore(int id) { return {.id = id, .role = Role::Restore}; }
};

/// What all builders of single-value pages do, worked out from a table of rows. It keeps nothing but the table.
template <class Record>
class SettingsPage {
public:
    using Row = PageRow<Record>;

    constexpr explicit SettingsPage(std::span<const Row> rows) : _Rows(rows) {}

    /// Builds and opens the page, with the cursor on that item or else on the first row.
    std::unique_ptr<GUISingleMenu> Create(const RowTemplate& itemTemplate, engine::Node& rootObject,
                                          const Record& record, int cursorItemID = PauseMenuID::None) const {
        GUISingleMenu::Info info;
        int cursor = 0;
        for (const Row& row : _Rows) {
            if (row.id == cursorItemID) cursor = static_cast<int>(info.infoItems.size());
            ValueInfoPtr value;
            if (row.role == Row::Role::Value) {
                value = row.makeValue();
                value->SetValue(row.getPosition(record));
            }
            info.infoItems.emplace_back(row.id, PauseMenuID::GetCaption(row.id), std::move(value));
        }
        auto menu = std::make_unique<GUISingleMenu>();
        menu->Init(std::move(info), itemTemplate, rootObject, GetPositions(Record::Reset()));
        menu->SetCursor(cursor);
        menu->OpenMenu();
        return menu;
    }

    /// `record` with the rows' values written into it.
    Record Read(const GUISingleMenu& menu, Record record) const {
        const auto& items = menu.GetInfo().infoItems;
        for (std::size_t i = 0; i < _Rows.size(); ++i) {
            if (_Rows[i].role == Row::Role::Value) _Rows[i].setPosition(record, items.at(i).GetValue());
        }
        return record;
    }

    /// Shows `record` and gives it back.
    Record Show(GUISingleMenu& menu, const Record& record) const {
        menu.InitializeValues(GetPositions(record));
        return record;
    }

    PageState<Record> GetState(const GUISingleMenu& menu, const Record& shown, const Record& stored, bool close) const {
        return {shown, stored, close || !menu.IsOpen() || IsConfirmed(menu, Row::Role::Leave),
                IsConfirmed(menu, Row::Role::Restore)};
    }

private:
    std::vector<GUISingleMenu::InitializeInfo> GetPositions(const Record& record) const {
        std::vector<GUISingleMenu::InitializeInfo> positions;
        for (const Row& row : _Rows) {
            if (row.role == Row::Role::Value) positions.push_back({row.id, row.getPosition(record)});
        }
        return positions;
    }

    bool IsConfirmed(const GUISingleMenu& menu, typename Row::Role role) const {
        for (const Row& row : _Rows) {
            if (row.id == menu.GetFixID()) return row.role == role;
        }
        return false;
    }

    std::span<const Row> _Rows;
};

}  // namespace QX_Application
