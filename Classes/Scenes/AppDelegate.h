#pragma once

#include "Engine/Platform/Application.h"

namespace obrin {

/// Starts the game at its splash scene, and tells it when the player leaves and returns.
class AppDelegate final : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;

private:
    void transition() const;

    bool loadPng_ = false;
    bool loadJpg_ = false;
};

} // namespace obrin
