/*
 * Keeps the current Screens object in a singleton, and gives the base class methods that only log
 * a warning. A plain Screens is there from the start and comes back when install is handed null,
 * so current has an object to return.
 */
#include "Classes/Runtime/Screens.h"

#include "Engine/Base/Log.h"

namespace obrin {

namespace {

struct InstalledScreens : Singleton<InstalledScreens> {
    std::unique_ptr<Screens> screens = std::make_unique<Screens>();
};

} // namespace

Screens& Screens::current()
{
    return *InstalledScreens::getInstance()->screens;
}

void Screens::install(std::unique_ptr<Screens> screens)
{
    // Destroys the previous object, so a reference kept from current must not be used after this.
    InstalledScreens::getInstance()->screens = screens ? std::move(screens) : std::make_unique<Screens>();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the game's screens keep the callback until the dialog closes.
void Screens::showHintDialog(HintOpening, std::function<void()> onClosed)
{
    logWarning("No screens are installed: the hint dialog is not shown");
    // Called at once, so that a caller waiting for the dialog to close is not left waiting.
    if (onClosed)
        onClosed();
}

void Screens::showSettingsDialog(Node*)
{
    logWarning("No screens are installed: the settings dialog is not shown");
}

void Screens::goToLoadingScene(LoadingType type, Fade)
{
    logWarning("No screens are installed: loading step %d is not run", type);
}

void Screens::goToClearScreen(Fade)
{
    logWarning("No screens are installed: the clear screen is not shown");
}

} // namespace obrin
