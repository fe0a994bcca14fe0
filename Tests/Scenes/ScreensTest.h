#pragma once

#include "Classes/Scenes/AppDelegate.h"
#include "Classes/Scenes/EscapeCollectionScene.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Engine/Base/Format.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {

class CustomAlert;
class EscapeCollectionCell;

using screens::catalogue;
using screens::user;
using titleSetup::dateEntry;
using titleSetup::stageEntry;

/// The whole game on the real host, with the app's real texts, blank pictures and a catalogue of the test's own.
/// It is Saturday, 15 June 2024.
class ScreensTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    ScreensTest();
    void onRestarted() override;

    /// A row whose titles have to be downloaded.
    static ValueMap remoteStage(std::string_view name, std::string_view type = "normal", ValueMap extra = {});
    /// Puts the title's archive into the bucket.
    void publishTitle(const std::string& key) const;
    void writeAppInfo(std::string_view neededAppVersion, int catalogueVersion) const;
    static void setDevice(bool isOnline, int freeMegabytes);

    static void markCleared(const Texts& titles);
    static void markStagesCleared(const Texts& stages);
    static void setCoins(int coins);
    static Value stageRecord(std::string_view stage, std::string_view key);

    /// Starts the game anew.
    void launch();
    /// Starts it as a player who has been here today already, with "hut" cleared, and waits for the collection.
    void openCollection(CollectionMode mode = CollectionMode::Normal);
    /// Time passes, and the host answers.
    void wait(double seconds);

    /// The running scene's layer, once it has faded in; else null.
    template <class Screen>
    static Screen* screen()
    {
        const Director* director = Director::getInstance();
        const Scene* scene = director->isChangingScene() ? nullptr : director->runningScene();
        return scene ? dynamic_cast<Screen*>(scene->layer()) : nullptr;
    }

    template <class Screen>
    bool reaches()
    {
        return waitUntil([] { return screen<Screen>() != nullptr; });
    }

    /// Waits for a dialog with this in its message, and until its buttons work.
    testing::AssertionResult asks(std::string_view message);
    /// The topmost dialog; null when there is none.
    static CustomAlert* dialog();
    /// Taps the topmost text that reads so, and waits for the dialog's closing.
    void press(std::string_view text);
    void watchVideo(bool toItsEnd);

    /// The texts that show in the node (null: the running scene), in drawing order.
    static Texts texts(const Node* root = nullptr);
    static EscapeCollectionScene& collection() { return *screen<EscapeCollectionScene>(); }
    /// Null when it is out of sight.
    static EscapeCollectionCell* cellOf(int title);
    void selectMode(CollectionMode mode);

    AppDelegate app;
    /// Waits as `wait` does until the condition holds, for as many frames as a patient player would.
    bool waitUntil(const std::function<bool()>& condition);

    Texts openedUrls;
};

} // namespace obrin
