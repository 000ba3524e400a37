#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {

/// What a web view reports. The callbacks run in `WebBrowser::Poll`, and never after the view has ended.
struct WebViewCallbacks {
    using Callback = std::function<void(const std::string&)>;

    /// The text that the page passed to `WebView::ScriptBridge`.
    Callback onMessage;
    /// Why the page could not be loaded.
    Callback onError;
    /// The status, 400 or above, with which the server answered.
    Callback onHttpError;
    /// The address of the page that has been loaded.
    Callback onLoaded;
    /// The address of the page that begins to load.
    Callback onStarted;
    /// An address that the page asked for and that was not opened, being neither http nor https.
    Callback onHooked;
};

struct WebViewSettings {
    /// Whether a page without a background of its own shows what is behind the view.
    bool transparent = false;
    /// Whether two fingers enlarge the page.
    bool zoom = true;
    /// Empty for the browser's own.
    std::string userAgent;
};

/// A finger or the mouse on the page.
struct PagePointer {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Move;
    /// In pixels from the page's upper left corner, y downward.
    IVec2 position{0};
    bool isMouse = false;
    int fingerId = 0;
};

/// A picture of the page: RGBA bytes, top row first.
struct PageFrame {
    IVec2 size{0};
    std::span<const std::uint8_t> pixels;
};

/// One page, drawn off screen. It opens only http and https addresses and keeps no cookies beyond its own life.
class WebView {
public:
    /// The script function through which a page sends a text to the application.
    static constexpr std::string_view ScriptBridge = "window.sendToApplication";

    virtual ~WebView() = default;

    /// `density` is the number of pixels to one CSS pixel.
    virtual void Resize(IVec2 pixels, float density) = 0;
    virtual void SetTextZoom(int percent) = 0;
    /// A view starts hidden, and draws nothing while it is.
    virtual void SetVisible(bool visible) = 0;
    virtual void Load(const std::string& address) = 0;
    virtual void Evaluate(const std::string& script) = 0;

    virtual void Point(const PagePointer& pointer) = 0;
    /// Turns the wheel over that pixel; positive notches scroll up and to the right.
    virtual void Scroll(IVec2 position, Vec2 notches) = 0;

    /// The picture drawn since the last call, valid until the next `WebBrowser::Poll`; no pixels when there is none.
    virtual PageFrame TakeFrame() = 0;
};

/// Makes web views, and must outlive them.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;

    /// Never null: where there is no web engine, the view reports a load error for every address.
    virtual std::unique_ptr<WebView> CreateView(WebViewCallbacks callbacks, const WebViewSettings& settings) = 0;
    virtual void Poll() = 0;
};

}  // namespace engine
