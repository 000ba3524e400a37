/*
 * Acts as a browser that needs no network: Load only marks the view, and the next Poll reports the
 * start and then an error or success to the latest view.
 */
#include "support/host/scripted_web.h"

#include <utility>

namespace test {

void ScriptedWebView::Load(const std::string& page) {
    address = page;
    loading = true;
}

engine::PageFrame ScriptedWebView::TakeFrame() {
    // The size is exchanged last, so a hidden or loading view does not use up its one frame per
    // size.
    if (!visible || address.empty() || loading || std::exchange(_DrawnSize, size) == size) return {};
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    _Pixels.assign(rowBytes * size.y, 0xFF);
    // At 1280 by 720 the band is 90 rows high; the step of 4 changes just the first byte of each
    // pixel.
    for (std::size_t red = 0; red < rowBytes * (size.y / 8); red += 4) _Pixels[red] = 0x22;
    return {size, _Pixels};
}

std::unique_ptr<engine::WebView> ScriptedWeb::CreateView(engine::WebViewCallbacks callbacks,
                                                         const engine::WebViewSettings& /*settings*/) {
    auto made = std::make_unique<ScriptedWebView>();
    made->callbacks = std::move(callbacks);
    view = *made;
    return made;
}

void ScriptedWeb::Poll() {
    if (!view || !std::exchange(view->loading, false)) return;
    view->callbacks.onStarted(view->address);
    if (loadError) return view->callbacks.onError(*loadError);
    if (httpError) return view->callbacks.onHttpError(*httpError);
    view->callbacks.onLoaded(view->address);
}

}  // namespace test
