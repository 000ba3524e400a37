#pragma once

#include <optional>
#include <vector>

#include "engine/base/handle.h"
#include "engine/host/web_browser.h"

namespace test {

/// A web view that keeps what it is told. Its page is a plain sheet with a band along the top.
class ScriptedWebView : public engine::WebView, public engine::Tracked {
public:
    engine::WebViewCallbacks callbacks;
    engine::IVec2 size{0};
    bool visible = false;
    std::string address;
    bool loading = false;
    std::vector<std::string> scripts;
    std::vector<engine::PagePointer> pointers;
    engine::Vec2 scrolled{0};

    void Resize(engine::IVec2 pixels, float /*density*/) override { size = pixels; }
    void SetTextZoom(int /*percent*/) override {}
    void SetVisible(bool shown) override { visible = shown; }
    void Load(const std::string& page) override;
    void Evaluate(const std::string& script) override { scripts.push_back(script); }
    void Point(const engine::PagePointer& pointer) override { pointers.push_back(pointer); }
    void Scroll(engine::IVec2 /*position*/, engine::Vec2 notches) override { scrolled += notches; }
    engine::PageFrame TakeFrame() override;

private:
    engine::IVec2 _DrawnSize{0};
    std::vector<std::uint8_t> _Pixels;
};

/// Loads every page by the next frame, or fails to.
class ScriptedWeb : public engine::WebBrowser {
public:
    /// When set, loads end with that message as a load error.
    std::optional<std::string> loadError;
    /// When set, loads end with that status as an HTTP error.
    std::optional<std::string> httpError;
    /// The latest view, for as long as it lives.
    engine::Handle<ScriptedWebView> view;

    std::unique_ptr<engine::WebView> CreateView(engine::WebViewCallbacks callbacks,
                                                const engine::WebViewSettings& settings) override;
    void Poll() override;
};

}  // namespace test
