/*
 * Fills in `DialogManager::Item` values for the usual dialogs, without showing anything. The three
 * public functions differ in their buttons and cancel id and share `MakeDialog` for the rest.
 */
#include "gui/dialog/standard_dialogs.h"

#include <utility>

#include "gui/common_resources.h"
#include "localisation/localize_manager_base.h"

namespace QX_Framework {
namespace {

// The top buttons, the input delay and pad input are not named, so they keep the defaults of
// `Item`: no top buttons, no delay, pad on.
DialogManager::Item MakeDialog(std::string message, engine::Node& parent, DialogManager::ButtonInfo left,
                               DialogManager::ButtonInfo right, int cancelID) {
    return {.message = std::move(message),
            .dialogTemplate = CommonResources::Instance().GetDialogTemplate(),
            .rootObject = parent,
            .leftButton = std::move(left),
            .rightButton = std::move(right),
            .cancelId = cancelID};
}

}  // namespace

DialogManager::Item MakeChoice(std::string message, engine::Node& parent, DialogButtonInfo left,
                               DialogButtonInfo right) {
    // `ID_None` has to be passed, since the default cancel id of an `Item` is 0, which may be a
    // button's id.
    return MakeDialog(std::move(message), parent, std::move(left), std::move(right), DialogItem::ID_None);
}

// With yesID 1 and noID 0, the left button gets 1, and both the right button and Cancel get 0.
DialogManager::Item MakeQuestion(std::string message, engine::Node& parent, int yesID, int noID) {
    return MakeDialog(std::move(message), parent, DialogButtonInfo{yesID, GetText(TLocalizeText::CommonYes)},
                      DialogButtonInfo{noID, GetText(TLocalizeText::CommonNo)}, noID);
}

DialogManager::Item MakeNotice(std::string message, engine::Node& parent, int buttonID, int buttonText) {
    return MakeDialog(std::move(message), parent, DialogButtonInfo{buttonID, GetText(buttonText)}, {}, buttonID);
}

}  // namespace QX_Framework
