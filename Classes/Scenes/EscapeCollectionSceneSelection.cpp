/*
 * Decides what a tap on a title does: start it, explain why it cannot be played, or offer it for
 * coins. collectionCellTouched picks the case, offerUnlock shows the price, and
 * selectedUnlockAlert either leads on to the loading scene or reports the shortage. When a small
 * sum is missing for a title not yet released, a reward video may be offered, and watching it adds
 * coins and uses up the stage's bonus. The catalogue carries the chosen title and the pending coin
 * spot across the change of scene.
 */
#include "Classes/Scenes/EscapeCollectionScene.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Scenes/EscapeCollectionCell.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/ContentsAlert.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/RewardMovieManager.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"

namespace obrin {

using namespace screens;

namespace {

// Appears just in the message; the length of the unlock is not set here.
constexpr int unlockDays = 30;
constexpr int greatestShortfallForVideo = 15;
constexpr Color3B videoButtonColor{255, 127, 0};

std::string prePlayMessage(int title)
{
    const Value& release = catalogue()->getStageMapWithRowIndex(catalogue()->getRow(title))["release_date"];
    const std::string date = formatText("%s %s%s", appText(formatText("month_%d", release["month"].asInt())),
                                        release["day"].asString(), appText("day"));
    const int price = EscapeDataManager::getCoinWithCoinSpot(CoinSpot::PrePlay);
    return formatText(appText("releaseDate"), date) + "\n" + formatText(appText("prePlayMessage"), price);
}

bool hasGotBonus(const std::string& stage)
{
    return playData()
        ->getValueFromTitleRecordMapOrStageRecordMap(dataFiles::stageRecords, stage, recordKeys::gotPreBonus)
        .asBool();
}

} // namespace

void EscapeCollectionScene::collectionCellTouched(VLCollectionView*, VLCollectionViewCell* cell)
{
    const int title = catalogue()->transformIdxToTitleVectorIdx(static_cast<int>(cell->getIdx()));
    // A title that is still covered ignores the tap, without even the click sound.
    if (!playData()->isVisibleTitle(title))
        return;
    Common::playClick();

    const TitleCondition condition = playData()->getTitleCondition(catalogue()->getTitleNameWithIndex(title));
    SpriteFrame* icon = static_cast<EscapeCollectionCell*>(cell)->getIconSpriteFrame();
    // The order matters: placeholders and stages this app version cannot play are caught before
    // the locks, so no coins are asked for them.
    if (catalogue()->getStageConditionWithIndex(title) == StageCondition::Placeholder) {
        showComingSoonAlert(title);
    } else if (!catalogue()->canPlayStageOnAppVersion(title)) {
        showUpdateAlert();
    } else if (condition == TitleCondition::PreReleaseLocked) {
        offerUnlock(title, CoinSpot::PrePlay, icon, prePlayMessage(title));
    } else if (condition == TitleCondition::LockedOutsidePeriod) {
        const bool monthly = catalogue()->getSelectedCollectionMode() == CollectionMode::Monthly;
        offerUnlock(title, monthly ? CoinSpot::UnlockMonthly : CoinSpot::UnlockOther, icon,
                    formatText(appText("unlockMessage"), unlockDays));
    } else {
        transition(title);
    }
}

void EscapeCollectionScene::transition(int title)
{
    logInfo("%s", "transition");
    // Stored before the scene changes, because the loading scene is given no title and finds it
    // through the catalogue.
    catalogue()->setPlayTitleNum(title);
    Director::getInstance()->replaceScene(EscapeLoadingScene::createScene(LoadingType::EnterGame), quickFade);
}

void EscapeCollectionScene::showComingSoonAlert(int title)
{
    const std::string message =
        appText("comingsoon") + "\n\n" +
        formatText(appText("schedule_release"), catalogue()->getDateString(title, "release_date"));
    const auto openOtherApp = [] { NativeBridge::openStore(appSetting(setting::otherAppPackage)); };
    showChoices(nullptr, "information", message, {{"OK"}, {Common::localize("Other app", "他のゲーム"), openOtherApp}});
}

void EscapeCollectionScene::showUpdateAlert()
{
    const std::string update = appText("update");
    const auto openPage = [] { NativeBridge::openUrl(appSetting(setting::makerPage)); };
    // The extra close button lets the player leave without opening the page.
    showNotice(this, update, appText("not_correspond_error"), {update, openPage})->displayCloseButton();
}

// Paying for a title

void EscapeCollectionScene::offerUnlock(int title, CoinSpot spot, SpriteFrame* icon, std::string_view message)
{
    // Read once and used for both the button text and the payment, so the amount shown is the
    // amount tested.
    const int price = EscapeDataManager::getCoinWithCoinSpot(spot);
    const auto pay = [=, this](CustomAlert*) { selectedUnlockAlert(title, spot, price, spot == CoinSpot::PrePlay); };
    CustomAlert* alert =
        ContentsAlert::create(Sprite::createWithFrame(icon), catalogue()->getStageLocalNameWithIndex(title), message,
                              {formatText(appText("unlockedWithCoin"), price)}, pay);
    alert->setButtonColor(palette::accent, 0);
    alert->displayCloseButton();
    alert->showAlert();
}

void EscapeCollectionScene::selectedUnlockAlert(int title, CoinSpot spot, int price, bool allowVideo)
{
    if (user()->isEnoughCoin(price)) {
        // The loading scene takes the coins, once the title is on the device.
        catalogue()->setPendingCoinSpot(spot);
        showNotice(this, "Thank you!", appText("unlocked"), {"OK", [title] { transition(title); }});
        return;
    }

    const std::string stage = catalogue()->getStageNameWithRowIndex(catalogue()->getRow(title));
    // The video is offered for a shortfall of up to 15: at a price of 20, having 5 coins qualifies
    // and 4 does not. It also needs a pre-play unlock, a prepared video and a stage whose bonus is
    // still unclaimed.
    const bool offersVideo = allowVideo && price - user()->getTotalCoins() <= greatestShortfallForVideo &&
                             RewardMovieManager::sharedManager()->isPrepared() && !hasGotBonus(stage);
    showShortageAlert(stage, offersVideo);
}

void EscapeCollectionScene::showShortageAlert(const std::string& stage, bool offersVideo)
{
    std::vector<Choice> choices;
    if (offersVideo)
        choices.push_back({formatText(appText("getRandomCoins"), "1~5"), [this, stage] { playBonusVideo(stage); }});
    CustomAlert* alert = showStackedChoices(this, "Failed", appText("shortageCoin"), std::move(choices));
    alert->addIconImageOnButton("movie_icon.png", 0);
    alert->setButtonColor(videoButtonColor, 0);
    alert->displayCloseButton();
}

void EscapeCollectionScene::playBonusVideo(const std::string& stage)
{
    // The result comes back through a callback, so the scene is held through a Handle instead of a
    // bare pointer.
    RewardMovieManager::sharedManager()->play([self = Handle(this), stage](bool watched) {
        if (!watched) {
            showNotice(self, "information", appText("reward_error"), {"Close"});
            return;
        }
        // Written before the coins are added; hasGotBonus reads this flag and withholds a second
        // video for the stage. A video not watched returns above and leaves the chance open.
        playData()->recordValueForDataLists(dataFiles::stageRecords, stage, recordKeys::gotPreBonus, true);
        // Drawn once, so the coins added and the coins shown are the same number.
        const int coins = ObrinCommon::getRandomCoins();
        user()->addCoin(coins, 0, true, "", LogType::MovieOnPrePlay);
        showCoinsEarned(coins);
    });
}

} // namespace obrin
