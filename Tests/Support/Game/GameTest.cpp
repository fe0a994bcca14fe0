/*
 * Brings the game into a known state for a test, both at the start and after a restart, by the
 * same `startGame`. The language and the host's settings are kept in the fixture, because a
 * restart has to put them back.
 */
#include "Tests/Support/Game/GameTest.h"

#include "Classes/Core/DebugManager.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Events.h"
#include "Host/DesktopHost.h"

namespace obrin {

GameTest::GameTest()
{
    startGame();
}

void GameTest::onRestarted()
{
    startGame();
}

void GameTest::startGame() const
{
    Device::getInstance()->language = language_;
    // The call is made for its effect: the constructor defines the device's methods. It comes
    // before the host, whose own definitions replace them.
    StandInDevice::getInstance();
    DebugManager::getInstance()->setBuildMode(BuildMode::Release);
    // Settings that are empty but present still mean a host; only a test that never called
    // `installHost` goes without.
    if (hostSettings_) {
        startHost();
    }
}

void GameTest::startHost() const
{
    for (const auto& [key, value] : *hostSettings_) {
        AppSettings::getInstance()->set(key, value);
    }
    host::DesktopHost::install();
}

void GameTest::installHost(const ValueMap& settings)
{
    hostSettings_ = settings;
    startHost();
}

void GameTest::finishHostWork()
{
    ASSERT_TRUE(hostSettings_) << "no host is installed";
    host::DesktopHost::getInstance()->finishPendingWork();
}

void GameTest::writeCatalogue(const ValueVector& stages, const ValueMap& extra)
{
    titleSetup::writeCatalogue(resources.path(), stages, extra);
}

void GameTest::playTitle(const TitleData& title, std::string_view key)
{
    // A catalogue that is already there stays, so a later title of another stage must be listed in
    // it, or entering fails.
    if (!resources.contains("LocalVersion/version.plist"))
        writeCatalogue({titleSetup::stageEntry(titleSetup::stageOf(key))});
    titleSetup::writeTitle(resources.path(), key, title);
    enterTitle(key);
}

void GameTest::enterTitle(std::string_view key)
{
    // A fatal assertion only leaves this function; the test that called it runs on.
    ASSERT_TRUE(titleSetup::enterTitle(key)) << "the catalogue has no title " << key;
}

void GameTest::restartInLanguage(std::string_view language)
{
    // Set before the restart, which reads it in `startGame`.
    language_ = language;
    restart();
}

void GameTest::standInPictures(Size size)
{
    Pictures::getInstance()->setStandIn([size](std::string_view) { return size; });
}

std::shared_ptr<std::vector<std::string>> GameTest::recordEvents(std::initializer_list<std::string_view> names)
{
    // Shared by the listeners and the test, so the list lives as long as either needs it.
    auto posted = std::make_shared<std::vector<std::string>>();
    for (std::string_view name : names) {
        // Ahead of the game's own listeners, which may post further events.
        Events::getInstance()->listenWithPriority(
            -1, name, [posted, name = std::string(name)](const Value&) { posted->push_back(name); });
    }
    return posted;
}

} // namespace obrin
