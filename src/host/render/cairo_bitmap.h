#pragma once

#include <cairo.h>

#include "host/render/bitmap.h"
#include "host/system.h"

namespace host {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;

/// A surface over the bitmap's own pixels, which must outlive it.
inline CairoSurface SurfaceOf(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return CairoSurface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y,
                                                            bitmap.size.x * static_cast<int>(sizeof(std::uint32_t))));
}

}  // namespace host
