#pragma once

#include <array>
#include <optional>
#include <string>

#include "gui/dialog/dialog_item.h"

namespace QX_Framework {

/// Shows one modal message dialog at a time.
///
/// Call `Init`, any setters and `Open` in one frame; then poll `GetDialogEnd` and read `GetFixID`. While requests are
/// being saved, the same calls queue the dialog in place of showing it. A plain question or notice comes ready-made
/// from standard_dialogs.h.
class DialogManager {
public:
    using ButtonInfo = DialogItem::ButtonInfo;

    /// One dialog as it was asked for.
    struct Item {
        std::string message;
        engine::Template<DialogItem> dialogTemplate;
        engine::Handle<engine::Node> rootObject;
        ButtonInfo leftButton;
        ButtonInfo rightButton;
        ButtonInfo topLeftButton;
        ButtonInfo topRightButton;
        int cancelId = 0;
        float inputDelaySeconds = 0;
        bool enabledPadInput = true;
    };

    static constexpr int RequestMax = 16;

    /// For screens and menus.
    static DialogManager& Instance();
    /// For errors: while it shows a dialog, all others are locked out of input.
    static DialogManager& SystemDialogInstance();

    /// Builds the dialog, hidden, in place of one that is shown.
    void Init(std::string message, ButtonInfo leftButton, ButtonInfo rightButton,
              engine::Template<DialogItem> dialogTemplate, engine::Node& rootObject, ButtonInfo topLeftButton = {},
              ButtonInfo topRightButton = {});
    void Init(const Item& item);
    /// Changes nothing: a dialog opens with no button selected.
    void SetCursor(int /*cursor*/) {}
    void SetFirstSelectedID(int id);
    void SetCancelID(int id);
    void SetInputDelaySeconds(float seconds);
    void SetEnablePadInput(bool enabled);
    void Open();
    /// Shows the dialog with all of the item's settings, also while requests are being saved.
    void OpenFromItem(const Item& item);
    /// The dialog ends two steps later, answering -1 unless it had been answered.
    void Close();
    void Calc();
    void Term();

    bool GetDialogEnd() const { return !_Dialog || _Dialog->IsEnd(); }
    /// The id of the pressed button, or the cancel id.
    int GetFixID() const { return _FixID; }
    /// The same once the dialog has ended, and empty until then.
    std::optional<int> GetAnswer() const { return GetDialogEnd() ? std::optional(_FixID) : std::nullopt; }

    void SetEnabledSaveRequest(bool enabled);
    void SetRequestPriority(int value) { _RequestPriority = value; }
    /// By ascending priority; equals keep their order.
    void SortRequest();
    void ClearRequest();
    int GetRequestNum() const;
    std::optional<Item> GetRequestItem(int index) const;

private:
    struct Request {
        int priority;
        Item item;
    };

    void Create(const Item& item);
    void Start(float inputDelaySeconds);
    DialogItem::InputEvent ReadPad() const;
    /// The request that is being saved; null when the queue is full or `Init` has not been called.
    Item* PendingRequest();

    bool _SystemDialog = false;
    engine::Handle<DialogItem> _Dialog;
    engine::Handle<engine::Node> _RootObject;
    int _FixID = 0;
    float _InputDelay = 0;
    bool _EnabledPadInput = true;
    std::array<std::optional<Request>, RequestMax> _Requests;
    bool _EnabledSaveRequest = false;
    int _RequestPriority = 0;
    std::size_t _RequestIndex = 0;
};

}  // namespace QX_Framework
