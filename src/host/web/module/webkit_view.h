#pragma once

#include "host/http/bundled_site.h"
#include "host/system.h"
#include "host/web/module/page_input.h"
#include "host/web/module/page_surface.h"

namespace host {

/// One WPE WebKit view in a sandbox, with a session of its own that is kept in memory only.
class WebKitView : public engine::WebView {
public:
    WebKitView(const BundledSite& site, engine::WebViewCallbacks callbacks, const engine::WebViewSettings& settings);
    ~WebKitView() override;

    void Resize(engine::IVec2 pixels, float density) override;
    void SetTextZoom(int percent) override;
    void SetVisible(bool visible) override;
    void Load(const std::string& address) override;
    void Evaluate(const std::string& script) override;
    void Point(const engine::PagePointer& pointer) override;
    void Scroll(engine::IVec2 position, engine::Vec2 notches) override { _Input.Scroll(position, notches); }
    engine::PageFrame TakeFrame() override { return _Surface.TakeFrame(); }

private:
    using Callback = engine::WebViewCallbacks::Callback;

    WebKitView(const BundledSite& site, std::pair<WebKitWebViewBackend*, PageSurface*> backend);

    /// Makes `Method` the handler of a signal.
    template <auto Method>
    void Connect(gpointer source, const char* signal);
    void Apply(const engine::WebViewSettings& settings);
    void ApplyZoom();
    void InstallBridge();

    gboolean OnDecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
    bool AllowsNavigation(WebKitNavigationPolicyDecision* decision, bool inNewWindow);
    bool AllowsResponse(WebKitResponsePolicyDecision* decision);
    void OnLoadChanged(WebKitLoadEvent event);
    gboolean OnLoadFailed(WebKitLoadEvent event, char* address, GError* error);
    void OnProcessEnded(WebKitWebProcessTerminationReason reason);
    void OnScriptMessage(WebKitJavascriptResult* message);

    /// Calls back from the main loop, outside any call into WebKit, and not after the view has ended.
    void Report(const Callback& callback, std::string text);
    /// Reports the first failure of a load only.
    void ReportFailure(const Callback& callback, std::string text);
    std::string GetAddress() const;

    engine::WebViewCallbacks _Callbacks;
    std::shared_ptr<void> _Life = std::make_shared<bool>();
    Owned<WebKitWebContext, g_object_unref> _Context;
    Owned<WebKitWebView, g_object_unref> _View;
    PageSurface& _Surface;
    PageInput _Input;
    float _Density = 1;
    float _Pinch = 1;
    bool _Zoomable = false;
    bool _HasPage = false;
    /// The current load has failed or been called off.
    bool _Abandoned = false;
};

}  // namespace host
