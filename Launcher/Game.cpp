#include "Launcher/Game.h"

#include "Engine/Scene/Director.h"
#include "Host/DesktopHost.h"

namespace obrin {
namespace {

class EmptyApplication final : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        Director::getInstance()->replaceScene(Scene::create());
        return true;
    }

    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
};

} // namespace

std::unique_ptr<Application> createGame()
{
    host::DesktopHost::install();
    return std::make_unique<EmptyApplication>();
}

} // namespace obrin
