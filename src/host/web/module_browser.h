#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/host/host.h"
#include "host/web/web_module.h"

namespace host {

/// The browser of the web module, which is loaded when the first view is asked for.
class ModuleBrowser : public engine::WebBrowser {
public:
    explicit ModuleBrowser(BundledSite site) : _Site(std::move(site)) {}

    std::unique_ptr<engine::WebView> CreateView(engine::WebViewCallbacks callbacks,
                                                const engine::WebViewSettings& settings) override;
    void Poll() override;

private:
    class UnavailableView;

    void LoadModule();

    BundledSite _Site;
    std::unique_ptr<engine::SharedLibrary> _Module;
    std::unique_ptr<engine::WebBrowser> _Browser;
    std::vector<engine::Handle<UnavailableView>> _FailedLoads;
};

}  // namespace host
