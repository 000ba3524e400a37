/*
 * Shapes the text through the host and keeps two results: the natural one at full size without a
 * width, and the one fitted to the node's present room. Invalidate drops both whenever text or
 * style changes, and GetShaped refits when the room changes. Layout, measuring and drawing all
 * build on these, so a text that stays the same is not shaped again each frame.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/host/host.h"
#include "engine/ui/markup.h"

namespace engine {
namespace {

/// What rounding may leave sticking out.
constexpr float Tolerance = 0.5F;
constexpr float ShrinkStep = 2;

bool Fits(const ShapedText& text, Vec2 room) {
    return text.GetSize().x <= room.x + Tolerance && text.GetSize().y <= room.y + Tolerance;
}

}  // namespace

Text::Text(const TextStyle& style, std::string_view text) : _Style(style), _Text(text) {
    SetColor(style.color);
}

void Text::SetText(std::string_view text) {
    if (_Text == text) return;
    _Text = text;
    Invalidate();
}

void Text::SetAlign(Align align) {
    if (std::exchange(_Style.align, align) != align) Invalidate();
}

void Text::SetPlain(bool plain) {
    if (std::exchange(_Style.plain, plain) != plain) Invalidate();
}

void Text::Invalidate() {
    _Natural.reset();
    _Fitted.reset();
}

std::shared_ptr<ShapedText> Text::Shape(float size, std::optional<float> width) const {
    const std::vector<TextRun> runs = _Style.plain ? std::vector<TextRun>{{_Text}} : ParseMarkup(_Text);
    TextRequest request{runs, _Style.font, _Style.align, width, width && _Style.fit == Fit::Ellipsis};
    request.font.size = size;
    return GetHost().GetTextShaper().Shape(request);
}

const std::shared_ptr<ShapedText>& Text::Natural() {
    if (!_Natural) _Natural = Shape(_Style.font.size, std::nullopt);
    return _Natural;
}

float Text::GetPreferredWidth() {
    return _Text.empty() ? 0 : Natural()->GetSize().x;
}

std::shared_ptr<ShapedText> Text::FitInto(Vec2 room) {
    if (_Style.fit == Fit::Overflow) return Natural();
    // The shaper is never asked for a width of 0 or less, as a node without size would give.
    const float width = std::max(room.x, 1.0F);
    if (_Style.fit == Fit::Grow || _Style.fit == Fit::Ellipsis) return Shape(_Style.font.size, width);

    // A single line is never shrunk for its height: its glyphs are lower than its line.
    room.y = std::max(room.y, _Style.font.size * _Style.font.lineHeight);
    if (Fits(*Natural(), room)) return Natural();

    float size = _Style.font.size;
    // A smallest size above the style's own must not enlarge the text.
    const float smallest = std::min(_Style.smallestSize, size);
    if (_Style.fit == Fit::Shrink) {
        const Vec2 share = room / Natural()->GetSize();
        // Shrink starts near the answer: a line of size 40 that is 600 wide, in a room 300 wide
        // and high enough, starts at 20. Other modes start at full size.
        size = std::max(std::floor(size * std::min(share.x, share.y)), smallest);
    }
    auto shaped = Shape(size, width);
    // At the smallest size the loop ends and the text is returned even if it still sticks out.
    while (!Fits(*shaped, room) && size > smallest) {
        size = std::max(size - ShrinkStep, smallest);
        shaped = Shape(size, width);
    }
    return shaped;
}

ShapedText& Text::GetShaped() {
    Vec2 room = GetNode().GetSize();
    // LayOut sets the height of a growing text from its shape, so that height must not cause
    // another fitting.
    if (_Style.fit == Fit::Grow) room.y = 0;
    // The room is compared with that of the last fitting, not of the last call, so small changes
    // add up until they count.
    if (!_Fitted || Length(room - _FittedRoom) > Tolerance / 2) {
        _Fitted = FitInto(room);
        _FittedRoom = room;
    }
    return *_Fitted;
}

Rect Text::GetTextRect() {
    const Vec2 size = GetShaped().GetSize();
    const Rect& room = GetNode().GetRect();
    // The spare room is shared out: an alignment of 1 puts half on either side. The vertical share
    // is turned round because y grows upward, so 0 means the upper edge.
    const Vec2 side(static_cast<float>(_Style.align) / 2, 1 - static_cast<float>(_Style.verticalAlign) / 2);
    const Vec2 corner = room.min + (room.Size() - size) * side;
    return {corner, corner + size};
}

void Text::LayOut() {
    const float height = _Text.empty() ? 0 : GetPreferredHeight();
    // An empty text that grows shrinks its node to a height of 0.
    if (_Style.fit == Fit::Grow) GetNode().SetHeight(height);
}

void Text::AddQuads(DrawList& list, Quad quad) {
    if (_Text.empty()) return;
    // This call refreshes _Fitted, so it has to come before the next line reads it.
    quad.rect = GetTextRect();
    quad.text = _Fitted.get();
    AddQuad(list, quad);
}

}  // namespace engine
