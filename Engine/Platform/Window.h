#pragma once

#include "Engine/Graphics/Image.h"

#include <functional>
#include <memory>
#include <optional>

namespace obrin {

struct WindowSettings {
    std::string title;
    /// Without one, as large as fits the screen.
    std::optional<PixelSize> size;
    /// A picture file on the search paths.
    std::string icon;
    /// Told as each step of the opening that follows the display's begins: the window, its drawing context, its
    /// shaders. Each may wait for the display.
    std::function<void()> onStep;
};

/// The real window, in which the director's picture is shown letterboxed.
/// With SDL_VIDEODRIVER=offscreen it needs no display, and still takes screenshots.
class Window {
public:
    /// Null, with a logged reason, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<Window> open(const WindowSettings& settings);
    /// Everything that holds a texture should be gone by now.
    ~Window();

    /// In the units in which the pointer is reported, which a dense display divides into several pixels.
    PixelSize size() const;
    void drawFrame();
    /// What the director shows now, without the bars.
    Image screenshot();
    /// Between frames: lets the pictures that ended since the last frame go from the graphics card too.
    void dropUnusedPictures();

private:
    Window();
    bool create(const WindowSettings& settings);
    void render();

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace obrin
