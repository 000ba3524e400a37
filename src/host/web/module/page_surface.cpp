/*
 * Receives the pictures that WebKit draws into shared memory and keeps the latest as straight
 * RGBA. Each buffer is converted into the surface's own pixels and released at once, but the frame
 * is reported complete only when it is taken. WebKit therefore waits with its next picture until
 * the last one has been collected.
 */
#include "host/web/module/page_surface.h"

#include <utility>

#include <wayland-server.h>
#include <wpe/unstable/fdo-shm.h>

namespace host {
namespace {

constexpr engine::IVec2 FirstSize{640, 480};
constexpr int PixelBytes = 4;

/// From premultiplied BGRA to straight RGBA.
void ConvertRow(const std::uint8_t* from, std::uint8_t* to, int width, bool hasAlpha) {
    for (; width > 0; --width, from += PixelBytes, to += PixelBytes) {
        // Without an alpha format the fourth byte means nothing, so the pixel counts as opaque.
        const int alpha = hasAlpha ? from[3] : 255;
        const auto straight = [alpha](std::uint8_t channel) {
            // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is left out
            // because it would divide by zero, and 255 needs no change.
            return static_cast<std::uint8_t>(alpha == 255 || alpha == 0 ? channel : channel * 255 / alpha);
        };
        to[0] = straight(from[2]);
        to[1] = straight(from[1]);
        to[2] = straight(from[0]);
        to[3] = static_cast<std::uint8_t>(alpha);
    }
}

}  // namespace

std::pair<WebKitWebViewBackend*, PageSurface*> PageSurface::Create() {
    auto* surface = new PageSurface;
    // WebKit calls this when it is done with the backend, so nobody else may delete the surface.
    const GDestroyNotify end = [](gpointer self) { delete static_cast<PageSurface*>(self); };
    return {webkit_web_view_backend_new(surface->GetBackend(), end, surface), surface};
}

PageSurface::PageSurface() {
    static constexpr wpe_view_backend_exportable_fdo_client Client{
        .export_shm_buffer = [](void* self, wpe_fdo_shm_exported_buffer* buffer) {
            static_cast<PageSurface*>(self)->Receive(buffer);
        }};
    _Exportable = wpe_view_backend_exportable_fdo_create(&Client, this, FirstSize.x, FirstSize.y);
}

void PageSurface::Receive(wpe_fdo_shm_exported_buffer* exported) {
    wl_shm_buffer* buffer = wpe_fdo_shm_exported_buffer_get_shm_buffer(exported);
    const engine::IVec2 size(wl_shm_buffer_get_width(buffer), wl_shm_buffer_get_height(buffer));
    const std::size_t stride = wl_shm_buffer_get_stride(buffer);
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * PixelBytes;
    // The buffer comes from the sandboxed process, which is not to be trusted with its measures.
    if (stride >= rowBytes) {
        _Size = size;
        _Pixels.resize(rowBytes * size.y);
        const bool hasAlpha = wl_shm_buffer_get_format(buffer) == WL_SHM_FORMAT_ARGB8888;
        // If the client shrinks its memory pool during the copy, libwayland handles the fault
        // between these two calls instead of letting the process crash.
        wl_shm_buffer_begin_access(buffer);
        const auto* rows = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(buffer));
        for (int y = 0; y < size.y; ++y) ConvertRow(rows + y * stride, &_Pixels[y * rowBytes], size.x, hasAlpha);
        wl_shm_buffer_end_access(buffer);
    }
    // Set even when the picture was passed over: TakeFrame must still report the frame complete,
    // or WebKit would wait and draw no more. The earlier pixels are then handed out again.
    _Fresh = true;
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(_Exportable, exported);
}

engine::PageFrame PageSurface::TakeFrame() {
    // Clearing the flag here makes each picture count as complete just once; until another
    // arrives, callers get an empty frame.
    if (!std::exchange(_Fresh, false)) return {};
    wpe_view_backend_exportable_fdo_dispatch_frame_complete(_Exportable);
    return {_Size, _Pixels};
}

}  // namespace host
