/*
 * Takes the player through the dialogs that may be due when the collection opens, one at a time.
 * showFirstOpenAlert asks a chain of methods in turn; each returns true once it has put up a
 * dialog, which stops the chain. Closing the dialog then either starts the chain again or loads
 * the collection anew. When nothing is left to show, the reminders are renewed and the stamp card
 * may be offered.
 */
#include "Classes/Scenes/EscapeCollectionScene.h"

#include "Classes/Catalogue/PromotionManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/RewardMovieManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"

namespace obrin {

using namespace screens;

namespace {

/// A refund that runs once for each installation.
struct Repair {
    std::string_view key;
    std::string_view explanationKey;
    /// Whether it changes what the collection shows.
    bool reloadsScreen = false;
};

constexpr Repair repairs[]{
    {"migration_4_2", "repair_special"},
    {"migration_bug_4_6", "repair_special"},
    {"repair_6_9", "repair_removed_data", true},
};

constexpr std::string_view hardAlertKey = "hardAlert";
constexpr int clearsBeforeStampOffer = 2;

void reloadScreen()
{
    Director::getInstance()->replaceScene(EscapeLoadingScene::createScene(LoadingType::WaitThenCollection), quickFade);
}

} // namespace

// One dialog at a time: when it has closed, the chain runs again from its start.
void EscapeCollectionScene::showFirstOpenAlert()
{
    if (showRepairAlert() || showDataMismatchAlert() || showHardModeAlert() || showPromotionAlert())
        return;
    manageNotifications();
    run(act::sequence({act::wait(0.1), act::call([this] { offerStampCard(); })}));
}

bool EscapeCollectionScene::showRepairAlert()
{
    for (const Repair& repair : repairs) {
        // A key already set skips the repair. After the notice closes, the chain can come back
        // here, so a repair that returned a count must not return one again, or the same notice
        // would keep reappearing.
        const int repaired = user()->getValueAsBool(repair.key) ? 0 : user()->repair(repair.key);
        if (repaired < 1)
            continue;
        const std::string message = formatText(appText("repair"), repaired) + "\n" + appText(repair.explanationKey);
        const auto closed = [this, repair] { repair.reloadsScreen ? reloadScreen() : showFirstOpenAlert(); };
        showNotice(this, "information", message, {"CLOSE", closed});
        return true;
    }
    return false;
}

bool EscapeCollectionScene::showDataMismatchAlert()
{
    // Fewer cleared titles than cleared stages counts as a mismatch: 2 against 3 opens the dialog,
    // 3 against 3 passes.
    if (playData()->getTotalTitleRecord(recordKeys::cleared) >= playData()->getTotalClearedStage())
        return false;

    const auto mend = [] {
        playData()->fixInconsistenceData();
        user()->loadStageClearCounts();
        reloadScreen();
    };
    showNotice(this, appText("error"), appText("error_data_mismatch"), {appText("ok"), mend});
    return true;
}

bool EscapeCollectionScene::showHardModeAlert()
{
    if (!isHardModeOpen() || user()->getValueAsBool(hardAlertKey))
        return false;
    // Set before the notice, because closing it runs the chain again and this test must then fail.
    user()->setBoolValue(hardAlertKey, true, true);
    showNotice(this, appText("newMode"), appText("hardAlert"), {"OK", [this] { showFirstOpenAlert(); }});
    return true;
}

bool EscapeCollectionScene::showPromotionAlert()
{
    if (!PromotionManager::isThereAlertPromotion())
        return false;
    PromotionManager::showPromotion(this, [this] { showFirstOpenAlert(); });
    return true;
}

void EscapeCollectionScene::offerStampCard()
{
    // Strictly more than two clears, so the offer starts with the third.
    if (isNewLaunchDate_ && user()->getClearCount_Normal() > clearsBeforeStampOffer &&
        RewardMovieManager::sharedManager()->isPrepared())
        showStampLayer();
}

} // namespace obrin
