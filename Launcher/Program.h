#pragma once

#include "Engine/Files/FolderLock.h"
#include "Engine/Platform/MainLoopGuard.h"
#include "Launcher/Options.h"

#include <functional>
#include <memory>
#include <string>

namespace obrin {

class Application;
class Window;

/// The engine, the host and the game wired together in a window. `run` plays it; a tool may instead launch the
/// application itself, tick the director and take screenshots.
class Program {
public:
    /// Told what kept the game from starting: the errors logged meanwhile, a line each.
    using Notice = std::function<void(const std::string& reasons)>;

    /// Null, with one logged reason, when it cannot be set up.
    static std::unique_ptr<Program> open(const Options& options);
    /// Opens the game and runs it until it is closed; gives the exit code. What keeps it from starting goes to the
    /// terminal as every error does, and to `notice` as well, for a game started from the desktop's menu has no
    /// terminal. Nothing is held by then.
    static int play(const Options& options, const Notice& notice);
    /// Finishes the queued writes and ends every singleton.
    ~Program();

    Window& window() { return *window_; }
    Application& application() { return *application_; }

    /// Launches the game and runs it until it is closed. False when it does not launch.
    bool run();

private:
    Program();
    bool prepareDataFolder(const Options& options);

    /// Once the loop has ended, it bounds the rest, the window's end too; so it goes last of all.
    EndingDeadline ending_;
    /// Held until the last write has landed, so it goes after everything but the deadline.
    FolderLock dataFolderLock_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Application> application_;
};

} // namespace obrin
