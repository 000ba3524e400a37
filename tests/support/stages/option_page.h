#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/frame/gui_menu_frame.h"
#include "gui/gui_utility.h"
#include "gui/option/gui_multi_menu.h"
#include "gui/option/gui_single_menu.h"
#include "support/app.h"

namespace test {

/// Starts the application on a stage with the window frame, and steps one option menu in it as a screen would.
class OptionPage {
public:
    OptionPage(App& app, QX_Framework::DisplayDirection direction);

    /// Each of these ends the menu before it, and opens the new one with the cursor on its first row.
    QX_Framework::GUISingleMenu& Open(QX_Framework::GUISingleMenu::Info info,
                                      const std::vector<QX_Framework::GUISingleMenu::InitializeInfo>& defaults = {});
    /// `build` initialises the menu under the node that it is given.
    template <class Menu, class Build>
    Menu& Open(Build build) {
        if (_Menu) _Menu->Term();
        auto menu = std::make_unique<Menu>();
        Menu& opened = *menu;
        _Menu = std::move(menu);
        build(opened, frame.GetRootScrollItems());
        opened.SetCursor(0);
        opened.OpenMenu();
        return opened;
    }

    /// The one for the page's direction.
    template <class Item>
    engine::Template<Item> Pick(Item& (*landscape)(engine::Node&), Item& (*portrait)(engine::Node&)) const {
        return QX_Framework::GuiUtility::GetTemplateForCurrentScreenOrientation<engine::Template<Item>>(
            _Direction, landscape, portrait);
    }

    QX_Framework::GUIMenuFrame frame;
    /// The ids that the menu has reported as confirmed.
    std::vector<int> fixed;

private:
    void Step();

    QX_Framework::DisplayDirection _Direction;
    std::unique_ptr<QX_Framework::GUIOptionMenu> _Menu;
};

/// "0", "1" and so on, each followed by `unit`.
QX_Framework::ValueLabels NumberedLabels(int count, std::string_view unit = {});

}  // namespace test
