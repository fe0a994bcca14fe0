/*
 * Plays the game as a person would: it finds what shows in the running scene by type or text, taps
 * it, and lets time pass in short frames until the screen answers. Setup goes through the game's
 * own records and files, mostly before `launch`, which restarts the game so that it reads them.
 * Waiting for a condition ends as soon as it holds, and `asks` reports the texts on the screen
 * when its dialog does not come.
 */
#include "Tests/Scenes/ScreensTest.h"

#include "Classes/Core/DataFiles.h"
#include "Classes/Scenes/EscapeCollectionCell.h"
#include "Classes/Scenes/ModeSprite.h"
#include "Classes/Utils/CustomAlert.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Json.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/HostMethods.h"
#include "Engine/Text/Label.h"
#include "Host/Overlay/RewardPanel.h"
#include "Tests/Support/Engine/ZipWriter.h"

#include <algorithm>

namespace obrin {
namespace {

// Both in seconds of game time: a wait gives up after about 20 / 0.05 = 400 frames.
constexpr double patienceSeconds = 20;
constexpr double stepSeconds = 0.05;

/// In drawing order.
template <class T>
void collectShown(const Node* node, std::vector<T*>& found)
{
    // A hidden node takes its whole subtree out of the search. A parent is listed before its
    // children and a sibling before later ones, so the last match lies on top, which `dialog` and
    // `press` count on.
    for (Node* child : node->children()) {
        if (!child->isVisible())
            continue;
        if (auto* match = dynamic_cast<T*>(child))
            found.push_back(match);
        collectShown(child, found);
    }
}

template <class T>
std::vector<T*> shown(const Node* root = nullptr)
{
    std::vector<T*> found;
    if (const Node* node = root ? root : Director::getInstance()->runningScene())
        collectShown(node, found);
    return found;
}

} // namespace

ScreensTest::ScreensTest()
{
    // Copied from the build, so the tests compare with the real words; a missing file fails here
    // at `value()`, not later as an unknown text.
    for (const std::string file : {"app_text.plist", "settings.json"})
        resources.write(file, FileSystem::getInstance()->readBytes(OBRIN_BUILD_DIR "/Resources/" + file).value());
    writeAppInfo("1.0", 1);
    installHost();
}

void ScreensTest::onRestarted()
{
    GameTest::onRestarted();
    standInPictures();
    setDevice(true, 1000);
    Device::getInstance()->urlOpener = [this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    };
}

ValueMap ScreensTest::remoteStage(std::string_view name, std::string_view type, ValueMap extra)
{
    const std::size_t titleCount = stageEntry(name, type)["titleInfo"].asVector().size();
    extra.set("titleInfo", ValueVector(titleCount, ValueMap{{"title_version", "1"}}));
    return stageEntry(name, type, extra);
}

void ScreensTest::publishTitle(const std::string& key) const
{
    // For attic_1 the archive is attic_1_resource_1.zip with attic_1_resource_1/back.plist inside;
    // a zip whose folder has another name is taken for damaged.
    const std::string name = key + "_resource_1";
    resources.write("Bucket/Titles/" + EscapeDataManager::transformFileToDirectory(key) + name + ".zip",
                    zipArchive({{name + "/back.plist", propertyList::serialize(ValueMap{})}}));
}

void ScreensTest::writeAppInfo(std::string_view neededAppVersion, int catalogueVersion) const
{
    dataHome.write("obrin-cloud/Documents/Modes/Release/AppInfo/AppInfo.json",
                   json::serialize(ValueMap{{"NeedAppVersion", ValueMap{{"android", neededAppVersion}}},
                                            {"Version", ValueMap{{"version", 1}, {"android", catalogueVersion}}}}));
}

void ScreensTest::setDevice(bool isOnline, int freeMegabytes)
{
    HostMethods* host = HostMethods::getInstance();
    host->define({"NativeBridge", "isOnline", "()Z"}, [=](const ValueVector&) { return isOnline; });
    host->define({"NativeBridge", "availableStorageMB", "()I"}, [=](const ValueVector&) { return freeMegabytes; });
}

void ScreensTest::markCleared(const Texts& titles)
{
    for (const std::string& title : titles)
        data().recordValueForDataLists(dataFiles::titleRecords, title, recordKeys::cleared, true);
    // The records are written past the user's own bookkeeping, so its counts have to be loaded
    // again.
    user()->loadStageClearCounts();
}

void ScreensTest::markStagesCleared(const Texts& stages)
{
    for (const std::string& stage : stages) {
        data().recordValueForDataLists(dataFiles::stageRecords, stage, recordKeys::allTitlesCleared, true);
        markCleared({stage + "_0", stage + "_1", stage + "_2"});
    }
}

void ScreensTest::setCoins(int coins)
{
    // Spending all first makes the sum exact: with 3 coins held and 20 wanted, 3 go and 20 come.
    user()->useCoin(user()->getTotalCoins());
    user()->addCoin(coins, 0, true, "", LogType::Debug);
}

Value ScreensTest::stageRecord(std::string_view stage, std::string_view key)
{
    return data().getValueFromTitleRecordMapOrStageRecordMap(dataFiles::stageRecords, stage, key);
}

void ScreensTest::launch()
{
    restart();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
}

void ScreensTest::openCollection(CollectionMode mode)
{
    markStagesCleared({"hut"});
    // Does in advance what the day's first visit would, so that the launch finds the day counted
    // and does not offer the stamp card.
    if (data().isNewLaunchDate()) {
        user()->reloadRestStampCount();
        user()->incrementLaunchCount();
    }
    catalogue()->setSelectedCollectionMode(mode);
    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    wait(0.5);
}

void ScreensTest::wait(double seconds)
{
    // Part frames round up: 0.5 seconds make ten frames, 0.01 one, 0 none. The host's work is
    // finished first, so the frame already sees its answers.
    for (int step = 0; step * stepSeconds < seconds; ++step) {
        finishHostWork();
        advance(stepSeconds);
    }
}

bool ScreensTest::waitUntil(const std::function<bool()>& condition)
{
    // Tried before the first frame, so a condition that already holds costs no time.
    for (double waited = 0; waited < patienceSeconds && !condition(); waited += stepSeconds)
        wait(stepSeconds);
    return condition();
}

testing::AssertionResult ScreensTest::asks(std::string_view message)
{
    const auto isAsking = [message] {
        const auto holdsMessage = [message](const std::string& text) { return text.find(message) != text.npos; };
        return dialog() && std::ranges::any_of(texts(dialog()), holdsMessage);
    };
    if (!waitUntil(isAsking))
        return testing::AssertionFailure() << "the screen reads " << testing::PrintToString(texts());
    wait(0.4);
    return testing::AssertionSuccess();
}

CustomAlert* ScreensTest::dialog()
{
    const std::vector<CustomAlert*> dialogs = shown<CustomAlert>();
    return dialogs.empty() ? nullptr : dialogs.back();
}

void ScreensTest::press(std::string_view text)
{
    const std::vector<Label*> labels = shown<Label>();
    // Searched from the end, since dialogs lying over one another may have the same button, and
    // the tap has to fall on the upper. The whole text must match, while `asks` is content with a
    // part.
    const auto label = std::ranges::find(labels.rbegin(), labels.rend(), text, &Label::text);
    ASSERT_NE(label, labels.rend()) << text << " is not among " << testing::PrintToString(texts());
    tap(*label);
    wait(0.3);
}

void ScreensTest::watchVideo(bool toItsEnd)
{
    // Closing half a second after the countdown earns the reward; closing half a second after the
    // start forfeits it. The panel lies in the director's overlay, where a search of the running
    // scene does not look.
    wait(toItsEnd ? host::RewardPanel::countdownSeconds + 0.5 : 0.5);
    const Node* close = Director::getInstance()->overlay()->descendantNamed(host::RewardPanel::closeButtonName);
    ASSERT_TRUE(close) << "no video is playing";
    tap(close);
    wait(0.2);
}

ScreensTest::Texts ScreensTest::texts(const Node* root)
{
    Texts all;
    for (const Label* label : shown<Label>(root))
        all.push_back(label->text());
    return all;
}

EscapeCollectionCell* ScreensTest::cellOf(int title)
{
    // Needs the collection to be on the screen and faded in, since `collection()` dereferences the
    // scene's layer. The title's index is turned into the grid's own first.
    const VLCollectionView* view = collection().collectionView(catalogue()->getSelectedCollectionMode());
    return static_cast<EscapeCollectionCell*>(view->cellAtIndex(catalogue()->transformIdxToTitleVectorIdx(title)));
}

void ScreensTest::selectMode(CollectionMode mode)
{
    tap(collection().modeSprite()->button(mode));
    wait(0.2);
}

} // namespace obrin
