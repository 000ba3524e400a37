#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "engine/ui/text.h"
#include "gui/button/gui_event_trigger.h"
#include "localisation/manual_texts.h"
#include "scenes/pieces/layout.h"

namespace QX_Application::scenes {

/// A paragraph of the manual with its heading.
struct Topic {
    /// A white icon of `art/ui/`.
    struct Icon {
        std::string_view name;
    };
    /// A pad button, by its number in `BUTTON_ICON`.
    struct Button {
        int number;
    };
    /// A picture of `art/manual/`.
    struct Thumbnail {
        std::string_view name;
    };
    /// The topic's number. With a `spot` it also marks that pixel of the page's figure, counted from the top left.
    struct Number {
        int value;
        std::optional<engine::Vec2> spot = {};
    };
    /// A text of the manual's own, or an id of the text table.
    using Words = std::variant<ManualText, int>;

    std::variant<Icon, Button, Thumbnail, Number> lead;
    Words text;
    /// An id of the text table. Without it, the first line of `text` is the heading.
    std::optional<int> heading = {};
};

/// A manual page in the making. Its figure stays in view, beside the column of topics in landscape and above it in
/// portrait; the column scrolls.
class ManualSheet {
public:
    /// The size of the game's frame, which is the shape of every figure and thumbnail.
    static constexpr engine::Vec2 FrameSize{320, 224};

    struct Link {
        engine::Text& label;
        QX_Framework::GUIEventTrigger& trigger;
    };

    /// `figure` names a picture of `art/`; a page without one gives its whole width to the column.
    ManualSheet(engine::Node& parent, Shape shape, std::string_view figure);

    /// For the page's component.
    engine::Node& GetRoot() const { return _Root; }
    engine::Node& GetFigure() const { return *_Figure; }
    /// A new child at the foot of the column.
    engine::Node& AddBlock(std::string name, float height);
    /// The same, as high as the column shows at a time.
    engine::Node& AddFullBlock(std::string name);
    void AddTopics(std::span<const Topic> topics);
    Link AddLink(std::string_view text);

private:
    void AddTopic(const Topic& topic);
    engine::Vec2 AddLead(engine::Node& node, const Topic& topic);

    engine::Node& _Root;
    Shape _Shape;
    engine::Handle<engine::Node> _Figure;
    engine::Handle<engine::Node> _Column;
};

}  // namespace QX_Application::scenes
