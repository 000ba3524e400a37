// The news page, and the badge that shows while its tag differs from the one that the player last saw.

#include "engine/base/log.h"
#include "framework/log/on_screen_log.h"
#include "frontend/title/flow_title.h"
#include "online/news/web_view_manager.h"

namespace QX_Application {
namespace {

WebViewManager& News() {
    return *engine::Handle<WebViewManager>(WebViewManager::Instance());
}

}  // namespace

// Moves the check on by at most one step per call: `Non` starts it, `SetGUI` shows the result and
// ends it. During `Wait` and after `End` it does nothing, so the check runs once.
void FlowTitle::StepNewsCheck() {
    if (_ETagPhase == ETagPhase::Non) return StartNewsCheck();
    if (_ETagPhase != ETagPhase::SetGUI) return;
    _ETagPhase = ETagPhase::End;
    _WebViewButton->SetActiveUpdateIcon(_WebViewUpdateMark);
    CloseWaitingIcon();
}

void FlowTitle::StartNewsCheck() {
    OpenWaitingIcon();
    // The phase changes before the request. If the callback came during the call, setting `Wait`
    // afterwards would wipe out its `SetGUI` and the waiting icon would stay.
    _ETagPhase = ETagPhase::Wait;
    News().IsUpdateCheck({.Url = WebAddresses::Instance().news.For(IsJapanese()),
                          .CB_UpdateCheckEnd = Callback(&FlowTitle::WebViewUpdateEndCallback)},
                         SaveData()._WebView._UpdateInfomation);
}

// Just notes the result. The icon and the waiting display are changed by the next `StepNewsCheck`.
void FlowTitle::WebViewUpdateEndCallback(bool updateMark, const std::string& etag) {
    engine::Log(std::string("WebViewUpdateEnd : ") + (updateMark ? "True" : "False") + " : " + etag);
    _ETagPhase = ETagPhase::SetGUI;
    _WebViewUpdateMark = updateMark;
}

void FlowTitle::OnPressedWebViewButton() {
    // Outside the title phase the press is dropped, so a second press cannot open the page twice.
    if (!LeaveFor(Phase::WebViewWait)) return;
    OnScreenLog::AddLog(News().GetDebugLog());
    engine::Log("WebViewButton pressed. ");
    News().Open({.Url = WebAddresses::Instance().news.For(IsJapanese()),
                 .CB_Close = Callback(&FlowTitle::WebViewCloseCallback),
                 .CB_HttpError = Callback(&FlowTitle::WebViewErrorCallback)});
}

void FlowTitle::WebViewCloseCallback() {
    const std::string& tag = WebViewManager::GetUpdateData();
    engine::Log("Etag : " + tag);
    _WebViewButton->SetActiveUpdateIcon(false);
    // This is a reference into the save data, so assigning to it below changes what `Commit`
    // writes.
    std::string& seen = SaveData()._WebView._UpdateInfomation;
    // An empty tag must not replace the stored one, and an unchanged tag needs no write.
    if (!tag.empty() && tag != seen) {
        seen = tag;
        SaveData().Commit();
        engine::Log("Webview Update Save : " + tag);
    }
    // `LeaveFor` began holding system dialogs back, so the way to the title leads through their
    // replay.
    _Phase = Phase::StackErrorDialoCheck;
}

void FlowTitle::WebViewErrorCallback(const std::string& /*errorMsg*/) {
    OnScreenLog::AddLog(News().GetDebugLog());
    Tell(T::ErrMsgWebView, Phase::WebViewErrorDialogWait);
}

}  // namespace QX_Application
