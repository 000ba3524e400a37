/*
 * Declares an interface for a platform message box and a static front for it. A caller opens a box
 * through `SystemDialogManager` and learns the result from its delegate or from `GetResult`.
 * `Initialize` has to run before a box can open.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace QX_Framework {

/// A message box of the platform's own.
class SystemDialogBase {
public:
    enum class Type { YesNo, Ok, Cancel, OkCancel, NoButton };
    // `NotSet` comes first, so a value-initialized `Result` means no answer.
    enum class Result { NotSet, Yes, No, Ok, Cancel };
    using DialogResultDelegate = std::function<void(Result)>;

    // Needed because the implementation is owned and deleted through a pointer to this base.
    virtual ~SystemDialogBase() = default;

    virtual bool Initialize() = 0;
    virtual void Terminate() = 0;
    virtual void Process() = 0;
    // False means that no box was opened.
    virtual bool Open(DialogResultDelegate resultDelegate, Type type, std::string_view text) = 0;
    virtual bool OpenErrorCode(DialogResultDelegate resultDelegate, std::uint32_t errorCode) = 0;
    virtual bool Close() = 0;
    virtual Result GetResult() const = 0;
};

/// The way to the platform's message box. This platform has none, so nothing opens; use `DialogManager`.
class SystemDialogManager {
public:
    using Type = SystemDialogBase::Type;
    using Result = SystemDialogBase::Result;
    using DialogResultDelegate = SystemDialogBase::DialogResultDelegate;

    static bool Initialize();
    static void Terminate();
    static void Process();
    static bool Open(DialogResultDelegate resultDelegate, Type type, std::string_view text);
    static bool OpenErrorCode(DialogResultDelegate resultDelegate, std::uint32_t errorCode);
    static bool Close();
    // Gives `NotSet` also before `Initialize` and after `Terminate`.
    static Result GetResult();
};

}  // namespace QX_Framework
