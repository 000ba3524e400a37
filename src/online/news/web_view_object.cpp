/*
 * Draws a browser page on a child node and feeds pointer input back to it. `Init` creates the
 * browser view and the hidden page node, `SetMargins` sizes both, and `Update` copies newly
 * painted frames into a texture. Input goes the opposite way: the handler on the page's node turns
 * screen positions into page pixels, using the size that `SetMargins` stored.
 */
#include "online/news/web_view_object.h"

#include <utility>

#include "engine/devices/input.h"
#include "engine/host/host.h"
#include "engine/ui/pointer_handler.h"

namespace QX_Framework {

using engine::PointerEvent;
using engine::Vec2;

/// Sits on the page's node and passes on what happens there, in the page's own pixels.
class WebViewObject::Pointers : public engine::PointerHandler {
public:
    explicit Pointers(WebViewObject& owner) : _Owner(owner) {}

    void OnPointerDown(const PointerEvent& event) override { Pass(Phase::Down, event.pointerId, event.position); }
    void OnPointerUp(const PointerEvent& event) override { Pass(Phase::Up, event.pointerId, event.position); }
    void OnDrag(const PointerEvent& event) override {
        if (event.delta != Vec2(0)) Pass(Phase::Move, event.pointerId, event.position);
    }
    void OnScroll(const PointerEvent& event) override { _Owner->_View->Scroll(ToPage(event.position), event.wheel); }
    bool TakesDrag(const PointerEvent& /*event*/) const override { return true; }
    bool TakesWheel() const override { return true; }

protected:
    void Update() override {
        const engine::Input& input = engine::GetInput();
        // With the button held, `OnDrag` reports the movement. The hit test keeps hover away from
        // a page that something else covers.
        const bool hovers = input.HasMouseMoved() && !input.GetMouseButton();
        if (hovers && engine::HitTest(input.GetMousePosition()) == _Owner->_Page.Get()) {
            Pass(Phase::Move, engine::Input::MouseFinger, input.GetMousePosition());
        }
    }

private:
    using Phase = engine::PagePointer::Phase;

    void Pass(Phase phase, int pointerId, Vec2 position) const {
        _Owner->_View->Point({phase, ToPage(position), pointerId == engine::Input::MouseFinger, pointerId});
    }

    // Layout y grows upwards and page y downwards, hence the subtraction from the top. With a rect
    // from (-400, -300) to (400, 300) and a size of 1600 by 1200, the local point (0, 150) becomes
    // (800, 300).
    engine::IVec2 ToPage(Vec2 pixels) const {
        const engine::Rect& rect = GetNode().GetRect();
        const Vec2 local = GetNode().WorldToLocal(pixels);
        return Vec2(local.x - rect.min.x, rect.max.y - local.y) / rect.Size() * Vec2(_Owner->_Size);
    }

    engine::Handle<WebViewObject> _Owner;
};

void WebViewObject::Init(engine::WebViewCallbacks callbacks, const engine::WebViewSettings& settings) {
    _View = engine::GetHost().GetWeb().CreateView(std::move(callbacks), settings);
    _Alpha = settings.transparent ? engine::Texture::Alpha::Straight : engine::Texture::Alpha::Opaque;

    engine::Node& page = GetNode().AddChild("Page").SetActive(false);
    _Page = page.Add<engine::RawImage>();
    // The frame shows through until there is a picture.
    _Page->SetColor(engine::Color().WithAlpha(0));
    _Page->SetRaycastTarget(true);
    page.Add<Pointers>(*this);
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
    const engine::Rect pixels{Vec2(left, bottom), engine::GetScreenSize() - Vec2(right, top)};
    if (pixels.IsEmpty()) return;
    const engine::Transform& toWorld = GetNode().GetWorldTransform();
    // The inverse transform gives the page its upright shape: on an unscaled node turned by a
    // quarter, 1000 by 600 screen pixels make a page of 600 by 1000.
    const engine::Rect area = toWorld.Inverse().Bounds(pixels);
    _Page->GetNode().SetSize(area.Size()).SetLocalPosition(area.Center());

    const float pixelsPerUnit = engine::Length(toWorld.xAxis);
    const engine::IVec2 size(area.Size() * pixelsPerUnit + 0.5F);
    // Only a changed size reaches the browser, so setting the same margins again causes no resize.
    if (std::exchange(_Size, size) != size) _View->Resize(size, pixelsPerUnit * UnitsPerCssPixel);
}

void WebViewObject::SetVisibility(bool visible) {
    _Page->GetNode().SetActive(visible);
    _View->SetVisible(visible);
}

void WebViewObject::Update() {
    // Before `Init` there is no view to ask.
    if (_View) ShowNewFrame();
}

void WebViewObject::ShowNewFrame() {
    const engine::PageFrame frame = _View->TakeFrame();
    if (frame.pixels.empty()) return;
    // The frame's own size decides here, not `_Size`, as the upload must fit the texture.
    if (!_Picture || _Picture->GetSize() != frame.size) {
        _Picture = std::make_shared<engine::Texture>("web page", frame.size, _Alpha);
        _Page->SetTexture(_Picture);
        _Page->SetColor({});
    }
    _Picture->Upload(frame.pixels);
}

}  // namespace QX_Framework
