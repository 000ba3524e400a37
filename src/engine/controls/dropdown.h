#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

/// Shows one of several options; a click opens a list of them all, over everything else on its canvas.
class Dropdown : public PointerHandler {
public:
    struct Option {
        std::string text;
        Sprite image;
    };

    /// Shows one option. The image may be left out; it is hidden for an option without one.
    struct Face {
        Handle<Text> text;
        Handle<Image> image;
    };

    struct Row {
        Toggle& toggle;
        Face face;
    };

    struct Parts {
        Face caption;
        /// Builds the open list under a node that covers the dropdown. The rows go into the view's content, which
        /// needs a `VerticalLayout`.
        Template<ScrollView> list;
        std::function<Row(Node& content)> row;
    };

    explicit Dropdown(Parts parts) : _Parts(std::move(parts)) {}

    void SetOptions(std::vector<Option> options);
    /// Clamps, and reports the value if it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    int GetValue() const { return _Value; }
    void SetOnValueChanged(std::function<void(int)> changed) { _OnValueChanged = std::move(changed); }

    /// Builds the list with the current row on and selected. A click on a row takes its value and hides the list.
    void Show();
    void Hide();
    bool IsShown() const { return static_cast<bool>(_List); }

    void OnPointerClick(const PointerEvent& /*event*/) override { Show(); }
    /// A touch outside the open list.
    virtual void OnCancel() { Hide(); }

private:
    void AddBlocker(Node& list);

    Parts _Parts;
    std::vector<Option> _Options;
    std::function<void(int)> _OnValueChanged;
    Handle<Node> _List;
    int _Value = 0;
};

}  // namespace engine
