/*
 * Hands out web views from an engine in a separate library, and dummy views when that engine
 * cannot be had. CreateView loads the library if none is held, then passes the request to the
 * browser it supplied. Without one, a view's Load only queues the view, and the next Poll calls
 * its error callback.
 */
#include "host/web/module_browser.h"

#include <utility>

#include "host/web/sandbox.h"

namespace host {

class ModuleBrowser::UnavailableView : public engine::WebView, public engine::Tracked {
public:
    UnavailableView(ModuleBrowser& browser, engine::WebViewCallbacks::Callback onError)
        : _Owner(browser), _OnError(std::move(onError)) {}

    void Load(const std::string& /*address*/) override { _Owner._FailedLoads.emplace_back(*this); }
    void ReportFailure() const {
        // The callback is copied first, so it stays alive even if it destroys this view while it
        // runs.
        if (const auto onError = _OnError) onError("The web engine could not be loaded.");
    }

    void Resize(engine::IVec2 /*pixels*/, float /*density*/) override {}
    void SetTextZoom(int /*percent*/) override {}
    void SetVisible(bool /*visible*/) override {}
    void Evaluate(const std::string& /*script*/) override {}
    void Point(const engine::PagePointer& /*pointer*/) override {}
    void Scroll(engine::IVec2 /*position*/, engine::Vec2 /*notches*/) override {}
    engine::PageFrame TakeFrame() override { return {}; }

private:
    ModuleBrowser& _Owner;
    engine::WebViewCallbacks::Callback _OnError;
};

std::unique_ptr<engine::WebView> ModuleBrowser::CreateView(engine::WebViewCallbacks callbacks,
                                                           const engine::WebViewSettings& settings) {
    // A failed load is tried again for the next view, but a library that gave no browser is not.
    if (!_Module) LoadModule();
    if (!_Browser) return std::make_unique<UnavailableView>(*this, std::move(callbacks.onError));
    return _Browser->CreateView(std::move(callbacks), settings);
}

void ModuleBrowser::LoadModule() {
    if (!CanSandboxPages()) return;
    _Module = engine::GetHost().LoadLibrary(WebModuleFile);
    if (void* entry = _Module ? _Module->Symbol(WebModuleEntry) : nullptr) {
        reinterpret_cast<StartWebModule*>(entry)(_Site, _Browser);
    }
}

void ModuleBrowser::Poll() {
    if (_Browser) _Browser->Poll();
    // The queue is emptied before the loop, so a Load made by a callback waits for the next Poll
    // and does not disturb the iteration.
    for (const auto& view : std::exchange(_FailedLoads, {})) {
        if (view) view->ReportFailure();
    }
}

}  // namespace host
