/*
 * Shows request failures to the player in the system dialog and holds the requests back until it
 * closes. `ShowError` notes the request and opens the dialog with the message for its kind;
 * `CloseErrorDialog`, run from `Process`, waits for the end and then fails the noted requests.
 * Templates, labels and the parent node must be set before the first error, as `OpenDialog` uses
 * them all.
 */
#include <utility>

#include "gui/dialog/dialog_manager.h"
#include "gui/gui_utility.h"
#include "gui/overlay/gui_waiting_manager.h"
#include "input/input_wrapper.h"
#include "localisation/localize_manager_base.h"
#include "online/services/android_network_manager.h"

namespace QX_Framework {
namespace {

constexpr int CloseButtonID = 0;
// Belongs to no button. Closing and cancelling have the same effect here, since only the end of
// the dialog is read.
constexpr int CancelID = 1;

}  // namespace

void AndroidNetworkManager::SetDialogTemplate(DialogTemplate dialogTemplate, DialogTemplate virtialDialogTemplate) {
    _DialogTemplate = std::move(dialogTemplate);
    _VirtialDialogTemplate = std::move(virtialDialogTemplate);
}

void AndroidNetworkManager::SetDialogParent(engine::Handle<engine::Node> dialogParent) {
    _DialogParent = std::move(dialogParent);
}

void AndroidNetworkManager::SetNetworkErrorMessageLabel(NetworkError networkError, int label) {
    // `at` throws for a value outside the table.
    _NetworkErrorMessageLabels.at(static_cast<std::size_t>(networkError)) = label;
}

void AndroidNetworkManager::SetNetworkErrorButtonLabel(int yesLabel, int noLabel, int closeLabel) {
    _NetworkErrorButtonYesLabel = yesLabel;
    _NetworkErrorButtonNoLabel = noLabel;
    _NetworkErrorButtonCloseLabel = closeLabel;
}

void AndroidNetworkManager::ShowError(Request request) {
    _IsNetworkError = true;
    // A request is listed once and moves to the end: Score, SignIn and another Score leave SignIn,
    // Score.
    std::erase(_ShownErrors, request);
    _ShownErrors.push_back(request);
    switch (request) {
    case Request::SignIn:
        return OpenDialog(NetworkError::NonSignIn);
    case Request::SignOut:
        return OpenDialog(NetworkError::FailedSignOut);
    case Request::Score:
        return OpenDialog(NetworkError::FailedScoreUp);
    default:
        return OpenDialog(NetworkError::FailedGetRankingList);
    }
}

void AndroidNetworkManager::OpenDialog(NetworkError kind) {
    if (GuiWaitingManager& waiting = GuiWaitingManager::FadeOverlayInstance(); waiting.IsOpen()) waiting.Close();
    // A dialog that this one replaces has hidden the pad already.
    _VirtualPadVisbled = _VirtualPadVisbled || InputWrapper::Instance().IsActiveVirtualPad();
    InputWrapper::Instance().SetActiveVirtualPad(false);

    DialogManager& dialog = DialogManager::SystemDialogInstance();
    dialog.Init(
        GetText(_NetworkErrorMessageLabels.at(static_cast<std::size_t>(kind))),
        {{CloseButtonID, GetText(_NetworkErrorButtonCloseLabel)}}, {},
        GuiUtility::GetTemplateForCurrentScreenOrientation(CurrentDirection(), _DialogTemplate, _VirtialDialogTemplate),
        *_DialogParent);
    dialog.SetCancelID(CancelID);
    dialog.Open();
}

void AndroidNetworkManager::CloseErrorDialog() {
    if (_ShownErrors.empty() || !DialogManager::SystemDialogInstance().GetDialogEnd()) return;
    // The pad is never hidden here: a game may have begun behind the dialog and shown it.
    if (std::exchange(_VirtualPadVisbled, false)) InputWrapper::Instance().SetActiveVirtualPad(true);
    // The list is emptied before the callbacks run, so an error raised inside one is kept for the
    // next dialog.
    for (const Request request : std::exchange(_ShownErrors, {})) Deliver(request, false, Failure);
}

}  // namespace QX_Framework
