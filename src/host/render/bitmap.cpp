/*
 * Reads, writes, shrinks and examines pictures in memory. `ReadPng` decodes with libpng and then
 * premultiplies in place, which gives the form that the other functions and Cairo expect. Boxes
 * are taken as they are, without clipping, so they must lie within the bitmap.
 */
#include "host/render/bitmap.h"

#include <span>

#include <png.h>

#include "engine/base/fatal_error.h"
#include "host/render/cairo_bitmap.h"

namespace host {
namespace {

// Opening reads the header, which is enough for the size; `Read` decodes the pixels and can do so
// only once.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file) : _File(file) {
        // When this fails, libpng frees its own state, which matters because a constructor that
        // throws gets no destructor call.
        Check(png_image_begin_read_from_file(&_Image, file.c_str()));
    }
    ~PngReader() { png_image_free(&_Image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    engine::IVec2 GetSize() const { return {_Image.width, _Image.height}; }

    /// Not yet premultiplied.
    Bitmap Read() {
        Bitmap bitmap(GetSize());
        // On a little-endian machine, bytes in the order B, G, R, A make up 0xAARRGGBB.
        _Image.format = PNG_FORMAT_BGRA;
        // A stride of 0 means rows without gaps, as `Bitmap` has them.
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

std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Two channels at a time, each with room for the sum.
    constexpr std::uint32_t Mask = 0x00FF00FF;
    const auto pair = [&](int shift) {
        const std::uint32_t sum = (a >> shift & Mask) + (b >> shift & Mask) + (c >> shift & Mask) + (d >> shift & Mask);
        // Adding 2 rounds to the nearest: 255, 255, 0 and 0 give 512 >> 2 = 128. The mask drops
        // the bits that slide down from the upper channel.
        return ((sum + 0x00020002) >> 2 & Mask) << shift;
    };
    return pair(0) | pair(8);
}

std::span<const std::uint32_t> RowOf(const Bitmap& bitmap, const Box& box, int y) {
    return {bitmap.Row(y) + box.min.x, bitmap.Row(y) + box.max.x};
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const std::uint32_t* upper = bitmap.Row(2 * y);
        const std::uint32_t* lower = bitmap.Row(std::min(2 * y + 1, bitmap.size.y - 1));
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x;
            // At an odd width the last column counts twice: of 5 pixels, the third result takes
            // pixel 4 for both.
            const int right = std::min(left + 1, bitmap.size.x - 1);
            half.Row(y)[x] = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Bitmap Cropped(const Bitmap& bitmap, const Box& box) {
    Bitmap part(box.Size());
    for (int y = box.min.y; y < box.max.y; ++y) std::ranges::copy(RowOf(bitmap, box, y), part.Row(y - box.min.y));
    return part;
}

Box InkOf(const Bitmap& bitmap) {
    Box ink;
    for (int y = 0; y < bitmap.size.y; ++y) {
        const std::uint32_t* row = bitmap.Row(y);
        int left = 0;
        int right = bitmap.size.x;
        while (left < right && row[left] == 0) ++left;
        while (left < right && row[right - 1] == 0) --right;
        // A clear row has closed up to nothing by now. A wholly clear bitmap thus leaves the box
        // empty.
        if (left < right) ink = ink.Union({{left, y}, {right, y + 1}});
    }
    return ink;
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

std::optional<std::uint32_t> PlainColorOf(const Bitmap& bitmap, const Box& box) {
    if (box.IsEmpty()) return std::nullopt;
    // All others are held against this pixel, which an empty box would not have.
    const std::uint32_t first = bitmap.Row(box.min.y)[box.min.x];
    for (int y = box.min.y; y < box.max.y; ++y) {
        if (std::ranges::count(RowOf(bitmap, box, y), first) != box.Size().x) return std::nullopt;
    }
    return first;
}

engine::IVec2 ReadPngSize(const std::filesystem::path& file) {
    return PngReader(file).GetSize();
}

Bitmap ReadPng(const std::filesystem::path& file) {
    Bitmap bitmap = PngReader(file).Read();
    // For example, 0x80FF0000 becomes 0x80800000.
    for (std::uint32_t& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
    return bitmap;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // Cairo turns the pixels back to straight alpha for the file.
    return cairo_surface_write_to_png(SurfaceOf(bitmap).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace host
