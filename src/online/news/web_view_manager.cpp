/*
 * Shows a web page inside a window frame and, separately, asks a server whether a page has
 * changed. Open creates the view, and Update, needed every frame, takes it from opening through
 * waiting to closing or an error. The web view's callbacks only log, ask for the user agent or
 * record an error in _State and _Msg; Update does the rest. IsUpdateCheck sends a request, polls
 * it each frame and compares the ETag received with the one the caller saved.
 */
#include "online/news/web_view_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "gui/widgets/web_view_frame.h"
#include "online/news/web_view_object.h"

namespace QX_Framework {
namespace {

/// What outlasts the scene that carries the manager.
struct Shared {
    engine::Handle<WebViewManager> instance;
    std::string updateDate;
};

Shared& GetShared() {
    return engine::RunLocal<Shared>();
}

/// A callback of the web view that writes its line to the log and then takes `step`, if there is one.
engine::WebViewCallbacks::Callback Logged(std::string_view name, engine::WebViewCallbacks::Callback step = {}) {
    // Holds name as a view, so its text has to outlive the web view; the callers pass literals.
    return [name, step = std::move(step)](const std::string& message) {
        engine::Log(fmt::format("{}[{}]", name, message));
        if (step) step(message);
    };
}

}  // namespace

WebViewManager* WebViewManager::Instance() {
    return GetShared().instance.Get();
}

const std::string& WebViewManager::GetUpdateData() {
    return GetShared().updateDate;
}

void WebViewManager::Awake() {
    GetShared().instance = this;
}

void WebViewManager::Open(const WebViewInfomation& info) {
    // Drops a page that is still open, without calling its CB_Close.
    WebViewTerm();
    _Msg.clear();
    _WebView = _WebViewBase(GetNode());
    _WebViewInfomation.Copy(info);
    _WebViewFrame = _WebView->GetNode().GetInChildren<WebViewFrame>();
    _State = State::kState_Open;
}

void WebViewManager::Update() {
    switch (_State) {
    case State::kState_Open:
        return AwaitOpening();
    case State::kState_Wait:
        return AwaitClose();
    case State::kState_Error:
        return ReportError();
    case State::kState_Non:
    case State::kState_LoadWeb:
        return;
    }
}

void WebViewManager::AwaitOpening() {
    // The page waits for the animation because its margins are read from the frame's rectangle.
    if (!_WebViewFrame->IsEndOpenAnimation()) return;
    WebViewSetiing(_WebViewInfomation);
    _State = State::kState_Wait;
}

void WebViewManager::AwaitClose() {
    // The window can be resized while the page is shown.
    UpdateMargins();
    if (!_WebViewFrame->IsPressedCloseButton()) return;
    engine::Log("webview : push close button");
    if (const auto onClose = _WebViewInfomation.CB_Close) onClose();
    WebViewTerm();
}

void WebViewManager::ReportError() {
    WebViewTerm();
    // The view is already gone, so the handler may call Open again. Open overwrites
    // _WebViewInfomation and clears _Msg, hence the copies of both the callback and the text.
    if (const auto onError = _WebViewInfomation.CB_HttpError) onError(std::string(_Msg));
}

// The web view lies below this node and ends with it, so its callbacks can hold `this`.
void WebViewManager::WebViewSetiing(const WebViewInfomation& info) {
    const auto failAs = [this](const char* account) {
        return [this, account](const std::string& message) {
            // Only the first failure counts. The view is not destroyed here, inside its own
            // callback, but in the next Update.
            if (_State != State::kState_Wait) return;
            _DebugLog = account + message;
            _Msg = message;
            _State = State::kState_Error;
        };
    };
    const auto askForUserAgent = [this](const std::string& /*address*/) {
        if (_State != State::kState_Wait) return;
        _WebView->EvaluateJS(fmt::format("{}('ua=' + navigator.userAgent);", engine::WebView::ScriptBridge));
    };
    _WebView->Init({.onMessage = Logged("CallFromJS"),
                    .onError = Logged("CallOnError", failAs("OpenError ")),
                    .onHttpError = Logged("CallOnHttpError", failAs("OpenHttpErr ")),
                    .onLoaded = Logged("CallOnLoaded", askForUserAgent),
                    .onStarted = Logged("CallOnStarted"),
                    .onHooked = Logged("CallOnHooked")},
                   {.transparent = false, .zoom = true, .userAgent = ""});
    UpdateMargins();
    _WebView->SetTextZoom(100);
    _WebView->SetVisibility(true);
    // The prefix takes https as well; with any other address nothing is loaded and the window
    // stays until it is closed.
    if (info.Url.starts_with("http")) _WebView->LoadURL(info.Url);
}

void WebViewManager::UpdateMargins() {
    const engine::Rect frame = _WebViewFrame->FrameRect().GetWorldRect();
    const engine::IVec2 lowerLeft(frame.min);
    const engine::IVec2 upperRight(engine::GetScreenSize() - frame.max);
    // On a screen of 1080 by 1920, a frame from (40, 100) to (1040, 1800) gives margins of 40
    // left, 120 top, 40 right and 100 bottom.
    _WebView->SetMargins(lowerLeft.x, upperRight.y, upperRight.x, lowerLeft.y);
}

void WebViewManager::WebViewTerm() {
    // The frame lies below the web view and goes with it.
    if (_WebView) _WebView->GetNode().Destroy();
    _WebViewFrame = nullptr;
    _WebView = nullptr;
    _State = State::kState_Non;
}

void WebViewManager::IsUpdateCheck(const WebViewInfomation& info, const std::string& savedUpdateDate) {
    _UpdateCheckInfo.Copy(info);
    engine::Log("ETag Request");
    SendEtag(savedUpdateDate);
}

void WebViewManager::SendEtag(const std::string& savedUpdateDate) {
    auto response = engine::GetHost().GetHttp().Get(_UpdateCheckInfo.Url, _UpdateCheckInfo.TimeoutSecond);
    // Holds the manager by handle: if it goes first, polling ends and CB_UpdateCheckEnd is not
    // called.
    engine::RunEachFrame([self = engine::Handle(*this), response = std::move(response), savedUpdateDate] {
        if (self && response->IsDone()) self->EndUpdateCheck(*response, savedUpdateDate);
        return !self || response->IsDone();
    });
}

void WebViewManager::EndUpdateCheck(const engine::HttpResponse& response, const std::string& savedUpdateDate) {
    std::string& updateDate = GetShared().updateDate;
    const bool ok = response.result == engine::HttpResult::Success;
    if (ok) {
        updateDate = response.GetHeader("Etag").value_or("");
        engine::Log(updateDate);
        _DebugLog = "IsUpdateCheck Success " + updateDate;
    } else {
        _DebugLog = fmt::format("IsUpdateCheck Error {}", NameOf(response.result));
    }
    // After a failed request update is false and updateDate still holds the ETag from before. With
    // "a" saved, receiving "b" gives true and "a" gives false.
    const bool update = ok && (savedUpdateDate.empty() || savedUpdateDate != updateDate);
    // Copied first, as the handler may start another check, which overwrites _UpdateCheckInfo.
    if (const auto onEnd = _UpdateCheckInfo.CB_UpdateCheckEnd) onEnd(update, updateDate);
}

}  // namespace QX_Framework
