#pragma once

#include <vector>

#include <wpe/fdo.h>
#include <wpe/webkit.h>

#include "engine/host/web_browser.h"

namespace host {

/// Where WebKit draws a page: pictures arrive in shared memory, at most one for each that has been taken.
class PageSurface {
public:
    /// The backend for one web view. It owns the surface, which thus lasts as long as WebKit can draw to it.
    static std::pair<WebKitWebViewBackend*, PageSurface*> Create();

    wpe_view_backend* GetBackend() const { return wpe_view_backend_exportable_fdo_get_view_backend(_Exportable); }
    engine::PageFrame TakeFrame();

private:
    PageSurface();
    ~PageSurface() { wpe_view_backend_exportable_fdo_destroy(_Exportable); }

    void Receive(wpe_fdo_shm_exported_buffer* exported);

    wpe_view_backend_exportable_fdo* _Exportable;
    engine::IVec2 _Size{0};
    std::vector<std::uint8_t> _Pixels;
    bool _Fresh = false;
};

}  // namespace host
