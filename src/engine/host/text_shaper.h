#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/texture.h"

namespace engine {

enum class FontWeight { Regular = 400, Medium = 500, Bold = 700, Black = 900 };
enum class Align { Left, Center, Right };

/// A stretch of text in one style, or one inline icon.
struct TextRun {
    /// UTF-8, possibly ill-formed when it comes from outside.
    std::string text;
    /// Unset: the label's colour.
    std::optional<Color> color;
    bool bold = false;
    /// Stands in the line at about the line's height, in its own colours.
    Sprite icon;
};

/// Lengths are layout units.
struct Font {
    float size = 36;
    FontWeight weight = FontWeight::Medium;
    bool italic = false;
    float letterSpacing = 0;
    /// From one baseline to the next, in sizes. A single line is as high.
    float lineHeight = 1.3F;

    bool operator==(const Font&) const = default;
};

struct TextRequest {
    std::span<const TextRun> runs;
    Font font;
    /// How lines of different length stand to each other.
    Align align = Align::Left;
    /// Longer lines wrap: between words where possible, else between characters.
    std::optional<float> width;
    /// In place of wrapping, one line that ends in an ellipsis.
    bool ellipsize = false;
};

/// Shaped text. Its measures do not depend on the window; the renderer makes it sharp at the size it is drawn at.
class ShapedText {
public:
    virtual ~ShapedText() = default;

    /// The widest line by the height of all lines.
    virtual Vec2 GetSize() const = 0;
    virtual bool LacksGlyphs() const = 0;
    /// How far from the left edge a caret before that byte stands.
    virtual float GetCaretX(std::size_t byte) const = 0;
};

class TextShaper {
public:
    virtual ~TextShaper() = default;
    virtual std::shared_ptr<ShapedText> Shape(const TextRequest& request) = 0;
};

}  // namespace engine
