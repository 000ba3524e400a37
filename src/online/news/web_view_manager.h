#pragma once

#include <functional>
#include <string>

#include "engine/host/http_client.h"
#include "engine/scene/node.h"

namespace QX_Framework {

class WebViewFrame;
class WebViewObject;

/// One request to the `WebViewManager`.
struct WebViewInfomation {
    std::string Url;
    std::string BasicAuthId;
    std::string BasicAuthPassword;
    /// The time limit of the update check; 0 for none, short of a server that stays silent.
    int TimeoutSecond = 0;
    /// The player closed the view.
    std::function<void()> CB_Close;
    /// A load or HTTP error has closed the view.
    std::function<void(const std::string& message)> CB_HttpError;
    std::function<void(bool update, const std::string& etag)> CB_UpdateCheckEnd;

    void Copy(const WebViewInfomation& info) { *this = info; }
};

/// Shows the news page in a frame, and finds out by its `ETag` whether it has changed.
///
/// A scene carries it, on a node of a canvas. No callback runs once the manager has gone with its scene.
class WebViewManager : public engine::Component {
public:
    /// `webViewBase` builds the web view, with a `WebViewFrame` below it.
    explicit WebViewManager(engine::Template<WebViewObject> webViewBase) : _WebViewBase(std::move(webViewBase)) {}

    /// The latest one made, or null.
    static WebViewManager* Instance();

    /// Replaces a view that is still open.
    void Open(const WebViewInfomation& info);
    /// Starts the update check against the tag in the save data. It needs no open view.
    void IsUpdateCheck(const WebViewInfomation& info, const std::string& savedUpdateDate);

    /// The tag read by this run's last successful check; empty before the first.
    static const std::string& GetUpdateData();
    /// One line on the last load error or update check.
    const std::string& GetDebugLog() const { return _DebugLog; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class State { kState_Non, kState_Open, kState_LoadWeb, kState_Wait, kState_Error };

    void AwaitOpening();
    void AwaitClose();
    void ReportError();
    void WebViewSetiing(const WebViewInfomation& info);
    void UpdateMargins();
    void WebViewTerm();
    void SendEtag(const std::string& savedUpdateDate);
    void EndUpdateCheck(const engine::HttpResponse& response, const std::string& savedUpdateDate);

    engine::Template<WebViewObject> _WebViewBase;
    engine::Handle<WebViewObject> _WebView;
    engine::Handle<WebViewFrame> _WebViewFrame;
    WebViewInfomation _WebViewInfomation;
    WebViewInfomation _UpdateCheckInfo;
    State _State = State::kState_Non;
    /// Of the last load or HTTP error.
    std::string _Msg;
    std::string _DebugLog;
};

}  // namespace QX_Framework
