#include "Engine/Platform/Desktop.h"

#include "Engine/Base/Format.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace obrin::desktop {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// The drivers of a desktop, on which a box is seen; the others draw off screen or nowhere.
bool showsBoxes(std::string_view driver)
{
    return driver == "x11" || driver == "wayland";
}

} // namespace

std::string programFolder()
{
    const SdlOwned<char> path(SDL_GetBasePath(), SDL_free);
    return path ? path.get() : "./";
}

std::string preferredLanguage()
{
    const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language)
        return "en";
    return locale->country ? formatText("%s-%s", locale->language, locale->country) : locale->language;
}

bool openUrl(const std::string& url)
{
    const bool isAddress = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isAddress && SDL_OpenURL(url.c_str()) == 0;
}

bool copyToClipboard(const std::string& text)
{
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool chooseVideoDriver()
{
    if (isSet("SDL_VIDEODRIVER"))
        return true;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    return true;
}

bool showMessage(const std::string& title, const std::string& message)
{
    // Without a driver of a desktop, the library would still try the X display, and a box there may wait for nobody.
    const bool wasOpen = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasOpen) {
        // Asked to draw off screen or nowhere, the library is not even started: nobody would see its box.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (asked && *asked && !showsBoxes(asked))
            return false;
        if (!chooseVideoDriver() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool shown = driver && showsBoxes(driver) &&
                       SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr) == 0;
    if (!wasOpen)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

} // namespace obrin::desktop
