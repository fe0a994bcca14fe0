/*
 * Installs the desktop host before constructing the game's delegate, so the host is already there
 * for it.
 */
#include "Launcher/Game.h"

#include "Classes/Scenes/AppDelegate.h"
#include "Engine/Base/Log.h"
#include "Host/DesktopHost.h"

namespace obrin {

std::unique_ptr<Application> createGame()
{
    logInfo("main: creating the application");
    host::DesktopHost::install();
    return std::make_unique<AppDelegate>();
}

} // namespace obrin
