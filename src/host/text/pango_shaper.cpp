/*
 * Lays out text and icons with Pango and paints them into bitmaps with Cairo. `PangoText` joins
 * the runs of a request into one string, and `_Spans` remembers where each run ends and how it is
 * painted. The layout is made once, at the size `Em`; measuring and painting scale it to the
 * font's size. Painting goes layer by layer and finds the span of each glyph run again by its byte
 * offset. The texts share one Pango context, which `PangoShaper` sets up before it shapes
 * anything.
 */
#include "host/text/pango_shaper.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "host/render/cairo_bitmap.h"

namespace host {
namespace {

using engine::Vec2;

constexpr const char* Families = "M PLUS 1,DejaVu Sans";
/// All text is shaped at one size, without hinting, and scaled. So there is one font for each weight, and measures are
/// exactly proportional to the size.
constexpr int Em = 64 * PANGO_SCALE;

// In font sizes

/// From the middle of a line down to its baseline: capitals and kana then stand centred.
constexpr float BaselineDrop = 0.375F;
constexpr float IconHeight = 1.2F;
// Left free on either side of an icon.
constexpr float IconGap = 0.06F;
/// How far a glyph may reach beyond the text's rectangle.
constexpr float Overhang = 0.4F;

/// The family has no italic of its own.
constexpr double Slant = 0.21;
// Unicode's object replacement character holds an icon's place in the text.
constexpr std::string_view IconCharacter = "\uFFFC";

// Pango needs valid UTF-8. Control characters become spaces one for one, and the test for ASCII
// leaves the bytes of longer characters alone. Line breaks stay unless the text must fit one line.
std::string WellFormed(const std::string& text, bool oneLine) {
    const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), std::ssize(text)));
    std::string result = valid.get();
    const auto isUnwanted = [oneLine](char c) { return g_ascii_iscntrl(c) && (oneLine || (c != '\n' && c != '\r')); };
    std::ranges::replace_if(result, isUnwanted, ' ');
    return result;
}

float AspectOf(const engine::Texture& icon) {
    return static_cast<float>(icon.GetSize().x) / static_cast<float>(icon.GetSize().y);
}

PangoAttribute* RoomFor(const engine::Texture& icon) {
    // Negative y is above the baseline. A square icon gets 1.2 + 2 * 0.06 = 1.32 font sizes of
    // width.
    const PangoRectangle room{0, -Em, static_cast<int>((AspectOf(icon) * IconHeight + 2 * IconGap) * Em), Em};
    return pango_attr_shape_new(&room, &room);
}

class PangoText : public PaintableText {
public:
    PangoText(PangoContext* context, const engine::TextRequest& request, const std::filesystem::path& assetsFolder)
        : _Layout(pango_layout_new(context)), _Font(request.font), _Align(request.align) {
        // `ToPango` divides by the size, so it must not be zero.
        _Font.size = std::max(_Font.size, 1.0F);
        SetFont();
        SetContent(request, assetsFolder);
        if (request.width) SetWidth(*request.width, request.ellipsize);
        // The lines are read last, because content and width decide where they break. Their height
        // comes from the font's own factor and not from Pango: three lines of size 20 with a
        // factor of 1.5 are 90 high.
        for (const GSList* line = pango_layout_get_lines_readonly(_Layout.get()); line != nullptr; line = line->next) {
            _Size.x = std::max(_Size.x, WidthOf(static_cast<PangoLayoutLine*>(line->data)));
            _Size.y += _Font.size * _Font.lineHeight;
        }
    }

    Vec2 GetSize() const override { return _Size; }
    bool LacksGlyphs() const override { return pango_layout_get_unknown_glyphs_count(_Layout.get()) > 0; }

    // An offset past the end counts as the end, and one inside a UTF-8 character moves back to its
    // first byte. The result is the x within whichever line holds the character, with that line's
    // indent.
    float GetCaretX(std::size_t byte) const override {
        const std::string_view text = pango_layout_get_text(_Layout.get());
        byte = std::min(byte, text.size());
        while (byte > 0 && byte < text.size() && (text[byte] & 0xC0) == 0x80) --byte;
        int line = 0;
        int x = 0;
        pango_layout_index_to_line_x(_Layout.get(), static_cast<int>(byte), FALSE, &line, &x);
        return IndentOf(pango_layout_get_line_readonly(_Layout.get(), line)) + ToUnits(x);
    }

    bool Has(Layer layer) const override {
        return std::ranges::any_of(_Spans, [layer](const Span& span) { return span.GetLayer() == layer; });
    }

    Painting Paint(Layer layer, float pixelsPerUnit) const override {
        // The margin leaves room for overhanging glyphs on all sides, and the one extra pixel
        // makes up for the fraction lost in whole numbers. A text of 100 by 30 in size 20, at 2
        // pixels per unit, has a margin of 16 and a bitmap of 233 by 93.
        const int margin = static_cast<int>(std::ceil(Overhang * _Font.size * pixelsPerUnit));
        Painting painting{Bitmap(engine::IVec2(_Size * pixelsPerUnit) + 2 * margin + 1), margin};
        const CairoContext cairo(cairo_create(SurfaceOf(painting.bitmap).get()));
        cairo_translate(cairo.get(), margin, margin);

        float middle = _Font.size * _Font.lineHeight / 2;
        for (const GSList* item = pango_layout_get_lines_readonly(_Layout.get()); item != nullptr; item = item->next) {
            auto* line = static_cast<PangoLayoutLine*>(item->data);
            // A baseline on a pixel's edge keeps the horizontal strokes sharp.
            const float baseline = std::round((middle + BaselineDrop * _Font.size) * pixelsPerUnit);
            PaintLine(cairo.get(), *line, layer, {IndentOf(line) * pixelsPerUnit, baseline}, pixelsPerUnit);
            middle += _Font.size * _Font.lineHeight;
        }
        return painting;
    }

private:
    // A run's bytes in the joined text, from the end of the span before it up to `end`, which is
    // not included.
    struct Span {
        int end = 0;
        std::optional<engine::Color> color;
        std::string iconFile;

        // A run without a colour of its own is painted white in the tinted layer; icons and
        // coloured runs keep their colours.
        Layer GetLayer() const { return color || !iconFile.empty() ? Layer::Coloured : Layer::Tinted; }
    };

    // In size 20, a length of `Em` is 20 units.
    float ToUnits(int pangoLength) const { return static_cast<float>(pangoLength) * _Font.size / Em; }
    // The reverse of `ToUnits`, rounded up so that a width does not shrink below what was asked.
    // The clamp keeps huge widths within an `int`.
    int ToPango(float units) const {
        return static_cast<int>(std::clamp(std::ceil(units / _Font.size * Em), -1e9F, 1e9F));
    }

    float WidthOf(PangoLayoutLine* line) const {
        PangoRectangle extents;
        pango_layout_line_get_extents(line, nullptr, &extents);
        return ToUnits(extents.width);
    }

    // Lines are aligned within the widest line, not within the requested width: a line of 60 in a
    // text of 100 is indented by 20 when centred and by 40 at the right. `_Size` must therefore be
    // complete.
    float IndentOf(PangoLayoutLine* line) const {
        if (_Align == engine::Align::Left) return 0;
        return (_Size.x - WidthOf(line)) / (_Align == engine::Align::Center ? 2.0F : 1.0F);
    }

    void SetFont() {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family_static(font.get(), Families);
        pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(_Font.weight));
        // An absolute size does not depend on the screen's resolution.
        pango_font_description_set_absolute_size(font.get(), Em);
        pango_layout_set_font_description(_Layout.get(), font.get());
        // The base direction then comes from the context and not from the first letters of the
        // text.
        pango_layout_set_auto_dir(_Layout.get(), FALSE);
    }

    void SetContent(const engine::TextRequest& request, const std::filesystem::path& assetsFolder) {
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        if (_Font.letterSpacing != 0) {
            pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(ToPango(_Font.letterSpacing)));
        }
        // A bold run in a font that is already bold becomes heavier still, so that it stands out.
        const PangoWeight bold = _Font.weight < engine::FontWeight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_HEAVY;
        std::string text;
        for (const engine::TextRun& run : request.runs) {
            const std::size_t start = text.size();
            text += run.icon ? std::string(IconCharacter) : WellFormed(run.text, request.ellipsize);
            // An empty run has nothing to mark, and its span would end where the one before it
            // ends.
            if (text.size() == start) continue;
            // The list takes ownership of the attribute. The indices count bytes of the joined
            // text.
            const auto mark = [&](PangoAttribute* attribute) {
                attribute->start_index = start;
                attribute->end_index = text.size();
                pango_attr_list_insert(attributes.get(), attribute);
            };
            if (run.icon) mark(RoomFor(*run.icon));
            if (run.bold) mark(pango_attr_weight_new(bold));
            // Only so that Pango begins a new glyph run here; the colour itself is taken from the span.
            if (run.color) mark(pango_attr_foreground_new(_Spans.size(), 0, 0));
            _Spans.push_back({static_cast<int>(text.size()), run.color,
                              run.icon ? (assetsFolder / run.icon->GetName()).string() : ""});
        }
        pango_layout_set_text(_Layout.get(), text.data(), static_cast<int>(text.size()));
        pango_layout_set_attributes(_Layout.get(), attributes.get());
    }

    void SetWidth(float width, bool ellipsize) {
        // Pango takes -1 for no limit, so the width is kept at 1 or more.
        pango_layout_set_width(_Layout.get(), std::max(ToPango(width), 1));
        // Breaks between words, and within a word only when it does not fit a line by itself.
        pango_layout_set_wrap(_Layout.get(), PANGO_WRAP_WORD_CHAR);
        if (!ellipsize) return;
        pango_layout_set_single_paragraph_mode(_Layout.get(), TRUE);
        pango_layout_set_ellipsize(_Layout.get(), PANGO_ELLIPSIZE_END);
    }

    // `pen` is the left end of the line's baseline in pixels. It moves on past runs of the other
    // layer too, so that both layers lie exactly over each other.
    void PaintLine(cairo_t* cairo, const PangoLayoutLine& line, Layer layer, Vec2 pen, float pixelsPerUnit) const {
        for (const GSList* item = line.runs; item != nullptr; item = item->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(item->data);
            // The first span that ends after the offset holds the run: with ends at 5 and 9,
            // offset 5 belongs to the second.
            const auto span = std::ranges::upper_bound(_Spans, run.item->offset, {}, &Span::end);
            if (span != _Spans.end() && span->GetLayer() == layer) {
                cairo_save(cairo);
                cairo_translate(cairo, pen.x, pen.y);
                // From here on, one unit is one font size, which is what both painting methods
                // expect.
                cairo_scale(cairo, _Font.size * pixelsPerUnit, _Font.size * pixelsPerUnit);
                // An ellipsis may take the place of an icon and fall into its span; it still has
                // to be drawn as glyphs.
                if (span->iconFile.empty() || (run.item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) != 0) {
                    PaintGlyphs(cairo, run, span->color.value_or(engine::Color::White()));
                } else {
                    PaintIcon(cairo, ReadPng(span->iconFile));
                }
                cairo_restore(cairo);
            }
            pen.x += ToUnits(pango_glyph_string_get_width(run.glyphs)) * pixelsPerUnit;
        }
    }

    /// Fills outlines, because Cairo's glyph bitmaps stand on whole pixels and would space small text unevenly.
    void PaintGlyphs(cairo_t* cairo, const PangoGlyphItem& run, engine::Color color) const {
        // Pango's paths measure 64 to the font size here, so this is 1/64.
        constexpr double Scale = double{PANGO_SCALE} / Em;
        const double lean = _Font.italic ? Slant : 0;
        // The slant pushes points sideways in proportion to their height. The last shift puts the
        // fixed point 0.1875 font sizes above the baseline, so slanted text leans both ways around
        // it and does not just move right.
        const cairo_matrix_t matrix{Scale, 0, -lean * Scale, Scale, -lean * BaselineDrop / 2, 0};
        cairo_transform(cairo, &matrix);
        cairo_move_to(cairo, 0, 0);
        pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
        cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
        cairo_fill(cairo);
    }

    static void PaintIcon(cairo_t* cairo, const Bitmap& icon) {
        const double scale = double{IconHeight} / icon.size.y;
        // The icon reaches from 0.975 above the baseline to 0.225 below it, so its centre is 0.375
        // above, in the middle of the line.
        cairo_translate(cairo, IconGap, -BaselineDrop - IconHeight / 2);
        cairo_scale(cairo, scale, scale);
        cairo_set_source_surface(cairo, SurfaceOf(icon).get(), 0, 0);
        cairo_paint(cairo);
    }

    Owned<PangoLayout, g_object_unref> _Layout;
    engine::Font _Font;
    engine::Align _Align;
    // In the order of the text, with rising ends, as the binary search in `PaintLine` needs.
    std::vector<Span> _Spans;
    Vec2 _Size{0};
};

}  // namespace

struct PangoShaper::Context {
    Owned<PangoContext, g_object_unref> pango{pango_font_map_create_context(pango_cairo_font_map_get_default())};
};

PangoShaper::PangoShaper(std::filesystem::path assetsFolder)
    : _AssetsFolder(std::move(assetsFolder)), _Context(std::make_unique<Context>()) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    // Hinted metrics would round the advances to whole pixels, and widths would no longer grow
    // evenly with the size.
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_Context->pango.get(), options.get());
    pango_context_set_round_glyph_positions(_Context->pango.get(), FALSE);
    // Measures must not depend on the player's locale.
    pango_context_set_language(_Context->pango.get(), pango_language_from_string("en"));
}

// Defined where `Context` is complete, so that its pointer can delete it.
PangoShaper::~PangoShaper() = default;

// The layout holds its own reference to the context, and the spans hold full paths, so a text may
// outlive the shaper. Icon files are read when painting, not here.
std::shared_ptr<engine::ShapedText> PangoShaper::Shape(const engine::TextRequest& request) {
    return std::make_shared<PangoText>(_Context->pango.get(), request, _AssetsFolder);
}

}  // namespace host
