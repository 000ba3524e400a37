/*
 * Turns SDL's key and text events into key states, typed text and compositions for the engine's
 * input. A key is looked up by place or by symbol, in an order that lets odd layouts still reach
 * digits and letters.
 */
#include "host/desktop/keyboard.h"

#include "host/system.h"

namespace host {
namespace {

using engine::KeyCode;

constexpr std::pair<SDL_Keycode, KeyCode> NamedKeys[] = {
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_AC_BACK, KeyCode::Escape},
};

std::optional<KeyCode> CodeOf(const SDL_Keysym& key) {
    // The digit row counts by its place, as some layouts have the digits on Shift.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
        // SDL numbers these places from 1 to 9 in a row, with 0 after 9, so 0 is left to its
        // symbol.
        return engine::KeyOf(static_cast<char>('1' + key.scancode - SDL_SCANCODE_1));
    }
    // Up to Delete, SDL's symbols are ASCII codes; those of the named keys lie far above.
    if (key.sym > 0 && key.sym <= SDLK_DELETE) return engine::KeyOf(static_cast<char>(key.sym));
    for (const auto& [symbol, code] : NamedKeys) {
        if (symbol == key.sym) return code;
    }
    // So do the letters of a layout that is not Latin.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        // On a Russian layout the key at A gives a Cyrillic symbol, which nothing above matches,
        // so it counts as 'a'.
        return engine::KeyOf(static_cast<char>('a' + key.scancode - SDL_SCANCODE_A));
    }
    return std::nullopt;
}

}  // namespace

void HandleKeyboard(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto code = CodeOf(event.key.keysym)) input.SetKey(*code, event.type == SDL_KEYDOWN);
        return;
    case SDL_TEXTINPUT:
        // The finished text takes the place of the composition.
        input.SetComposition("");
        return input.TypeText(event.text.text);
    case SDL_TEXTEDITING:
        return input.SetComposition(event.edit.text);
    case SDL_TEXTEDITING_EXT:
        // SDL leaves the freeing of this text to the receiver; it lives until the call returns.
        return input.SetComposition(Owned<char, SDL_free>(event.editExt.text).get());
    default:
        return;
    }
}

}  // namespace host
