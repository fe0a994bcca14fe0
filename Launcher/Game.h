#pragma once

#include "Engine/Platform/Application.h"

#include <memory>

namespace obrin {

/// Where the host and the game are plugged into the engine. Files, settings, the device and sound are ready by then.
std::unique_ptr<Application> createGame();

} // namespace obrin
