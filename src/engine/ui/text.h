#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/host/text_shaper.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

/// What a text does when it is too large for its rectangle. It always breaks at line feeds.
enum class Fit {
    /// Nothing: for a text that its owner scrolls or measures.
    Overflow,
    /// Shrinks, down to the smallest size; if that is not enough, wraps.
    Shrink,
    /// Wraps; if it is then too high, shrinks, down to the smallest size.
    Wrap,
    /// Wraps, and makes its node as high as the text.
    Grow,
    /// One line that ends in an ellipsis: for names from outside.
    Ellipsis,
};

struct TextStyle {
    Font font;
    Color color;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Fit fit = Fit::Shrink;
    float smallestSize = 24;
    /// Reads no markup.
    bool plain = false;
};

/// A label. It is shaped again only when its text, its style or the size that it must fit changes.
class Text : public Graphic {
public:
    explicit Text(const TextStyle& style = {}, std::string_view text = {});

    void SetText(std::string_view text);
    const std::string& GetText() const { return _Text; }
    void SetAlign(Align align);
    /// Reads no markup: for whatever comes from outside.
    void SetPlain(bool plain);
    const TextStyle& GetStyle() const { return _Style; }

    /// The width of the longest line at full size, unwrapped.
    float GetPreferredWidth();
    /// The height of the text as it is fitted.
    float GetPreferredHeight() { return GetShaped().GetSize().y; }
    /// Where the fitted text lies, in local coordinates.
    Rect GetTextRect();
    ShapedText& GetShaped();

protected:
    void LayOut() override;
    void AddQuads(DrawList& list, Quad quad) override;

private:
    void Invalidate();
    std::shared_ptr<ShapedText> Shape(float size, std::optional<float> width) const;
    const std::shared_ptr<ShapedText>& Natural();
    std::shared_ptr<ShapedText> FitInto(Vec2 room);

    TextStyle _Style;
    std::string _Text;
    std::shared_ptr<ShapedText> _Natural;
    std::shared_ptr<ShapedText> _Fitted;
    Vec2 _FittedRoom{0};
};

}  // namespace engine
