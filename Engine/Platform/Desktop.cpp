#include "Engine/Platform/Desktop.h"

#include "Engine/Base/Format.h"

#include <SDL.h>

#include <memory>

namespace obrin::desktop {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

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

} // namespace obrin::desktop
