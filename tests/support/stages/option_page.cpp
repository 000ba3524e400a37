/*
 * Puts a menu frame on a stage and steps it together with the menu opened last. The direction is
 * saved in the settings before the stage starts, and the frame is opened before any menu, since
 * menus are built under its scroll root.
 */
#include "support/stages/option_page.h"

#include "scenes/frame/menu_frame.h"
#include "scenes/option/option_rows.h"

namespace test {

using namespace QX_Application;

OptionPage::OptionPage(App& app, DisplayDirection direction) : _Direction(direction) {
    app.ChangeSettings([&](SavedataInfomation& settings) { settings._DisplayConfig.SetDirection(direction); });
    app.StartStage([this] { Step(); });
    frame.Init(FrameMode::Option, "", scenes::MenuFrameTemplateFor(), AddCanvas());
    frame.Open();
    app.Wait(1);
}

GUISingleMenu& OptionPage::Open(GUISingleMenu::Info info, const std::vector<GUISingleMenu::InitializeInfo>& defaults) {
    return Open<GUISingleMenu>([&](GUISingleMenu& menu, engine::Node& root) {
        menu.Init(std::move(info), Pick(scenes::OptionRow, scenes::OptionRowPortrait), root, defaults);
    });
}

void OptionPage::Step() {
    if (frame.IsOpen()) frame.Calc();
    // The stage already steps during the constructor's wait, when there is no menu yet.
    if (!_Menu) return;
    _Menu->Calc();
    // An id of -1 means that nothing was confirmed in this step.
    if (_Menu->GetFixID() != -1) fixed.push_back(_Menu->GetFixID());
}

ValueLabels NumberedLabels(int count, std::string_view unit) {
    ValueLabels labels;
    for (int number = 0; number < count; ++number) labels.push_back(std::to_string(number).append(unit));
    return labels;
}

}  // namespace test
