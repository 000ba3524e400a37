/*
 * Two tours that build their widgets directly on an empty stage, without playing through the
 * application to reach them. The first opens one menu frame and retitles it while it stays open,
 * so both title styles come from the same object. The second sends a row of dialogs through the
 * shared dialog manager, using the template and canvas of the common resources. Both hover over a
 * button and settle before they take a picture.
 */
#include "gui/common_resources.h"
#include "gui/dialog/dialog_manager.h"
#include "gui/frame/gui_menu_frame.h"
#include "localisation/localize_manager_base.h"
#include "localisation/text_ids.h"
#include "scenes/canvas_order.h"
#include "scenes/frame/menu_frame.h"
#include "support/players/controller.h"
#include "support/tour.h"

namespace QX_Application {
namespace {

using Text = TLocalizeText;

const test::Tour Frames("frames", [](test::Visit& visit) {
    GUIMenuFrame frame;
    // The stage runs this callback on its steps and holds the frame by reference, so the frame has
    // to outlive all stepping done below.
    visit.app.StartStage([&] { frame.Calc(); });
    frame.Init(FrameMode::Option, GetText(Text::CaptionVirtualPadSetting), scenes::MenuFrameTemplateFor(),
               test::AddCanvas(scenes::canvas_order::Menu));
    frame.SetScrollText(GetText(Text::TitleGuideMessageTarvosk));
    frame.Open();
    visit.player.Settle();
    visit.Show("frame-large-title");

    // Lives until the end of the tour, so the small-title picture is taken while it exists.
    const test::Controller controller(visit.app);
    frame.SetTitleLabelInAnimation(FrameMode::Display, GetText(Text::CaptionVirtualPadLayoutSetting));
    frame.SetManualText(GetText(Text::TitleGuideItemUDSelect) + "  " + GetText(Text::TitleGuideItemFix));
    visit.player.Hover(visit.player.LocateNode("ButtonCross"));
    visit.player.Settle();
    visit.Show("frame-small-title");
});

const test::Tour Dialogs("dialogs", [](test::Visit& visit) {
    visit.app.StartStage();
    const CommonResources& common = CommonResources::Instance();
    const auto button = [](int id, int text) { return DialogButtonInfo{id, GetText(text)}; };
    const auto show = [&](const char* screen, int message, DialogManager::Item item) {
        // The item is a copy, so message, template and canvas can be filled in here, and callers
        // give only what differs between dialogs.
        item.message = GetText(message);
        item.dialogTemplate = common.GetDialogTemplate();
        item.rootObject = common.GetDialogCanvas();
        DialogManager::Instance().OpenFromItem(item);
        visit.player.Hover(visit.player.LocateNode("ButtonLeft"));
        visit.player.Settle();
        visit.Show(screen);
    };
    const DialogButtonInfo yes = button(0, Text::CommonYes);
    const DialogButtonInfo no = button(1, Text::CommonNo);

    show("dialog-yes-no", Text::DialogMesDataSaveOW, {.leftButton = yes, .rightButton = no});
    show("dialog-delayed", Text::DialogMesFirstRegistration,
         {.leftButton = button(0, Text::CommonClose), .inputDelaySeconds = 60});
    show("dialog-four-buttons", Text::DialogPrivacyPolicyConfirmMessage,
         {.leftButton = button(0, Text::DialogPrivacyPolicyConfirmOKBotton),
          .rightButton = button(1, Text::DialogPrivacyPolicyConfirmNOBotton),
          .topLeftButton = button(2, Text::DialogPrivacyPolicyJumpBottun),
          .topRightButton = button(3, Text::DialogTermsJumpBottun)});
});

}  // namespace
}  // namespace QX_Application
