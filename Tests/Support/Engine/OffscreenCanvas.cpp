/*
 * Draws with the real GL renderer into a hidden window and keeps each finished frame as an image.
 * `Surface` owns the window and its context, which the renderer needs for as long as it lives.
 * Both ways of drawing go through `drawFrame`, which replaces `image_`, and the colour and PNG
 * queries answer from that copy without touching GL.
 */
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include "Engine/Files/FileSystem.h"
#include "Engine/Scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace obrin {

namespace {

void require(bool succeeded)
{
    if (succeeded)
        return;
    std::fprintf(stderr, "Cannot draw off screen: %s\n", SDL_GetError());
    std::abort();
}

} // namespace

struct OffscreenCanvas::Surface {
    explicit Surface(Size pixels)
    {
        // Hints count only if set before the video subsystem starts, as the GL attributes below
        // count only for windows created after them.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto buffer : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(buffer, 8);

        // The driver stays loaded until the program ends: unloading it leaks, and loading it again is slow.
        require(SDL_GL_LoadLibrary(nullptr) == 0);
        window = SDL_CreateWindow("", 0, 0, static_cast<int>(SDL_ceil(pixels.width)),
                                  static_cast<int>(SDL_ceil(pixels.height)), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        require(window);
        context = SDL_GL_CreateContext(window);
        require(context);
    }

    ~Surface()
    {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Members are initialised in their declared order, so the context is created, and thereby current,
// before the renderer is made.
OffscreenCanvas::OffscreenCanvas(double pixelsPerPoint)
    : pixelsPerPoint_(pixelsPerPoint), surface_(std::make_unique<Surface>(windowSize * pixelsPerPoint)),
      renderer_(GlRenderer::create())
{
    require(renderer_ != nullptr);
}

// Members go in reverse order: the renderer is destroyed while its context still exists.
OffscreenCanvas::~OffscreenCanvas() = default;

void OffscreenCanvas::drawScene()
{
    drawFrame([&] { Director::getInstance()->draw(*renderer_); });
}

void OffscreenCanvas::draw(Node* root)
{
    drawFrame([&] { root->visit(*renderer_); });
}

void OffscreenCanvas::drawFrame(const Renderer::Drawing& drawing)
{
    renderer_->beginFrame({{}, windowSize * pixelsPerPoint_});
    drawing();
    renderer_->endFrame();
    image_ = renderer_->readPixels();
}

// Needs a frame drawn before. Points count upwards from the bottom while image rows count down
// from the top, hence the flip: in an image 100 pixels high, y 0 reads row 99. A point outside the
// window gives the nearest edge pixel.
Color3B OffscreenCanvas::colorAt(Vec2 point) const
{
    const int x = std::clamp(static_cast<int>(point.x * pixelsPerPoint_), 0, image_.width() - 1);
    const int y = std::clamp(static_cast<int>(point.y * pixelsPerPoint_), 0, image_.height() - 1);
    return image_.at(x, image_.height() - 1 - y).rgb();
}

bool OffscreenCanvas::savePng(std::string_view path) const
{
    return !image_.empty() && FileSystem::getInstance()->writeBytes(path, image_.encodePng());
}

} // namespace obrin
