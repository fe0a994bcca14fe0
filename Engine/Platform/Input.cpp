/*
 * Translates window events into touches, wheel turns, edits and shakes, and passes them to the
 * scene's events or the text input. A touch begins only inside the picture, and a flag remembers
 * it until release or cancellation, so that each beginning gets one ending. The pointer's last
 * place is kept even without a touch, because wheel events are reported there.
 */
#include "Engine/Platform/Input.h"

#include "Engine/Base/Clock.h"
#include "Engine/Scene/Events.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widgets/TextInput.h"

#include <SDL.h>

namespace obrin {
namespace {

constexpr std::pair<SDL_Keycode, EditKey> editKeys[]{
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},   {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},       {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Return},       {SDLK_KP_ENTER, EditKey::Return}, {SDLK_ESCAPE, EditKey::Escape},
};

bool isPaste(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void editWith(const SDL_Keysym& key)
{
    // The keys that paste are not in the table of edit keys, so a paste presses nothing as well.
    if (isPaste(key)) {
        char* text = SDL_GetClipboardText();
        TextInput::getInstance()->paste(text ? text : "");
        // The library allocated this text, so the library must free it.
        SDL_free(text);
    }
    for (const auto& [code, editKey] : editKeys) {
        if (code == key.sym)
            TextInput::getInstance()->press(editKey);
    }
}

void handleKey(const SDL_KeyboardEvent& key)
{
    // An edit box takes the whole keyboard, so S shakes only when none wants text, and once
    // however long it is held.
    if (TextInput::getInstance()->isWanted())
        editWith(key.keysym);
    else if (key.keysym.sym == SDLK_s && !key.repeat)
        shakeDevice();
}

Vec2 locationOf(const auto& mouse, const Viewport& viewport)
{
    return viewport.toPoints({static_cast<double>(mouse.x), static_cast<double>(mouse.y)});
}

} // namespace

void Input::handle(const SDL_Event& event, const Viewport& viewport)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            press(locationOf(event.button, viewport));
        break;
    case SDL_MOUSEMOTION:
        move(locationOf(event.motion, viewport));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            release(locationOf(event.button, viewport));
        break;
    case SDL_MOUSEWHEEL:
        Events::getInstance()->wheelTurned(pointer_, event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        TextInput::getInstance()->type(event.text.text);
        break;
    default:
        break;
    }
}

void Input::press(Vec2 location)
{
    // Kept before the check, so a press on the bars still moves the place where the wheel turns.
    pointer_ = location;
    // The bars around the picture are no part of the game.
    if (!Rect{{}, windowSize}.contains(location))
        return;
    isTouching_ = true;
    Events::getInstance()->touchBegan(location);
}

void Input::move(Vec2 location)
{
    // The place is stored first, touch or not. A motion that ends at the same point is not
    // reported.
    if (std::exchange(pointer_, location) != location && isTouching_)
        Events::getInstance()->touchMoved(location);
}

void Input::release(Vec2 location)
{
    // The release may lie outside the picture: a touch that began inside must still end. One that
    // never began, or was cancelled, ends nothing here.
    if (std::exchange(isTouching_, false))
        Events::getInstance()->touchEnded(location);
}

void Input::cancelTouch()
{
    if (std::exchange(isTouching_, false))
        Events::getInstance()->touchCancelled();
}

void Input::followEditing()
{
    // The library's own state is compared with the wish, so calling this every frame starts or
    // stops composing only when the two differ.
    const bool wanted = TextInput::getInstance()->isWanted();
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void shakeDevice()
{
    const double now = static_cast<double>(wallClock::nowMilliseconds()) / 1000;
    // A jolt of four times gravity, and then the phone held still again.
    Events::getInstance()->accelerated({.x = 4, .y = -1, .timestamp = now});
    // Both readings carry the same time, and x falls from 4 back to 0 between them.
    Events::getInstance()->accelerated({.y = -1, .timestamp = now});
}

} // namespace obrin
