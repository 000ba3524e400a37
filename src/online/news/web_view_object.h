#pragma once

#include <memory>

#include "engine/host/web_browser.h"
#include "engine/ui/image.h"

namespace QX_Framework {

/// A web page on a canvas, between four margins of the screen. It is turned as its node is, and takes the fingers,
/// the mouse and the wheel over it. The page ends with the node. `Init` comes before anything else.
class WebViewObject : public engine::Component {
public:
    /// Layout units to one CSS pixel, which makes a page's plain text as large as the game's.
    static constexpr float UnitsPerCssPixel = 2;

    void Init(engine::WebViewCallbacks callbacks, const engine::WebViewSettings& settings);
    /// In pixels from the window's sides.
    void SetMargins(int left, int top, int right, int bottom);
    void SetTextZoom(int percent) { _View->SetTextZoom(percent); }
    void SetVisibility(bool visible);
    void LoadURL(const std::string& url) { _View->Load(url); }
    void EvaluateJS(const std::string& script) { _View->Evaluate(script); }

protected:
    void Update() override;

private:
    class Pointers;

    void ShowNewFrame();

    std::unique_ptr<engine::WebView> _View;
    engine::Handle<engine::RawImage> _Page;
    std::shared_ptr<engine::Texture> _Picture;
    engine::Texture::Alpha _Alpha = engine::Texture::Alpha::Opaque;
    /// Of the upright page, in pixels.
    engine::IVec2 _Size{0};
};

}  // namespace QX_Framework
