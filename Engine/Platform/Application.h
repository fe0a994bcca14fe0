#pragma once

namespace obrin {

/// The game as the platform sees it.
class Application {
public:
    virtual ~Application() = default;

    /// False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The program ends as it was asked to, after the move to the background.
    virtual void applicationWillTerminate() {}
};

} // namespace obrin
