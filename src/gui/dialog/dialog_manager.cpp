/*
 * Runs modal dialogs and keeps a queue of requests for later. Without saving, `Init` builds a
 * dialog, the setters act on it or on the manager, and `Open` shows it. With `_EnabledSaveRequest`
 * set, the same calls fill the slot at `_RequestIndex`, and `Open` merely moves to the next slot.
 * `Calc` feeds the pad to the dialog and, when it ends, keeps the answer and removes the nodes.
 */
#include "gui/dialog/dialog_manager.h"

#include <algorithm>

#include "engine/base/run_local.h"
#include "gui/direction_root.h"
#include "input/input_wrapper.h"

namespace QX_Framework {
namespace {

// Only a key: it asks `RunLocal` for a `DialogManager` apart from the one that `Instance` returns.
struct SystemTag {};

}  // namespace

DialogManager& DialogManager::Instance() {
    return engine::RunLocal<DialogManager>();
}

DialogManager& DialogManager::SystemDialogInstance() {
    DialogManager& manager = engine::RunLocal<DialogManager, SystemTag>();
    // `ReadPad` picks its input authority by this flag, so it has to be set before the manager
    // first steps.
    manager._SystemDialog = true;
    return manager;
}

void DialogManager::Init(std::string message, ButtonInfo leftButton, ButtonInfo rightButton,
                         engine::Template<DialogItem> dialogTemplate, engine::Node& rootObject,
                         ButtonInfo topLeftButton, ButtonInfo topRightButton) {
    Init({std::move(message), std::move(dialogTemplate), rootObject, std::move(leftButton), std::move(rightButton),
          std::move(topLeftButton), std::move(topRightButton)});
}

void DialogManager::Init(const Item& item) {
    if (!_EnabledSaveRequest) {
        Create(item);
    } else if (_RequestIndex < _Requests.size()) {
        // The index moves only in `Open`, so a second `Init` before it replaces the same request.
        // After 16 saved requests the index is 16 and further ones are dropped.
        _Requests[_RequestIndex] = Request{_RequestPriority, item};
    }
}

void DialogManager::Create(const Item& item) {
    Term();
    // Clears the previous dialog's answer and settings, which is why setters must come after
    // `Init`. If there is no root, `_Dialog` stays null: `GetDialogEnd` is true at once and the
    // answer is -1.
    _FixID = DialogItem::ID_None;
    _InputDelay = 0;
    _EnabledPadInput = true;
    // A saved request can outlive the scene that it was meant for.
    if (!item.rootObject) return;

    // The dialog gets a node of its own, so `Term` can destroy that without touching the caller's
    // node.
    _RootObject = AddDirectionRoot(*item.rootObject, "RootSub_Dialog");
    _Dialog = item.dialogTemplate(*_RootObject);
    _Dialog->Init(item.message, item.leftButton, item.rightButton, item.topLeftButton, item.topRightButton);
}

// Leaves `_FixID` alone, so that the answer can still be read after the dialog is gone.
void DialogManager::Term() {
    if (_RootObject) _RootObject->Destroy();
    _RootObject = nullptr;
    _Dialog = nullptr;
}

DialogManager::Item* DialogManager::PendingRequest() {
    return _RequestIndex < _Requests.size() && _Requests[_RequestIndex] ? &_Requests[_RequestIndex]->item : nullptr;
}

void DialogManager::SetFirstSelectedID(int id) {
    if (_Dialog) _Dialog->SetFirstSelectedID(id);
}

void DialogManager::SetCancelID(int id) {
    if (!_EnabledSaveRequest) {
        if (_Dialog) _Dialog->SetCancelID(id);
    } else if (Item* request = PendingRequest()) {
        request->cancelId = id;
    }
}

void DialogManager::SetInputDelaySeconds(float seconds) {
    if (!_EnabledSaveRequest) {
        _InputDelay = seconds;
    } else if (Item* request = PendingRequest()) {
        request->inputDelaySeconds = seconds;
    }
}

void DialogManager::SetEnablePadInput(bool enabled) {
    if (!_EnabledSaveRequest) {
        _EnabledPadInput = enabled;
    } else if (Item* request = PendingRequest()) {
        request->enabledPadInput = enabled;
    }
}

void DialogManager::Open() {
    if (_EnabledSaveRequest) {
        ++_RequestIndex;
    } else {
        // The delay is used up here, so it holds for one `Open` only.
        Start(std::exchange(_InputDelay, 0));
    }
}

void DialogManager::OpenFromItem(const Item& item) {
    Create(item);
    if (_Dialog) _Dialog->SetCancelID(item.cancelId);
    // Has to follow `Create`, which turns pad input on again.
    _EnabledPadInput = item.enabledPadInput;
    Start(item.inputDelaySeconds);
}

void DialogManager::Start(float inputDelaySeconds) {
    if (_Dialog) _Dialog->Open(inputDelaySeconds);
}

void DialogManager::Close() {
    if (_Dialog) _Dialog->Close();
}

// The answer must be copied before `Term` drops the dialog. If the button with id 3 ended it,
// `_FixID` becomes 3 and `GetDialogEnd` is true by the time this returns.
void DialogManager::Calc() {
    if (!_Dialog) return;
    // With pad input off, `None` is still sent, which overwrites the event of the step before.
    _Dialog->SetInput(_EnabledPadInput ? ReadPad() : DialogItem::InputEvent::None);
    _Dialog->Calc();
    if (!_Dialog->IsEnd()) return;
    _FixID = _Dialog->GetFixID();
    Term();
}

// Reports one event per step, and the first match wins: Left together with Submit gives Left, and
// Submit together with Cancel gives Fix.
DialogItem::InputEvent DialogManager::ReadPad() const {
    using enum DialogItem::InputEvent;
    const InputWrapper& input = InputWrapper::Instance();
    const int authority =
        _SystemDialog ? InputWrapper::InputGetAuthoritySystemDialog : InputWrapper::InputGetAuthorityDefault;
    if (input.GetRepeatDirection(PadID::Pad1, PadAxis::Left, authority)) return Left;
    if (input.GetRepeatDirection(PadID::Pad1, PadAxis::Right, authority)) return Right;
    if (input.GetRepeatDirection(PadID::Pad1, PadAxis::Up, authority)) return Up;
    if (input.GetRepeatDirection(PadID::Pad1, PadAxis::Down, authority)) return Down;
    if (input.GetDown(PadID::Pad1, PadButton::Submit, authority)) return Fix;
    if (input.GetDown(PadID::Pad1, PadButton::Cancel, authority)) return Cancel;
    return None;
}

// Ending the saving keeps the requests and the index; only `ClearRequest` empties the queue.
void DialogManager::SetEnabledSaveRequest(bool enabled) {
    _EnabledSaveRequest = enabled;
    if (!enabled) _RequestPriority = 0;
}

void DialogManager::SortRequest() {
    // Empty slots count as greater than filled ones and equal to each other. Priorities 5, empty,
    // 2 become 2, 5, empty, which leaves no gap for `GetRequestNum` to stop at.
    std::ranges::stable_sort(_Requests,
                             [](const auto& a, const auto& b) { return a && (!b || a->priority < b->priority); });
}

void DialogManager::ClearRequest() {
    _Requests = {};
    _RequestIndex = 0;
}

// Counts up to the first empty slot. With no empty slot the search ends at the array's end, which
// gives 16.
int DialogManager::GetRequestNum() const {
    const auto empty = std::ranges::find_if(_Requests, [](const auto& request) { return !request; });
    return static_cast<int>(empty - _Requests.begin());
}

std::optional<DialogManager::Item> DialogManager::GetRequestItem(int index) const {
    // A negative index has to be refused before the cast, which would turn it into a huge one.
    if (index < 0 || index >= RequestMax) return std::nullopt;
    const auto& request = _Requests[static_cast<std::size_t>(index)];
    return request ? std::optional(request->item) : std::nullopt;
}

}  // namespace QX_Framework
