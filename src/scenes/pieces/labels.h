#pragma once

#include <string_view>

#include "engine/ui/text.h"
#include "framework/namespaces.h"
#include "gui/frame/scroll_text.h"
#include "scenes/theme.h"

// Every piece dresses the node that it is given, so a template places and names the node and the piece does the rest:
//
//     AddLabel(card.AddChild("Date").StretchAcross(0, 24, 48), label::Note.Centered(), "2026/12/26");

namespace QX_Application::scenes {

/// A text style from which variants are made.
struct LabelStyle : engine::TextStyle {
private:
    // These come first, since Clang cannot evaluate a constexpr template that is defined after its caller.
    template <class T>
    constexpr LabelStyle With(T engine::TextStyle::*field, T value) const {
        LabelStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    template <class T>
    constexpr LabelStyle WithFont(T engine::Font::*field, T value) const {
        LabelStyle changed = *this;
        changed.font.*field = value;
        return changed;
    }

public:
    constexpr LabelStyle Centered() const { return With(&TextStyle::align, engine::Align::Center); }
    constexpr LabelStyle FlushRight() const { return With(&TextStyle::align, engine::Align::Right); }
    constexpr LabelStyle AtTop() const { return With(&TextStyle::verticalAlign, engine::VerticalAlign::Top); }
    constexpr LabelStyle Colored(engine::Color to) const { return With(&TextStyle::color, to); }
    constexpr LabelStyle Fitted(engine::Fit to) const { return With(&TextStyle::fit, to); }
    /// For a name from outside: no markup, and shortened to fit.
    constexpr LabelStyle ForName() const { return With(&TextStyle::plain, true).Fitted(engine::Fit::Ellipsis); }
    constexpr LabelStyle Sized(float size) const { return WithFont(&engine::Font::size, size); }
    constexpr LabelStyle Bold() const { return WithFont(&engine::Font::weight, engine::FontWeight::Bold); }
    /// The heavy italic of captions and numbers.
    constexpr LabelStyle Racing() const {
        return WithFont(&engine::Font::weight, engine::FontWeight::Black).WithFont(&engine::Font::italic, true);
    }
};

/// These stand flush left and shrink to fit, unless they say otherwise.
namespace label {
inline constexpr LabelStyle Row = LabelStyle().Sized(theme::RowSize).Colored(theme::Text);
inline constexpr LabelStyle Caption = Row.Sized(theme::CaptionSize).Racing();
inline constexpr LabelStyle Heading = Row.Sized(theme::HeadingSize).Bold();
inline constexpr LabelStyle Button = Row.Bold().Centered();
inline constexpr LabelStyle Note = Row.Sized(theme::NoteSize).Colored(theme::SecondaryText);
inline constexpr LabelStyle Paragraph = Row.Fitted(engine::Fit::Wrap);
}  // namespace label

engine::Text& AddLabel(engine::Node& node, const engine::TextStyle& style, std::string_view text = {});

/// A marquee, which clips to its node. A centred style centres a text that fits. The text starts `inset` from the left
/// edge; `back` lies behind it.
ScrollText& AddScrollText(engine::Node& node, const LabelStyle& style, float inset = 0,
                          engine::Color back = engine::Color::Clear());

}  // namespace QX_Application::scenes
