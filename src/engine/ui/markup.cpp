/*
 * Reads markup from left to right into runs of equal style. Parser keeps one open run, adds
 * literal text to it, and closes it whenever a tag changes the style or inserts an icon. The tag
 * readers answer with nothing for whatever they do not know, and the parser then keeps those
 * characters as text. EscapeMarkup relies on this.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// Leading spaces are skipped, and stay removed even when the prefix does not match.
bool Take(std::string_view& text, std::string_view prefix) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The digits must fill the whole text: an empty text, trailing characters or an overflow give no
// number.
std::optional<std::uint32_t> ReadNumber(std::string_view text, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Color> ReadColorTag(std::string_view tag) {
    if (!Take(tag, "color") || !Take(tag, "=")) return std::nullopt;
    if (Take(tag, "red") && tag.empty()) return Color::Hex(0xFF0000);
    const auto number = Take(tag, "#") ? ReadNumber(tag, 16) : std::nullopt;
    // The length tells the two forms apart. FF000080 splits into the colour FF0000 and the opacity
    // 128 / 255, about 0.5.
    if (number && tag.size() == 6) return Color::Hex(*number);
    if (number && tag.size() == 8) return Color::Hex(*number >> 8).WithAlpha((*number & 0xFF) / 255.0F);
    return std::nullopt;
}

Sprite ReadSpriteTag(std::string_view tag) {
    if (!Take(tag, "sprite=\"")) return nullptr;
    // A dot or slash also ends the name. The closing quote is then not found, so such a tag is
    // refused.
    const std::string_view sheet = tag.substr(0, tag.find_first_of("\"./"));
    tag.remove_prefix(sheet.size());
    const auto index = Take(tag, "\" index=") ? ReadNumber(tag, 10) : std::nullopt;
    return index ? LoadSprite(std::string(sheet) + "/" + std::to_string(*index)) : nullptr;
}

class Parser {
public:
    std::vector<TextRun> Parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1, so a bracket that opened no tag is taken as text and the
            // loop moves on.
            const std::string_view literal = text.substr(0, text.find('<', 1));
            _Open.text += literal;
            text.remove_prefix(literal.size());
        }
        CloseRun();
        return std::move(_Runs);
    }

private:
    void CloseRun() {
        if (!_Open.text.empty()) _Runs.push_back(_Open);
        // Only the text is cleared. Bold and colour carry over into the next run.
        _Open.text.clear();
    }

    bool ApplyTag(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            CloseRun();
            _Open.bold = tag == "b";
        } else if (const auto color = ReadColorTag(tag); color || tag == "/color") {
            CloseRun();
            // For a closing tag the colour is empty, so the text has none of its own again.
            // Colours do not nest.
            _Open.color = color;
        } else if (Sprite icon = ReadSpriteTag(tag)) {
            CloseRun();
            // The icon is a run by itself and takes neither bold nor colour from the open one.
            _Runs.push_back({.icon = std::move(icon)});
        } else {
            return false;
        }
        return true;
    }

    std::vector<TextRun> _Runs;
    TextRun _Open;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    return Parser().Parse(text);
}

// The bracket is then followed directly by a second one. ApplyTag knows no tag that starts so,
// hence Parse keeps the first bracket as text, consumes the inserted tag and reads the rest as
// plain characters.
std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped += character;
        // A tag that changes nothing breaks up the one that might begin here.
        if (character == '<') escaped += "</b>";
    }
    return escaped;
}

}  // namespace engine
