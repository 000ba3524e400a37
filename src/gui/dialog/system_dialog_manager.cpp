#include "gui/dialog/system_dialog_manager.h"

#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace QX_Framework {
namespace {

/// Shows nothing.
class DialogI : public SystemDialogBase {
public:
    bool Initialize() override { return true; }
    void Terminate() override {}
    void Process() override {}
    // The delegate is dropped without being called, so a caller must go by the false result and
    // not wait for an answer.
    bool Open(DialogResultDelegate /*resultDelegate*/, Type /*type*/, std::string_view /*text*/) override {
        return false;
    }
    bool OpenErrorCode(DialogResultDelegate /*resultDelegate*/, std::uint32_t errorCode) override {
        // The log line is the only trace of the error, as no box appears.
        engine::Log("SystemDialogManager.OpenErrorCode | ErrorCode:" + std::to_string(errorCode));
        return false;
    }
    bool Close() override { return false; }
    Result GetResult() const override { return Result::NotSet; }
};

/// Null before `Initialize` and after `Terminate`.
std::unique_ptr<SystemDialogBase>& Dialog() {
    // Returned by reference, so that `Initialize` and `Terminate` change the stored pointer
    // itself.
    return engine::RunLocal<std::unique_ptr<SystemDialogBase>>();
}

}  // namespace

bool SystemDialogManager::Initialize() {
    Dialog() = std::make_unique<DialogI>();
    return Dialog()->Initialize();
}

void SystemDialogManager::Terminate() {
    // The object gets to shut down before it is deleted. A second call finds null and does
    // nothing.
    if (Dialog()) Dialog()->Terminate();
    Dialog().reset();
}

void SystemDialogManager::Process() {
    if (Dialog()) Dialog()->Process();
}

bool SystemDialogManager::Open(DialogResultDelegate resultDelegate, Type type, std::string_view text) {
    // False means either that there is no dialog object or that it refused to open; the caller
    // cannot tell which.
    return Dialog() && Dialog()->Open(std::move(resultDelegate), type, text);
}

bool SystemDialogManager::OpenErrorCode(DialogResultDelegate resultDelegate, std::uint32_t errorCode) {
    return Dialog() && Dialog()->OpenErrorCode(std::move(resultDelegate), errorCode);
}

bool SystemDialogManager::Close() {
    return Dialog() && Dialog()->Close();
}

SystemDialogManager::Result SystemDialogManager::GetResult() {
    return Dialog() ? Dialog()->GetResult() : Result::NotSet;
}

}  // namespace QX_Framework
