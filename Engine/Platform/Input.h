#pragma once

#include "Engine/Platform/Viewport.h"

union SDL_Event;

namespace obrin {

/// Turns the desktop's mouse and keyboard into what a phone would report: touches, typed text and shakes.
class Input {
public:
    void handle(const SDL_Event& event, const Viewport& viewport);
    void cancelTouch();
    /// Has the desktop compose text only while an edit box wants it, so that an input method leaves the S key alone.
    static void followEditing();

private:
    void press(Vec2 location);
    void move(Vec2 location);
    void release(Vec2 location);

    Vec2 pointer_;
    bool isTouching_ = false;
};

/// Feeds the accelerometer what one hard shake of a phone looks like.
void shakeDevice();

} // namespace obrin
