/*
 * Maps SDL key codes to the game's keys with one switch. Codes follow the keyboard layout rather
 * than the key's position, so W is wherever the layout puts it.
 */
#include "engine/input/SdlKeys.h"

#include <SDL_keycode.h>

namespace engine {

Key SdlKeys::FromKeycode(int32_t sdlKeycode) {
    switch (sdlKeycode) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_w:
            return Key::W;
        case SDLK_s:
            return Key::S;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // a phone's back button
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        default:
            // Input::SetKey and TakePress ignore Count, so the result can be passed on unchecked.
            return Key::Count;
    }
}

}  // namespace engine
