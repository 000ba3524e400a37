/*
 * Shows the option menu's row types on a test page in three pictures: rows with one value, rows
 * with two values, and the controller list. Each opener only fills the page; the tour at the end
 * sets the caption, calls the opener, waits and takes the picture. Labels come from ranges of text
 * ids, so what the rows offer follows the localisation table.
 */
#include "localisation/localize_manager_base.h"
#include "localisation/text_ids.h"
#include "scenes/option/option_rows.h"
#include "support/stages/option_page.h"
#include "support/tour.h"

namespace {

using namespace QX_Application;
using std::make_shared;
using Menu = GUIOptionMenu;
using Id = TLocalizeText;

// Both ends are included, and the ids in between must be consecutive: first 10 and last 12 would
// give the texts 10, 11 and 12.
ValueLabels Texts(int first, int last) {
    ValueLabels texts;
    for (int id = first; id <= last; ++id) texts.push_back(GetText(id));
    return texts;
}

void OpenEveryKindOfRow(test::OptionPage& page) {
    const ValueLabels types = Texts(Id::VirtualPadItem5_1, Id::VirtualPadItem5_2);
    const ValueLabels angles = Texts(Id::VirtualPadItem6_1, Id::VirtualPadItem6_6);
    const ValueLabels noYes = Texts(Id::SettingItem3_1, Id::SettingItem3_2);
    page.Open({{{0, GetText(Id::VirtualPadItem1)},
                {1, GetText(Id::VirtualPadItem5), types, types[0], false},
                {2, GetText(Id::VirtualPadItem3), make_shared<Menu::SliderInfo>(0, 255, 180)},
                {3, GetText(Id::VirtualPadItem6), make_shared<Menu::SliderInfo>(angles, angles[2])},
                {4, GetText(Id::VirtualPadItem7), make_shared<Menu::ToggleInfo>(noYes[0], noYes[1], noYes[1])},
                {5, GetText(Id::VirtualPadItem2), make_shared<Menu::ToggleInfo>(noYes[0], noYes[1], noYes[0])},
                {6, GetText(Id::VirtualPadItem8)}}},
              {{1, 0}, {2, 255}, {3, 2}, {4, 1}, {5, 1}})
        .SetCursor(2);
}

void OpenButtonRows(test::OptionPage& page) {
    const ValueLabels functions = Texts(Id::BSetItemBtn11, Id::BSetItemBtn18);
    const ValueLabels speeds = Texts(Id::BSetItemRapidFire1, Id::BSetItemRapidFire6);
    GUIMultiMenu::InfoMulti info;
    for (const std::string& function : functions) {
        // The size before the push is the new row's index. It serves as the row's id, as the
        // offset from the first caption and as the choice of speed. The modulo lets the speeds run
        // out before the functions do: with six speeds, row 7 starts at speeds[1].
        const auto row = info.infoItems.size();
        info.infoItems.push_back({static_cast<int>(row), GetText(Id::BSetItem1 + static_cast<int>(row)),
                                  make_shared<Menu::ValueInfo>(functions, function, true),
                                  make_shared<Menu::SliderInfo>(speeds, speeds[row % speeds.size()])});
    }
    // These two rows have fixed ids, which continue the numbering only while the loop above makes
    // eight rows, 0 to 7.
    info.infoItems.push_back({8, GetText(Id::BSetItem9)});
    info.infoItems.push_back({9, GetText(Id::BSetItem10)});
    page.Open<GUIMultiMenu>([&](GUIMultiMenu& menu, engine::Node& root) {
        menu.SetDisableLabels({{5, functions}});
        menu.Init(info, page.Pick(scenes::TwoValueRow, scenes::TwoValueRowPortrait), root, {{1, 1, 1}});
    });
}

void OpenControllerRows(test::OptionPage& page) {
    const ValueLabels slots = Texts(Id::ControllerItem1_1, Id::ControllerItem1_8);
    const ValueLabels players = Texts(Id::ControllerItem2_0, Id::ControllerItem2_2);
    const auto row = [&](int id, const char* name) {
        // The id also picks the initial label in both lists, so it must stay below the size of the
        // shorter one. Row 1 starts with slots[1] and players[1].
        const auto index = static_cast<std::size_t>(id);
        return GUIMultiMenu::InfoItemMulti{id, name, make_shared<Menu::ConstLabelInfo>(slots, slots[index]),
                                           make_shared<Menu::ConstLabelInfo>(players, players[index])};
    };
    page.Open<GUIMultiMenu>([&](GUIMultiMenu& menu, engine::Node& root) {
        menu.Init({{row(0, "Keyboard"), row(1, "Wireless Arcade Stick with a Very Long Product Name, Second Edition")}},
                  page.Pick(scenes::ControllerRow, scenes::ControllerRowPortrait), root);
        menu.SetChangeColorLeftValues(1, {1});
    });
}

const test::Tour OptionRows("options", [](test::Visit& visit) {
    test::OptionPage page(visit.app, visit.direction);
    const auto show = [&](void (*open)(test::OptionPage&), int caption, const std::string& screen) {
        page.frame.SetTitleLabelInAnimation(FrameMode::Option, GetText(caption));
        open(page);
        // One second is 60 steps, which the title's animation and the new rows get before the
        // picture.
        visit.app.Wait(1);
        visit.Show(screen);
    };
    show(OpenEveryKindOfRow, Id::CaptionVirtualPadSetting, "rows-one-value");
    show(OpenButtonRows, Id::Caption1PButtonSetting, "rows-two-values");
    show(OpenControllerRows, Id::ControllerListCaption, "rows-controllers");
});

}  // namespace
