/*
 * Decides what the hint dialog says and offers: which entries count as released, the message, the
 * names in the grid, and whether an automatic dialog has a button to turn it off. Opening loads
 * the hints and the released index first, since the message and the grid are derived from them.
 * Closing passes through onClosed, which updates the stored counters before the caller's callback
 * runs. While the dialog is open, a change in coins writes the message again.
 */
#include "Classes/Menus/PromoteHintLayer.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/SettingDataManager.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Utils/NativeBridge.h"
#include "Engine/Base/Backwards.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/StoredSettings.h"

#include <algorithm>

namespace obrin {
namespace {

constexpr std::string_view neverAgainKey = "dontshowautopromote";
/// How many automatic dialogs in a row were closed without a release.
constexpr std::string_view closeCountKey = "closeautopromotecount";
constexpr int neverAgainButton = 1;

/// The tutorial's hints are free up to this index.
constexpr std::string_view tutorialStage = "hut";
constexpr int lastFreeTutorialHint = 3;

CustomAlert::ButtonTitles listButtons(bool autoPromotion)
{
    // The second title's position has to match neverAgainButton, as onClosed compares the selected
    // number with it.
    if (autoPromotion && StoredSettings::getInstance()->get(closeCountKey).asInt() >= 1)
        return {"CLOSE", appText("neverDisplayAgain"), ""};
    return {"CLOSE"};
}

} // namespace

PromoteHintLayer* PromoteHintLayer::create(Callback callback)
{
    return create(false, std::move(callback));
}

PromoteHintLayer* PromoteHintLayer::create(bool autoPromotion, Callback callback)
{
    return makeAndInit<PromoteHintLayer>(autoPromotion, std::move(callback));
}

PromoteHintLayer::~PromoteHintLayer()
{
    logInfo("Hint促進レイヤーを解放する。");
}

bool PromoteHintLayer::init(bool autoPromotion, Callback callback)
{
    DataManager* data = DataManager::sharedManager();
    hintPrice_ = EscapeDataManager::getCoinWithCoinSpot(CoinSpot::Hint);
    hintFlagID_ = data->getFlagIDForHint();
    hints_ = data->getHintArray(/*withAnswer=*/true);
    loadReleasedNum();

    // The progress bar takes the title's place.
    const bool showsProgress = !SettingDataManager::sharedManager()->getHideProgress();
    // The height is left at 0 here and worked out in layoutMainSprite, once the message and the
    // rows can be measured.
    const AlertLayout layout{.isVertical = true, .boxSize = {width() * (NativeBridge::isTablet() ? 0.65 : 0.9), 0}};
    const auto closed = [this, autoPromotion, callback = std::move(callback)](CustomAlert*) {
        onClosed(autoPromotion);
        if (callback)
            callback(this);
    };
    if (!CustomAlert::init(showsProgress ? " " : "HINT", createMessage(autoPromotion), listButtons(autoPromotion),
                           layout, closed))
        return false;

    backgroundOpacity_ = 200;
    data->setIsShowingPromoteHint(true);
    // This goes first, since the progress bar takes the position of the arranged title, and the
    // collection takes the size of the frame made here.
    createLayout();
    if (showsProgress)
        createProgressBar();
    createCollection();
    UserDataManager::addChangeCoinNotification(
        this, [this, autoPromotion] { setMessage(createMessage(autoPromotion), false); });
    return true;
}

void PromoteHintLayer::onClosed(bool autoPromotion)
{
    StoredSettings* stored = StoredSettings::getInstance();
    // A dialog that the player opened changes none of the stored values. For automatic ones, two
    // closings without a release bring the count to 2, and a release brings it back to 0, so that
    // the next one has no turn-off button.
    if (autoPromotion && getSelectedButtonNum() == neverAgainButton) {
        logInfo("ヒントを永久停止");
        stored->set(neverAgainKey, true);
    } else if (autoPromotion && getDidReleasingHint()) {
        stored->set(closeCountKey, 0);
    } else if (autoPromotion) {
        logInfo("ヒントを見ずにclose");
        stored->set(closeCountKey, stored->get(closeCountKey).asInt() + 1);
    }

    DataManager* data = DataManager::sharedManager();
    data->setIsShowingPromoteHint(false);
    Common::performProcessForDebug([data] {
        if (DebugManager::getInstance()->hintAdvance)
            data->setEnableFlag(data->getFlagIDForHint());
    });
}

bool PromoteHintLayer::isOnItem(int index) const
{
    return DataManager::getIsOnItem(hintAt(index));
}

int PromoteHintLayer::getDisplayHintCount() const
{
    // The released entries number releasedNum_ + 1, and one more is shown to be released next.
    // With 4 entries, -1 gives 1 cell, 2 gives 4, and 3 would give 5 but is held at 4.
    return std::min(releasedNum_ + 2, hintCount());
}

void PromoteHintLayer::loadReleasedNum()
{
    releasedNum_ = DataManager::sharedManager()->getReleasedHintNum(hintFlagID_, hintCount());
    if (EscapeDataManager::getInstance()->getPlayStageName() == tutorialStage)
        releasedNum_ = std::max(releasedNum_, lastFreeTutorialHint);
}

std::string PromoteHintLayer::createMessage(bool autoPromotion) const
{
    const int last = hintCount() - 1;
    std::string message = appText("promoteHint_tap");
    // With no entries both numbers are -1, and finalMessage falls through to the tap text.
    if (releasedNum_ == last) {
        message = finalMessage();
    } else if (autoPromotion) {
        message = appText("promoteHint_auto");
    } else if (releasedNum_ < last) {
        const UserDataManager* user = UserDataManager::getInstance();
        message = formatText(appText(user->isEnoughCoin(hintPrice_) ? "promoteHint" : "promoteHintWithVideo"),
                             user->getCoinSt(), hintPrice_);
    }
    Common::performProcessForDebug([&] { message += formatText("flag:%.1f", hintFlagID_); });
    return message;
}

std::string PromoteHintLayer::finalMessage() const
{
    // Goes from the back, so that the last entry with a text to give decides; entries without one
    // are passed over.
    for (const Value& hint : backwards(hints_)) {
        if (canUseOriginalText(hint.asMap()))
            return Common::getLocalizeText(hint["text"].asMap());
        if (DataManager::getHintType(hint.asMap()) == HintType::UseCamera)
            return appText("hintTextForUseCamera");
    }
    return appText("promoteHint_tap");
}

std::string PromoteHintLayer::getHintTitleName(int index) const
{
    switch (DataManager::getHintType(hintAt(index))) {
    case HintType::Answer:
        return appText("answer");
    case HintType::Commentary:
        return appText("commentary");
    default:
        return formatText("%s%d", appText("hint"), index + 1);
    }
}

std::string PromoteHintLayer::getDisplayNameInList(int index) const
{
    // addButtonNameLabel asks for a name only when it has no picture. An entry that is not
    // released is named by what it is, a released one by what there is to look at.
    if (!isReleasedHint(index))
        return getHintTitleName(index);

    switch (DataManager::getHintType(hintAt(index))) {
    case HintType::Plain:
        return formatText(appText("lookHint"), index + 1);
    case HintType::Answer:
        return appText("answerImage");
    case HintType::Commentary:
        return appText("lookCommentary");
    case HintType::Location:
    case HintType::GetItem:
    case HintType::UseItem:
    case HintType::UseCamera:
        break;
    }
    // These hints are told by their picture alone.
    return {};
}

} // namespace obrin
