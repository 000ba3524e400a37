#pragma once

#include <array>
#include <string_view>

#include "standin/video/canvas.h"

namespace standin {

enum class Align { Left, Centre, Right };

struct TextStyle {
    Color color = White;
    Align align = Align::Centre;
    int scale = 1;  // enlarged text is also slanted and shaded
    Color shadow = Night;
};

/// A short text put together without the heap. What does not fit is dropped.
class Line {
public:
    Line& Add(std::u32string_view text);
    /// `number` must not be negative; it is padded with zeros to `digits`.
    Line& Add(int number, int digits = 1);
    operator std::u32string_view() const { return {_Characters.data(), _Length}; }

private:
    std::array<char32_t, 40> _Characters;
    std::size_t _Length = 0;
};

/// `y` is the top of a capital letter, which is 7 pixels high and 8 apart at scale 1.
void Write(Canvas canvas, int x, int y, std::u32string_view text, const TextStyle& style = {});

}  // namespace standin
