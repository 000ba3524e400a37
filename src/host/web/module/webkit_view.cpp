/*
 * Runs one WebKit view for the engine: calls from the engine go to the view or its backend, and
 * WebKit's signals come back as the engine's callbacks. Addresses are translated on the way, so
 * the engine sees the bundled site under its outer origin while WebKit loads it under the inner
 * scheme. Callbacks are queued on the main loop and never run inside a signal handler. One flag,
 * cleared when a load starts, lets a load report either its first failure or its success.
 */
#include "host/web/module/webkit_view.h"

#include <algorithm>
#include <utility>

#include "engine/host/http_client.h"
#include "host/web/module/bundled_scheme.h"

namespace host {
namespace {

constexpr guint FirstErrorStatus = 400;
constexpr guint32 UsualFontSize = 16;
constexpr float LargestPinch = 4;

WebKitWebContext* CreateContext(const BundledSite& site) {
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    // The sandbox has to be chosen before the context starts its first web process.
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    bundled_scheme::Register(context, site);
    return context;
}

/// The C function that GObject calls for a member function.
template <auto Method>
struct Handler;

// GObject passes the source first and the user data last, with the signal's own arguments between
// them. The method's parameters and result must match the signal exactly, because the cast to
// G_CALLBACK hides a mismatch from the compiler.
template <class Owner, class Result, class... Args, Result (Owner::*Method)(Args...)>
struct Handler<Method> {
    static Result Call(gpointer /*source*/, Args... args, gpointer self) {
        return (static_cast<Owner*>(self)->*Method)(args...);
    }
};

}  // namespace

template <auto Method>
void WebKitView::Connect(gpointer source, const char* signal) {
    g_signal_connect(source, signal, G_CALLBACK(Handler<Method>::Call), this);
}

// The initialisers build on one another in the order of the members' declaration: the view needs
// the context, and the input needs the surface. Destruction runs backwards, so the view is let go
// before its context.
WebKitView::WebKitView(const BundledSite& site, std::pair<WebKitWebViewBackend*, PageSurface*> backend)
    : _Context(CreateContext(site)),
      _View(webkit_web_view_new_with_context(backend.first, _Context.get())),
      _Surface(*backend.second),
      _Input(_Surface.GetBackend()) {}

WebKitView::WebKitView(const BundledSite& site, engine::WebViewCallbacks callbacks,
                       const engine::WebViewSettings& settings)
    : WebKitView(site, PageSurface::Create()) {
    _Callbacks = std::move(callbacks);
    Connect<&WebKitView::OnDecidePolicy>(_View.get(), "decide-policy");
    Connect<&WebKitView::OnLoadChanged>(_View.get(), "load-changed");
    Connect<&WebKitView::OnLoadFailed>(_View.get(), "load-failed");
    Connect<&WebKitView::OnProcessEnded>(_View.get(), "web-process-terminated");
    InstallBridge();
    Apply(settings);
    // The view starts hidden, until the engine shows it. The qualified name makes plain that no
    // override is called during construction.
    WebKitView::SetVisible(false);
}

WebKitView::~WebKitView() {
    // The handlers hold a bare pointer to this object, and the view or its content manager could
    // outlive it if something else holds a reference.
    g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(_View.get()), this);
    g_signal_handlers_disconnect_by_data(_View.get(), this);
}

void WebKitView::InstallBridge() {
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(_View.get());
    // Connected before the name is registered, so that no message can arrive without a handler.
    Connect<&WebKitView::OnScriptMessage>(content, "script-message-received::application");
    webkit_user_content_manager_register_script_message_handler(content, "application");

    // Defines the function a page calls to send text to the engine. String() turns any argument
    // into text, and injection at document start puts the function in place before the page's own
    // scripts run.
    const std::string source =
        std::string(ScriptBridge) + " = text => window.webkit.messageHandlers.application.postMessage(String(text));";
    const Owned<WebKitUserScript, webkit_user_script_unref> script(
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(content, script.get());
}

void WebKitView::Apply(const engine::WebViewSettings& settings) {
    _Zoomable = settings.zoom;
    WebKitColor background{1, 1, 1, settings.transparent ? 0.0 : 1.0};
    webkit_web_view_set_background_color(_View.get(), &background);
    // An empty user agent keeps WebKit's default.
    if (!settings.userAgent.empty()) {
        webkit_settings_set_user_agent(webkit_web_view_get_settings(_View.get()), settings.userAgent.c_str());
    }
}

void WebKitView::Resize(engine::IVec2 pixels, float density) {
    wpe_view_backend_dispatch_set_size(_Surface.GetBackend(), pixels.x, pixels.y);
    _Density = density;
    ApplyZoom();
}

// The backend scales by whole numbers only, so the density is a zoom as well.
void WebKitView::ApplyZoom() {
    // A density of 1.5 with a pinch of 2 gives a zoom of 3.
    webkit_web_view_set_zoom_level(_View.get(), _Density * _Pinch);
}

void WebKitView::SetTextZoom(int percent) {
    // Whole-number arithmetic rounds down: 125 percent gives 20, and 110 percent gives 17. Only
    // the default size changes, so text that a page sets in fixed pixels stays as it is.
    webkit_settings_set_default_font_size(webkit_web_view_get_settings(_View.get()), UsualFontSize * percent / 100);
}

void WebKitView::SetVisible(bool visible) {
    constexpr std::uint32_t Shown =
        wpe_view_activity_state_visible | wpe_view_activity_state_focused | wpe_view_activity_state_in_window;
    (visible ? wpe_view_backend_add_activity_state : wpe_view_backend_remove_activity_state)(_Surface.GetBackend(),
                                                                                             Shown);
}

void WebKitView::Load(const std::string& address) {
    // No load has begun here, so this goes through Report and leaves the failure flag of the
    // current load alone.
    if (!engine::IsWebAddress(address)) return Report(_Callbacks.onError, "Not a web address: " + address);
    webkit_web_view_load_uri(_View.get(), bundled_scheme::ToInner(address).c_str());
}

void WebKitView::Evaluate(const std::string& script) {
    webkit_web_view_run_javascript(_View.get(), script.c_str(), nullptr, nullptr, nullptr);
}

void WebKitView::Point(const engine::PagePointer& pointer) {
    // The page gets the input whether or not it may be zoomed; only the use of the pinch depends
    // on the setting.
    const float spread = _Input.Point(pointer);
    if (!_Zoomable || spread == 1) return;
    // The factors add up over a gesture within 1 to 4: a pinch of 3 spread by 1.5 stops at 4, and
    // the page never gets smaller than its normal size.
    _Pinch = std::clamp(_Pinch * spread, 1.0F, LargestPinch);
    ApplyZoom();
}

gboolean WebKitView::OnDecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    const bool inNewWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    const bool allowed = type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE
                             ? AllowsResponse(WEBKIT_RESPONSE_POLICY_DECISION(decision))
                             : AllowsNavigation(WEBKIT_NAVIGATION_POLICY_DECISION(decision), inNewWindow);
    allowed ? webkit_policy_decision_use(decision) : webkit_policy_decision_ignore(decision);
    // TRUE tells WebKit that the decision has been made, so its default handling does not run.
    return TRUE;
}

// Left to itself, WebKit would download an attachment.
bool WebKitView::AllowsResponse(WebKitResponsePolicyDecision* decision) {
    return webkit_response_policy_decision_is_mime_type_supported(decision);
}

bool WebKitView::AllowsNavigation(WebKitNavigationPolicyDecision* decision, bool inNewWindow) {
    const std::string inner = webkit_uri_request_get_uri(
        webkit_navigation_action_get_request(webkit_navigation_policy_decision_get_navigation_action(decision)));
    const std::string address = bundled_scheme::ToOuter(inner);
    // An address that is not for the web is handed to the engine instead of being followed.
    if (!engine::IsWebAddress(address)) {
        Report(_Callbacks.onHooked, address);
        return false;
    }
    // There is one window only, and the bundled site has to be asked for by its inner name.
    if (!inNewWindow && !BundledSite::Covers(inner)) return true;
    // The navigation is replaced by a new load in this same view, which asks for the address by
    // its inner name; the original one is then ignored.
    Load(address);
    return false;
}

void WebKitView::OnLoadChanged(WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_STARTED) {
        // Each load starts with a clean flag, so an earlier failure cannot silence its reports.
        _Abandoned = false;
        Report(_Callbacks.onStarted, GetAddress());
    } else if (event == WEBKIT_LOAD_COMMITTED) {
        _HasPage = true;
        WebKitWebResource* page = webkit_web_view_get_main_resource(_View.get());
        WebKitURIResponse* response = page != nullptr ? webkit_web_resource_get_response(page) : nullptr;
        // Without a response the status is 0, which does not count as an error.
        const guint status = response != nullptr ? webkit_uri_response_get_status_code(response) : 0;
        if (status >= FirstErrorStatus) ReportFailure(_Callbacks.onHttpError, std::to_string(status));
    } else if (event == WEBKIT_LOAD_FINISHED && !_Abandoned) {
        Report(_Callbacks.onLoaded, GetAddress());
    }
}

gboolean WebKitView::OnLoadFailed(WebKitLoadEvent /*event*/, char* /*address*/, GError* error) {
    // A load that gave way to another, or that was turned down, is no failure while there is a page to show.
    const bool calledOff =
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    // Setting the flag first makes ReportFailure below stay silent. Before the first page has been
    // committed, even a load that was called off is reported, as there is nothing else to show.
    if (calledOff && _HasPage) _Abandoned = true;
    ReportFailure(_Callbacks.onError, error->message);
    // TRUE keeps WebKit from putting its own error page in the view.
    return TRUE;
}

void WebKitView::OnProcessEnded(WebKitWebProcessTerminationReason /*reason*/) {
    // Reported regardless of the failure flag, because the process can end long after a load has
    // finished.
    Report(_Callbacks.onError, "The web process ended.");
}

void WebKitView::OnScriptMessage(WebKitJavascriptResult* message) {
    // The string is newly allocated by JavaScriptCore and has to be freed here.
    const Owned<char, g_free> text(jsc_value_to_string(webkit_javascript_result_get_js_value(message)));
    if (text) Report(_Callbacks.onMessage, text.get());
}

void WebKitView::Report(const Callback& callback, std::string text) {
    if (!callback) return;
    using Call = std::function<void()>;
    // The queued call owns copies of the callback and the text, so both last while it runs, even
    // if the callback deletes the view. The weak pointer expires with the view, and a call still
    // waiting then does nothing.
    auto* call = new Call([life = std::weak_ptr(_Life), callback, text = std::move(text)] {
        if (!life.expired()) callback(text);
    });
    const GSourceFunc run = [](gpointer queued) -> gboolean {
        (*static_cast<Call*>(queued))();
        return G_SOURCE_REMOVE;
    };
    // An idle source normally has a lower priority; the default one keeps reports from waiting
    // behind other work. The last argument frees the call once the source is removed.
    g_idle_add_full(G_PRIORITY_DEFAULT, run, call, [](gpointer queued) { delete static_cast<Call*>(queued); });
}

void WebKitView::ReportFailure(const Callback& callback, std::string text) {
    // The exchange marks the load as failed and tells whether it already was, so later failures of
    // the same load are dropped.
    if (!std::exchange(_Abandoned, true)) Report(callback, std::move(text));
}

std::string WebKitView::GetAddress() const {
    // WebKit gives null while the view has no address yet, and a string must not be built from
    // that.
    const char* address = webkit_web_view_get_uri(_View.get());
    return bundled_scheme::ToOuter(address != nullptr ? address : "");
}

}  // namespace host
