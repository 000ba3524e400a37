#include "standin/video/text.h"

#include "standin/video/glyphs.h"

namespace standin {
namespace {

struct Glyph {
    char32_t character = 0;
    int size = LatinSize;
    std::array<std::uint16_t, KanaSize> rows{};  // bit 0 is the left column
};

constexpr std::size_t GlyphCount = [] {
    std::size_t count = 0;
    for (const GlyphStrip& strip : GlyphStrips) count += strip.characters.size();
    return count;
}();

constexpr auto Glyphs = [] {
    std::array<Glyph, GlyphCount> glyphs{};
    auto glyph = glyphs.begin();
    for (const auto& [characters, size, rows] : GlyphStrips) {
        for (std::size_t i = 0; i < characters.size(); ++i, ++glyph) {
            *glyph = {characters[i], size};
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) glyph->rows[y] |= (rows[y][i * (size + 1) + x] == '#') << x;
            }
        }
    }
    std::ranges::sort(glyphs, {}, &Glyph::character);
    return glyphs;
}();

const Glyph* Find(char32_t character) {
    const auto glyph = std::ranges::lower_bound(Glyphs, character, {}, &Glyph::character);
    return glyph != Glyphs.end() && glyph->character == character ? &*glyph : nullptr;
}

bool IsKana(char32_t character) {
    return character > 0x7F;
}

int AdvanceOf(char32_t character) {
    if (character == U':') return LatinSize - 1;
    return IsKana(character) ? KanaSize + 3 : LatinSize + 1;
}

void Stamp(Canvas canvas, int x, int y, const Glyph& glyph, int scale, Color top, Color bottom) {
    const int height = glyph.size * scale;
    for (int row = 0; row < height; ++row) {
        const int left = x + (scale > 1 ? (height / 2 - row + height) / 4 - height / 4 : 0);
        const Color color = Mix(top, bottom, row * Opaque / height);
        for (unsigned bits = glyph.rows[row / scale]; bits != 0;) {
            const int from = std::countr_zero(bits);
            const int to = from + std::countr_one(bits >> from);
            canvas.Row(y + row, left + from * scale, left + to * scale, color);
            bits = bits >> to << to;
        }
    }
}

void Draw(Canvas canvas, int x, int y, const Glyph& glyph, const TextStyle& style) {
    const int drop = (style.scale + 1) / 2;
    Stamp(canvas, x + drop, y + drop, glyph, style.scale, style.shadow, style.shadow);
    const Color top = style.scale > 1 ? Mix(style.color, White, 150) : style.color;
    Stamp(canvas, x, y, glyph, style.scale, top, style.color);
}

void DrawKana(Canvas canvas, int x, int y, char32_t character, const TextStyle& style) {
    // In Unicode the voiced form of a kana follows the plain one, and the half-voiced form follows that.
    constexpr std::array Marks{U'\0', U'゛', U'゜'};
    for (char32_t back = 0; back < Marks.size(); ++back) {
        const Glyph* plain = Find(character - back);
        if (!plain) continue;
        Draw(canvas, x, y - style.scale, *plain, style);
        if (const Glyph* mark = Find(Marks[back])) Draw(canvas, x + 8 * style.scale, y - 4 * style.scale, *mark, style);
        return;
    }
}

}  // namespace

Line& Line::Add(std::u32string_view text) {
    _Length += text.copy(_Characters.data() + _Length, _Characters.size() - _Length);
    return *this;
}

Line& Line::Add(int number, int digits) {
    if (number >= 10 || digits > 1) Add(number / 10, digits - 1);
    const char32_t digit = U'0' + number % 10;
    return Add({&digit, 1});
}

void Write(Canvas canvas, int x, int y, std::u32string_view text, const TextStyle& style) {
    int width = 0;
    for (const char32_t character : text) width += AdvanceOf(character) * style.scale;
    if (style.align != Align::Left) x -= style.align == Align::Centre ? width / 2 : width;

    for (const char32_t character : text) {
        if (IsKana(character)) {
            DrawKana(canvas, x, y, character, style);
        } else if (const Glyph* glyph = Find(character)) {
            Draw(canvas, x, y, *glyph, style);
        }
        x += AdvanceOf(character) * style.scale;
    }
}

}  // namespace standin
