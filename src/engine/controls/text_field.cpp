/*
 * Edits a line of UTF-8 text, with the caret kept as a byte offset that moves by whole characters.
 * Activate claims the typed input and the host's text entry, Update applies what was typed in
 * order through Insert and Edit, and Deactivate gives both back and reports the text. Show redraws
 * text and caret from the fields, so it has to follow each change to them.
 */
#include "engine/controls/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/host/host.h"

namespace engine {
namespace {

constexpr float BlinkPeriod = 1;

bool ContinuesCharacter(char byte) {
    // The later bytes of a UTF-8 character have the top bits 10. In "é", the bytes C3 A9, only A9
    // matches.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t NextCharacter(std::string_view text, std::size_t byte) {
    if (byte < text.size()) ++byte;
    while (byte < text.size() && ContinuesCharacter(text[byte])) ++byte;
    return byte;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t byte) {
    if (byte > 0) --byte;
    while (byte > 0 && ContinuesCharacter(text[byte])) --byte;
    return byte;
}

std::size_t CountCharacters(std::string_view text) {
    // Each character has just one byte that does not continue another, so "é" counts as 2 - 1 = 1.
    return text.size() - std::ranges::count_if(text, ContinuesCharacter);
}

}  // namespace

TextField::TextField(const Parts& parts) : _Text(parts.text), _Caret(parts.caret) {
    _Text->SetPlain(true);
    _Caret->SetActive(false);
}

void TextField::SetText(std::string text) {
    _Value = std::move(text);
    _CaretByte = _Value.size();
    Show();
}

void TextField::Activate() {
    if (_Focused || !_Interactable) return;
    _Focused = true;
    _ValueBeforeEdit = _Value;
    _CaretByte = _Value.size();
    _BlinkTime = 0;
    GetInput().SetTyping(true);
    GetHost().SetTextEntry(GetNode().GetWorldRect());
    Show();
}

void TextField::Deactivate() {
    if (!_Focused) return;
    StopTyping();
    Show();
    if (_OnEndEdit) _OnEndEdit(_Value);
}

void TextField::StopTyping() {
    // Does nothing unless this field is being edited, so destroying an idle field leaves another
    // field's typing alone.
    if (!std::exchange(_Focused, false)) return;
    GetInput().SetTyping(false);
    GetHost().SetTextEntry(std::nullopt);
}

void TextField::Update() {
    if (!_Focused) return;
    const Input& input = GetInput();
    _BlinkTime += DeltaTime();
    // Ending the edit empties the list.
    for (std::size_t i = 0; i < input.GetTyped().size(); ++i) {
        const TypedInput& typed = input.GetTyped()[i];
        // Restarting the blink keeps the caret visible while the user types.
        _BlinkTime = 0;
        if (typed.key) {
            Edit(*typed.key);
        } else {
            Insert(typed.text);
        }
    }
    const bool touchedElsewhere = std::ranges::any_of(input.GetTouches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !GetNode().GetWorldRect().Contains(touch.position);
    });
    if (touchedElsewhere) Deactivate();
    Show();
}

void TextField::Insert(std::string_view text) {
    // The limit is checked before each character, so a long text is cut off where the room ends.
    while (!text.empty() && (_CharacterLimit == 0 || CountCharacters(_Value) < _CharacterLimit)) {
        const std::string_view character = text.substr(0, NextCharacter(text, 0));
        text.remove_prefix(character.size());
        // Drops control characters such as tabs and line breaks. Without the cast, a signed char
        // would make the bytes of non-ASCII characters negative and drop them too.
        if (static_cast<unsigned char>(character.front()) < ' ') continue;
        _Value.insert(_CaretByte, character);
        _CaretByte += character.size();
    }
}

void TextField::Edit(KeyCode key) {
    // Both neighbours are found before the text changes. At either end the neighbour is the caret
    // itself, and the erase removes nothing.
    const std::size_t previous = PreviousCharacter(_Value, _CaretByte);
    const std::size_t next = NextCharacter(_Value, _CaretByte);
    switch (key) {
    case KeyCode::Backspace:
        _Value.erase(previous, _CaretByte - previous);
        [[fallthrough]];
    case KeyCode::LeftArrow:
        _CaretByte = previous;
        break;
    case KeyCode::Delete:
        _Value.erase(_CaretByte, next - _CaretByte);
        break;
    case KeyCode::RightArrow:
        _CaretByte = next;
        break;
    case KeyCode::Home:
        _CaretByte = 0;
        break;
    case KeyCode::End:
        _CaretByte = _Value.size();
        break;
    case KeyCode::Escape:
        // The old text is put back first, so the report that follows carries it.
        SetText(_ValueBeforeEdit);
        [[fallthrough]];
    case KeyCode::Return:
        Deactivate();
        break;
    default:
        break;
    }
}

void TextField::Show() {
    const std::string composition = _Focused ? GetInput().GetComposition() : "";
    // Unfinished composition text is shown at the caret but never enters _Value.
    _Text->SetText(std::string(_Value).insert(_CaretByte, composition));
    _Caret->SetActive(_Focused && std::fmod(_BlinkTime, BlinkPeriod) < BlinkPeriod / 2);
    if (!_Focused) return;
    // The caret stands behind the composition, so its bytes count towards the place in the shown
    // text.
    const float x = _Text->GetTextRect().min.x + _Text->GetShaped().GetCaretX(_CaretByte + composition.size());
    _Caret->SetLocalPosition({x, _Caret->GetLocalPosition().y});
}

}  // namespace engine
