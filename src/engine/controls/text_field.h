#pragma once

#include <functional>
#include <string>

#include "engine/devices/input.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of plain text, edited with the system's text entry. A click begins the edit; Enter or a touch elsewhere
/// ends it, and Escape ends it with the text as it was.
class TextField : public PointerHandler {
public:
    struct Parts {
        Text& text;
        /// A thin child of the text's node, anchored at that node's pivot; the field moves and blinks it.
        Node& caret;
    };

    explicit TextField(const Parts& parts);

    void SetText(std::string text);
    const std::string& GetText() const { return _Value; }
    /// In characters; 0 for none.
    void SetCharacterLimit(std::size_t limit) { _CharacterLimit = limit; }
    void SetInteractable(bool interactable) { _Interactable = interactable; }
    bool IsInteractable() const { return _Interactable; }
    void SetOnEndEdit(std::function<void(const std::string&)> ended) { _OnEndEdit = std::move(ended); }

    void Activate();
    /// Ends the edit and reports it.
    void Deactivate();
    bool IsFocused() const { return _Focused; }

    void OnPointerClick(const PointerEvent& /*event*/) override { Activate(); }

protected:
    void Update() override;
    void OnDestroy() override { StopTyping(); }

private:
    void Insert(std::string_view text);
    void Edit(KeyCode key);
    void StopTyping();
    void Show();

    Handle<Text> _Text;
    Handle<Node> _Caret;
    std::function<void(const std::string&)> _OnEndEdit;
    std::string _Value;
    std::string _ValueBeforeEdit;
    std::size_t _CaretByte = 0;
    std::size_t _CharacterLimit = 0;
    float _BlinkTime = 0;
    bool _Interactable = true;
    bool _Focused = false;
};

}  // namespace engine
