#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>

#include "host/web/module/webkit_view.h"
#include "host/web/web_module.h"

namespace host {
namespace {

/// WebKit works in GLib's main loop, of which each frame runs a few turns.
class WebKitBrowser : public engine::WebBrowser {
public:
    explicit WebKitBrowser(BundledSite site) : _Site(std::move(site)) {}

    std::unique_ptr<engine::WebView> CreateView(engine::WebViewCallbacks callbacks,
                                                const engine::WebViewSettings& settings) override {
        return std::make_unique<WebKitView>(_Site, std::move(callbacks), settings);
    }

    void Poll() override {
        // A busy page must not be able to hold up the frame.
        constexpr int MostTurns = 32;
        for (int turn = 0; turn < MostTurns && g_main_context_iteration(nullptr, FALSE); ++turn) {
        }
    }

private:
    BundledSite _Site;
};

}  // namespace
}  // namespace host

extern "C" [[gnu::visibility("default")]] host::StartWebModule veltrax_start_web;

void veltrax_start_web(const host::BundledSite& site, std::unique_ptr<engine::WebBrowser>& browser) {
    // The backend can be set up only once in a process.
    static const bool ready = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
    if (ready) browser = std::make_unique<host::WebKitBrowser>(site);
}
