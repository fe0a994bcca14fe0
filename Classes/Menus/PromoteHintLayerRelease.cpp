/*
 * Answers a tap on a row of the hint list. A released hint opens its dialog with text and, unless
 * it is a commentary, a picture; one still locked is offered for a video or, if the player has
 * enough coins, for coins as well. Both ways of paying meet in recordReleasedHint, which stores
 * the progress before it rebuilds the list from it. From a picture dialog the player may also jump
 * to the back that the hint is about, which closes the layer.
 */
#include "Classes/Menus/PromoteHintLayer.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/AudioManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Utils/ContentsAlert.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/RewardMovieManager.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {
namespace {

// Position of the jump title in what getAlertButtons returns; the two have to change together.
constexpr int jumpButton = 0;

// An answer or a commentary has no stock line and gets an empty string.
std::string stockTextFor(HintType type)
{
    switch (type) {
    case HintType::Plain:
        return appText("hintTextForMystery");
    case HintType::Location:
        return appText("hintTextForLocation");
    case HintType::GetItem:
        return appText("hintTextForGetItem");
    case HintType::UseItem:
        return appText("hintTextForUseItem");
    case HintType::UseCamera:
        return appText("hintTextForUseCamera");
    case HintType::Answer:
    case HintType::Commentary:
        break;
    }
    return {};
}

/// Shows a notice on the running scene, above the list.
void tell(const Node& list, std::string_view title, std::string_view message)
{
    showNotice(nullptr, title, message, {"OK"})->setZOrder(list.zOrder());
}

} // namespace

void PromoteHintLayer::pushCell(int index)
{
    if (isReleasedHint(index)) {
        showDetailAlert(index);
        return;
    }

    // The choices run after this method has returned, so they hold the layer through a handle.
    const Handle<PromoteHintLayer> list = this;
    // Asked once, so that the question and the buttons agree: without enough coins there is just
    // the video button, and the question speaks of the video alone.
    const bool canPay = UserDataManager::getInstance()->isEnoughCoin(hintPrice_);
    std::vector<Choice> ways{{appText("view_video_button"), [list, index] { list->releaseWithVideo(index); }}};
    if (canPay)
        ways.push_back({appText("usingCoin"), [list, index] { list->releaseWithCoins(index); }});

    const std::string question = appText(canPay ? "hintConfirmTextCoinOrVideo" : "confirmPromoteHintWithVideo");
    CustomAlert* confirmation =
        showChoices(nullptr, getDisplayNameInList(index), formatText(question, hintPrice_), std::move(ways));
    confirmation->displayCloseButton();
    // With a null parent the dialog lies on the running scene, beside the list and not inside it,
    // so it needs the list's own order to avoid ending up beneath it.
    confirmation->setZOrder(zOrder());
}

void PromoteHintLayer::releaseWithVideo(int index)
{
    RewardMovieManager* videos = RewardMovieManager::sharedManager();
    if (!videos->isPrepared()) {
        tell(*this, appText("error"), appText("no_video") + (Common::isAndroid() ? appText("no_video_android") : ""));
        return;
    }
    // A video that was broken off releases nothing and ends in an error notice. The handle keeps
    // the layer alive while the video plays.
    videos->play([list = Handle(this), index](bool watched) {
        if (watched)
            list->recordReleasedHint(index);
        else
            tell(*list, appText("error"), appText("video_error_not_end"));
    });
}

// Does not check the balance itself: pushCell offers this way only after isEnoughCoin has agreed
// to the same price.
void PromoteHintLayer::releaseWithCoins(int index)
{
    Common::playSE("pikon.mp3");
    NativeBridge::vibration3D();
    logInfo("use coin");

    UserDataManager* user = UserDataManager::getInstance();
    // The split into free and paid coins is taken before useCoin changes the balance. It is logged
    // as a loss: 30 free and 20 paid coins become -30 and -20.
    const Coins spent = user->getUseCoins(hintPrice_);
    user->addLog(LogType::GetHint, "", -spent.free, -spent.paid, /*save=*/false);
    user->useCoin(hintPrice_);
    recordReleasedHint(index);
    tell(*this, "INFORMATION", formatText(appText("useCoin"), hintPrice_));
}

void PromoteHintLayer::recordReleasedHint(int index)
{
    setDidReleasingHint(true);
    // The first hint mostly just names the place, so the second comes with it.
    const int usualTarget = index == 0 && hintCount() > 1 ? 1 : index;
    // A stated target can widen the release but never leave out the hint that was paid for: 3 on
    // hint 1 releases 0 to 3, while 0 on hint 2 is raised to 2. With none stated, hint 0 of five
    // gives 1, and a lone hint gives 0.
    const Value& statedTarget = hintAt(index)["releaseIndex"];
    const int target = statedTarget.isNull() ? usualTarget : std::max(statedTarget.asInt(), index);
    logInfo("%s index:%d", "recordReleasedHint", target);

    DataManager* data = DataManager::sharedManager();
    // Starts from the first hint, so that no gap is left below the target when the player picks a
    // later row first.
    for (int released = 0; released <= target; ++released)
        data->setReleasedHintIndex(released);
    data->recordPlayData(RecordType::HintUsed);

    // The count is read back only after the new state is stored, and the message, layout and
    // progress bar follow it. The table is thrown away and built anew, not updated in place.
    loadReleasedNum();
    setMessage(createMessage(false), false);
    layoutMainSprite();
    setProgressBarPos();
    collectionView_->removeFromParent();
    createCollection();
}

void PromoteHintLayer::showDetailAlert(int index)
{
    if (isAnswer(hintAt(index)))
        showAnswerAlert(index);
    else
        showHintAlert(index);
}

void PromoteHintLayer::showHintAlert(int index)
{
    const ValueMap& hint = hintAt(index);
    // A commentary is text alone, so no picture is built for it.
    if (DataManager::getHintType(hint) == HintType::Commentary)
        showNotice(this, getHintTitleName(index), getHintText(hint, hint["id"].asInt(), isOnItem(index)), {"OK"});
    else
        showPictureAlert(index, createHintSprite(hint, ShowType::HintDialog), getHintTitleName(index));
}

void PromoteHintLayer::showAnswerAlert(int index)
{
    showPictureAlert(index, createAnswerSprite(index, ShowType::AnswerDialog), "Answer");
}

// The picture may be null when none could be loaded; the clip size then stays empty and the text
// is still shown.
void PromoteHintLayer::showPictureAlert(int index, Node* picture, std::string_view title)
{
    const int id = hintAt(index)["id"].asInt();
    const bool jump = getCanJump(id, isOnItem(index));
    // The button's number is not enough: without a jump, button 0 is CLOSE.
    const auto onTap = [this, jump, id](CustomAlert* alert) {
        if (jump && alert->getSelectedButtonNum() == jumpButton)
            doWarp(id);
    };
    // The picture comes in a square container, and the clip cuts it to a band of its full width
    // and pictureRatio times that in height. For a back, createIconImage places the icons within
    // the same band.
    const ContentsLayout layout{.clipSize = picture ? Size{1, pictureRatio} * picture->width() : Size{}};
    const std::string text = getHintText(hintAt(index), id, isOnItem(index));
    ContentsAlert::create(picture, title, text, getAlertButtons(jump), layout, {}, onTap)->showAlert(this);
}

bool PromoteHintLayer::isAnswer(const ValueMap& hint)
{
    return DataManager::getHintType(hint) == HintType::Answer;
}

// A hint's own text counts if it is a map and its needOtherFlag condition, where there is one, is
// met. The previews ask this too, to decide on the comment icon.
bool PromoteHintLayer::canUseOriginalText(const ValueMap& hint)
{
    const Value& condition = hint["text"]["needOtherFlag"];
    return hint["text"].isMap() &&
           (condition.isNull() || DataManager::sharedManager()->getEnableWithOtherFlagMap(condition.asMap()));
}

// The hint's own text goes first, then the drag instruction for an answer that has a pattern, then
// the stock line. Any other answer without its own text therefore yields an empty string.
std::string PromoteHintLayer::getHintText(const ValueMap& hint, int id, bool onItem)
{
    if (canUseOriginalText(hint))
        return Common::getLocalizeText(hint["text"].asMap());
    if (isAnswer(hint) && !DataManager::sharedManager()->getCustomSupplementsMap("pattern", id, onItem).empty())
        return appText("letsDrag");
    return stockTextFor(DataManager::getHintType(hint));
}

// On an item the id names the item and not a back, so a jump would lead to an unrelated place. An
// id of 0 names no back at all.
bool PromoteHintLayer::getCanJump(int id, bool onItem)
{
    return AnalyticsManager::getInstance()->getHintJumpType() == HintJumpType::Jump && !onItem && id > 0;
}

CustomAlert::ButtonTitles PromoteHintLayer::getAlertButtons(bool jump)
{
    if (jump)
        return {appText("jumpToBack"), "CLOSE"};
    return {"CLOSE"};
}

void PromoteHintLayer::doWarp(int back)
{
    DataManager* data = DataManager::sharedManager();
    // Must come before setNowBack: getBackData is given no id here, and the question concerns the
    // back being left.
    if (data->getBackData()["arrow_center"]["closeSwitches"].asBool())
        SupplementsManager::getInstance()->closeSwitches(/*playSE=*/false);
    AudioManager::getInstance()->stopAllSE();
    data->setNowBack(back, ReplaceType::InPlace);
    closeAnimation(true);
}

} // namespace obrin
