/*
 * Opens an SDL window with an OpenGL ES 2 context and shows the director's picture in it. The
 * window, the context and the renderer are made in that order, as each needs the one before, and
 * they go in reverse. When a step fails, what was made so far stays in the shared state for the
 * destructor to take down. Both a frame and a screenshot are drawn by render, and their callers
 * swap the result onto the screen.
 */
#include "Engine/Platform/Window.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/GlRenderer.h"
#include "Engine/Platform/Desktop.h"
#include "Engine/Platform/Viewport.h"
#include "Engine/Scene/Director.h"

#include <SDL.h>
#include <SDL_image.h>

namespace obrin {
namespace {

constexpr PixelSize smallestWindow{90, 180};
constexpr PixelSize commonScreen{1920, 1080};

// Called before the video starts, since SDL reads some of these hints only then. Left alone, it
// would hold off the screen saver and swallow the click that focuses the window.
void behaveLikeAnOrdinaryWindow()
{
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The first finger on a touch screen is reported as the mouse, which is all that the game needs.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
}

void askForEs2WithStencil()
{
    // Set before the window is made: its pixel format is settled then, and a context made later
    // cannot add a stencil.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

PixelSize usableScreen()
{
    SDL_Rect bounds{};
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? PixelSize{bounds.w, bounds.h} : commonScreen;
}

SDL_Window* createGlWindow(const WindowSettings& settings)
{
    askForEs2WithStencil();
    // Loaded by hand, the driver outlasts the window and stays until the program ends: unloading it leaks.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        return nullptr;
    const PixelSize size = settings.size.value_or(windowSizeFitting(usableScreen()));
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void setIcon(SDL_Window* window, const std::string& file)
{
    FileSystem* files = FileSystem::getInstance();
    // A missing or unreadable icon is no failure: the window goes without. SDL copies the picture,
    // so it can be freed at once.
    if (SDL_Surface* icon = files->fileExists(file) ? IMG_Load(files->find(file).c_str()) : nullptr) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
};

std::unique_ptr<Window> Window::open(const WindowSettings& settings)
{
    // If create fails, leaving this scope destroys the half-made window.
    std::unique_ptr<Window> window(new Window);
    return window->create(settings) ? std::move(window) : nullptr;
}

Window::Window() : state_(std::make_unique<State>()) {}

Window::~Window()
{
    // The renderer's graphics objects can only be released while their context lives.
    state_->renderer.reset();
    if (state_->context)
        SDL_GL_DeleteContext(state_->context);
    if (state_->window)
        SDL_DestroyWindow(state_->window);
}

bool Window::create(const WindowSettings& settings)
{
    if (!desktop::chooseVideoDriver()) {
        logError("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    behaveLikeAnOrdinaryWindow();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("The display cannot be opened: %s", SDL_GetError());
        return false;
    }

    const auto step = [&settings] {
        if (settings.onStep)
            settings.onStep();
    };
    step();
    state_->window = createGlWindow(settings);
    step();
    // Without a window there is no context either, so one check covers both failures, and SDL's
    // error still tells of the first.
    state_->context = state_->window ? SDL_GL_CreateContext(state_->window) : nullptr;
    if (!state_->context) {
        logError("OpenGL ES 2 is not available: %s", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(state_->window, smallestWindow.width, smallestWindow.height);
    setIcon(state_->window, settings.icon);
    // A driver may refuse this, and the opening goes on all the same.
    SDL_GL_SetSwapInterval(1);

    step();
    state_->renderer = GlRenderer::create();
    if (!state_->renderer) {
        logError("The display's OpenGL ES 2 cannot run the game's shaders");
        return false;
    }
    return true;
}

PixelSize Window::size() const
{
    PixelSize size;
    SDL_GetWindowSize(state_->window, &size.width, &size.height);
    return size;
}

void Window::drawFrame()
{
    render();
    SDL_GL_SwapWindow(state_->window);
    // A driver that does not wait at the swap, such as the off-screen one, would otherwise be sent frames faster than
    // it draws them.
    state_->renderer->frameSwapped();
}

void Window::dropUnusedPictures()
{
    state_->renderer->dropUnused();
}

Image Window::screenshot()
{
    render();
    // Read before the swap, after which the back buffer's contents are undefined.
    Image image = state_->renderer->readPixels();
    SDL_GL_SwapWindow(state_->window);
    return image;
}

void Window::render()
{
    PixelSize surface;
    // Real pixels, unlike size(): at a scale of two, a window 400 wide has a surface 800 wide.
    SDL_GL_GetDrawableSize(state_->window, &surface.width, &surface.height);
    state_->renderer->beginFrame(Viewport(surface).area());
    Director::getInstance()->draw(*state_->renderer);
    state_->renderer->endFrame();
}

} // namespace obrin
