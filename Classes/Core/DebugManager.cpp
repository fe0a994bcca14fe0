/*
 * Holds the build mode and the developer's switches, and offers shortcuts that change records,
 * flags, coins or the shown back during development. A release build has its switches turned off
 * at construction. The shortcuts check for debug mode themselves, so game code can call them in
 * any build.
 */
#include "Classes/Core/DebugManager.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Utils/BannerBridge.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/Label.h"

#include <utility>

namespace obrin {
namespace {

constexpr double lastDebugFlag = 14;
constexpr int debugCoins = 50;
constexpr std::string_view labelName = "debuglabelname";
constexpr int labelZOrder = 99;

} // namespace

DebugManager::DebugManager() : buildMode_(BuildMode::OBRIN_BUILD_MODE)
{
    init();
}

// Acts on release only: a SemiDebug build keeps its switches, although isDebug is false there and
// the shortcuts do nothing.
void DebugManager::init()
{
    if (buildMode_ != BuildMode::Release)
        return;
    localTestMode = LocalTestMode::Off;
    localCatalogue = false;
    hintAdvance = false;
    noAds = false;
    debugSprites = false;
}

// The switches go back to their defaults first because init only turns things off. Without that,
// going from Release to Debug would leave noAds false instead of true. clearsRecorded_ is not a
// switch and keeps its value.
void DebugManager::setBuildMode(BuildMode mode)
{
    buildMode_ = mode;
    static_cast<DebugSwitches&>(*this) = {};
    init();
}

void DebugManager::setClearStage()
{
    // The mode is tested first, so a call outside debug mode does not use up the single run.
    if (!isDebug() || std::exchange(clearsRecorded_, true))
        return;

    EscapeDataManager* catalogue = EscapeDataManager::getInstance();
    DataManager* data = DataManager::sharedManager();
    catalogue->performAllCollectionModeAction([&](CollectionMode mode) {
        for (int index = 0; index < clearCounts[mode]; ++index) {
            data->recordValueForDataLists(dataFiles::titleRecords, index, recordKeys::cleared, true);
            // A stage is marked only when its last column is among the marked titles: with three
            // columns, that is column 2.
            if (catalogue->getColumn(index) == catalogue->getStageColumnCount(mode) - 1) {
                data->recordValueForDataLists(dataFiles::stageRecords, catalogue->getRow(index),
                                              recordKeys::allTitlesCleared, true);
            }
        }
    });
}

// chooseBack runs in every build, as it is the game's own choice; the debug back is set after it
// so that it wins.
void DebugManager::setDebugNowBack(const std::function<void()>& chooseBack)
{
    if (chooseBack)
        chooseBack();
    if (isDebug())
        DataManager::sharedManager()->setNowBack(debugBack, ReplaceType::InPlace);
}

void DebugManager::setDebugGameData()
{
    if (isDebug())
        DataManager::sharedManager()->setEnableFlags(0, lastDebugFlag);
}

void DebugManager::addDebugCoin()
{
    if (isDebug())
        UserDataManager::getInstance()->addCoin(debugCoins, 0, false, "", LogType::Debug);
}

void DebugManager::addDebugLabel(Node* node, std::string_view text, bool atBottom)
{
    if (!isDebug() || !node)
        return;

    // Found by name, so calling again for the same node moves the label it has instead of stacking
    // another.
    auto* label = node->childNamed<Label>(labelName);
    if (!label) {
        label = Label::create(text, Common::getLocalizeFontPath(), node->width() * 0.05);
        label->setName(labelName);
        label->setOutline(colors::black, 2);
        node->addChild(label, labelZOrder);
    }

    // Places the label just above the banner for a node centred in the window. With a window 1000
    // high, a banner of 100 and a node 800 high at scale 2, this is 500 - 100 = 400 and the bottom
    // 400 - 400 / 2 = 200 in the node's own units.
    const double bannerBelowMiddle = windowSize.height / 2 - BannerBridge::getBannerHeight();
    const double bottom = atBottom ? 0 : node->height() / 2 - bannerBelowMiddle / node->scale();
    label->setPosition({node->width() - label->width() / 2, bottom + label->height() / 2});
}

} // namespace obrin
