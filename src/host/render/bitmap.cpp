#include "host/render/bitmap.h"

#include <png.h>

#include "engine/base/fatal_error.h"
#include "host/render/cairo_bitmap.h"

namespace host {
namespace {

class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file) : _File(file) {
        Check(png_image_begin_read_from_file(&_Image, file.c_str()));
    }
    ~PngReader() { png_image_free(&_Image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    engine::IVec2 GetSize() const { return {_Image.width, _Image.height}; }

    /// Not yet premultiplied.
    Bitmap Read() {
        Bitmap bitmap(GetSize());
        _Image.format = PNG_FORMAT_BGRA;
        Check(png_image_finish_read(&_Image, nullptr, bitmap.pixels.data(), 0, nullptr));
        return bitmap;
    }

private:
    void Check(int success) const {
        if (success == 0) throw engine::FatalError("The picture " + _File.string() + " is missing or damaged.");
    }

    std::filesystem::path _File;
    png_image _Image{.version = PNG_IMAGE_VERSION};
};

}  // namespace

engine::IVec2 ReadPngSize(const std::filesystem::path& file) {
    return PngReader(file).GetSize();
}

Bitmap ReadPng(const std::filesystem::path& file) {
    Bitmap bitmap = PngReader(file).Read();
    for (std::uint32_t& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
    return bitmap;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    return cairo_surface_write_to_png(SurfaceOf(bitmap).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace host
