/*
 * Runs a visit to the stamp card as a chain of steps on a dimming layer. After the dimming a
 * dialog shows the card with the stamps held so far, the new ones land one by one, and then the
 * counts are saved. A watched video goes through the same chain again with one stamp, in a new
 * dialog. nowStampCount_ ties the steps together: it keeps the number from before the landing
 * until the save moves it on, so drawing and planning must come before saving.
 */
#include "Classes/Scenes/StampLayer.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Core/AchievementDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/ContentsAlert.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/RewardMovieManager.h"
#include "Classes/Widgets/FontPaths.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Events.h"
#include "Engine/Text/Label.h"

#include <utility>

namespace obrin {

using namespace screens;

namespace {

// In fractions of the card.
constexpr std::array stampXs{0.134, 0.317, 0.5, 0.683, 0.866};
constexpr double stampY = 0.46;
constexpr double stampWidthRate = 0.14;

constexpr int placesPerCard = static_cast<int>(stampXs.size());
// Places count from zero, so this is the last of the five.
constexpr int bonusPlace = 4;
constexpr int bonusCoins = 5;

constexpr int dimOpacity = 100;
/// After this many tries, a full device is the likelier reason why no video loads.
constexpr int triesBeforeStorageAdvice = 5;

std::string coinName(int place)
{
    return formatText("coin_%d", place);
}

// Positions and widths are fractions of the card, so the picture follows the card's size. The
// remainder keeps the index inside stampXs.
Sprite* addAtPlace(Node* card, std::string_view frameName, int place)
{
    Sprite* picture = createPicture(frameName);
    scaleToWidth(picture, stampWidthRate * card->width());
    picture->setPosition(card->size().at(stampXs[place % placesPerCard], stampY));
    card->addChild(picture);
    return picture;
}

// Accepts null, because landStamp passes on whatever its search by name returns.
void fadeAway(Node* node, double seconds)
{
    if (node)
        node->run(act::sequence({act::fadeOut(seconds), act::removeSelf()}));
}

} // namespace

StampLayer* StampLayer::create(int count, StampType type, Achievement achievement, OnClose onClose, OnStamped onStamped)
{
    return makeAndInit<StampLayer>(count, type, achievement, std::move(onClose), std::move(onStamped));
}

StampLayer* StampLayer::create(int count, StampType type, OnClose onClose, OnStamped onStamped)
{
    return create(count, type, Achievement::None, std::move(onClose), std::move(onStamped));
}

StampLayer* StampLayer::create(int count, OnClose onClose)
{
    return create(count, StampType::FiveInARow, std::move(onClose), {});
}

StampLayer* StampLayer::create(OnClose onClose)
{
    return create(0, std::move(onClose));
}

bool StampLayer::init(int count, StampType type, Achievement achievement, OnClose onClose, OnStamped onStamped)
{
    setStampType(type);
    achievement_ = achievement;
    onClose_ = std::move(onClose);
    onStamped_ = std::move(onStamped);
    // Brings the stored number into 0 to 4: -1 becomes 0, and 7 becomes 2.
    nowStampCount_ = std::max(user()->getNowStampCount(), 0) % placesPerCard;

    Events::getInstance()->listenToTouches(this, {.began = [](const Touch&) { return true; }, .swallows = true});
    Events::getInstance()->listenToWheel(this, [](Vec2, double) { return true; });
    // The count is captured by value, since init has returned long before the dialog opens.
    run(act::sequence({act::fadeTo(0.15, dimOpacity), act::call([this, count] { showAlert(count, false); })}));
    return true;
}

// The card

void StampLayer::showAlert(int count, bool byMovie)
{
    // The stored number still includes the video just watched, because saveStampCounts lowers it
    // only after the landing. With 2 left, the first video's dialog therefore shows 1 and offers
    // another; the second shows 0 and offers only to close.
    int restToday = user()->getRestStampCount();
    // With 2 stamps held and none coming, 3 remain. With 4 held and 1 coming the result is 0,
    // which becomes 5 below because a new card begins.
    int restCoin = bonusCoins - nowStampCount_ - count;
    logInfo("rest_today:%d rest_getcoin:%d byMovie?%d", restToday, restCoin, byMovie);
    // The message tells how things will stand once the stamp has landed.
    if (byMovie)
        --restToday;
    if (restCoin == 0)
        restCoin = bonusCoins;

    const Handle<StampLayer> self = this;
    // Decided once, so that the button's text and its action agree.
    const bool offersVideo = restToday >= 1;
    Sprite* card = createStampCard();
    CustomAlert* alert = ContentsAlert::create(card, " ", formatText(appText("stamp_message"), restToday, restCoin),
                                               {offersVideo ? appText("getStamp") : "Close"}, [=](CustomAlert*) {
                                                   offersVideo ? self->checkConditionOfReward() : self->close();
                                               });
    alert->displayCloseButton([self] { self->close(); });
    // Another video must not start while stamps land, as its card would be drawn from a count not
    // yet saved. The callback given to pushStamp enables the button again.
    alert->setDisableButton(count > 0);
    // Without its picture the alert leaves the card out, and the stamps still land on it.
    alert->showAlert([=, card = Handle(card)](CustomAlert* shown) {
        if (count > 0)
            self->pushStamp(card, count, byMovie, [shown = Handle(shown)] { shown->setDisableButton(false); });
    });
}

// Draws the card as it is before the new stamps, which pushStamp adds later. With 2 held, places 0
// and 1 are stamped and the coin waits at place 4.
Sprite* StampLayer::createStampCard() const
{
    Sprite* card = createPicture("stampcard_login.png");
    card->setCascadeOpacity(true);
    for (int place = 0; place < nowStampCount_; ++place)
        addStamp(card, place);
    addBonusSprite(card, nowStampCount_, false);
    return card;
}

Sprite* StampLayer::addStamp(Node* card, int place)
{
    return addAtPlace(card, "stamp.png", place);
}

void StampLayer::addBonusSprite(Node* card, int filled, bool fadeIn)
{
    // A card without width would scale the coin to zero, and the outline below divides by that
    // scale.
    if (bonusPlace < filled || card->width() <= 0)
        return;
    Sprite* coin = addAtPlace(card, "coin_image.png", bonusPlace);
    coin->setName(coinName(bonusPlace));
    coin->setCascadeOpacity(true);

    Label* amount = Label::create(formatText("×%d", bonusCoins), fontPaths::display, 0.55 * coin->width());
    amount->setBold(true);
    // The label is scaled along with the coin, so dividing keeps the outline 4 wide on the card:
    // at scale 0.5 it is set to 8.
    amount->setOutline(colors::black, 4 / coin->scale());
    amount->setPosition(coin->size().at(0.5, 0.1));
    coin->addChild(amount);

    if (fadeIn) {
        coin->setOpacity(0);
        coin->run(act::fadeIn(0.2));
    }
}

// Adding stamps

void StampLayer::pushStamp(Node* card, int count, bool byMovie, const std::function<void()>& done)
{
    ActionList steps;
    int coins = 0;
    for (int stamp = 0; stamp < count; ++stamp) {
        const int place = (nowStampCount_ + stamp) % placesPerCard;
        steps.push_back(landStamp(card, place));
        if (place == bonusPlace)
            coins += bonusCoins;
        if (place == placesPerCard - 1)
            steps.push_back(renewCard(card));
    }

    if (coins > 0)
        steps.push_back(act::wait(0.3));
    // The capture copies `done`, although it is a reference parameter, because this step runs
    // after pushStamp has returned. With coins, `done` is left to the notice's closing; without,
    // it follows the save directly.
    steps.push_back(act::call([=, this] {
        if (coins > 0) {
            Common::playSE("coin07.mp3");
            NativeBridge::vibration3D();
            showCoinsEarned(coins, done);
        }
        saveStampCounts(coins, count, byMovie);
        if (coins == 0)
            done();
    }));
    run(act::sequence(std::move(steps)));
}

// The stamp runs its own animation, so the sequence waits equally long before the landing sound.
// It shrinks from twice its fitted scale, which is why the scale is read before it is changed.
Action StampLayer::landStamp(Node* card, int place)
{
    constexpr double seconds = 0.3;
    const auto press = [card = Handle(card), place] {
        Sprite* stamp = addStamp(card, place);
        const double scale = stamp->scale();
        stamp->setOpacity(0);
        stamp->setScale(2 * scale);
        stamp->run(act::group({act::fadeIn(seconds), act::easeIn(act::scaleTo(seconds, scale), 2)}));
        if (place == bonusPlace) {
            Common::playSE("pop.mp3");
            fadeAway(card->childNamed(coinName(place)), seconds);
        }
    };
    return act::sequence({act::call(press), act::wait(seconds), act::call([] { Common::playSE("itemget.mp3"); })});
}

Action StampLayer::renewCard(Node* card)
{
    constexpr double seconds = 0.2;
    const auto wipe = [card = Handle(card)] {
        // Each child removes itself only when its fade ends, so the list does not change during
        // this loop.
        for (Node* child : card->children())
            fadeAway(child, seconds);
    };
    return act::sequence({
        act::wait(0.3),
        act::call(wipe),
        act::wait(seconds),
        act::call([card = Handle(card)] { addBonusSprite(card, 0, true); }),
    });
}

// Stores everything before save(), and calls onStamped_ last so that the listener finds the new
// counts. Holding 3 and adding 2 leaves 0.
void StampLayer::saveStampCounts(int coins, int stamps, bool byMovie)
{
    NativeBridge::vibration3D();
    if (coins > 0)
        user()->addCoin(coins, 0, false, "", LogType::StampMax);
    nowStampCount_ = (nowStampCount_ + stamps) % placesPerCard;
    user()->setNowStampCount(nowStampCount_);
    user()->addTotalStamp(stamps);

    if (byMovie) {
        user()->decreaseRestCount();
        user()->addTotalStampByMovie(stamps);
        DataManager::dispatchCollectionBadgeNotification(NotificationCollectionBadge::StampCardChanged);
        // Sent after the decrease, so the number includes this video: with 1 of 2 left it is 1.
        AnalyticsManager::getInstance()->sendAnalytics(AnalyticsKeyType::GetStamp,
                                                       formatText("%d", getMaxCount() - user()->getRestStampCount()));
    }
    // The exchange clears the achievement, so a later stamp from a video does not claim it again.
    if (achievement_ != Achievement::None)
        AchievementDataManager::getInstance()->achieve(std::exchange(achievement_, Achievement::None));

    user()->save();
    if (onStamped_)
        onStamped_(byMovie);
}

// The video

void StampLayer::checkConditionOfReward()
{
    RewardMovieManager* videos = RewardMovieManager::sharedManager();
    if (!videos->isPrepared()) {
        showNoVideoAlert();
        return;
    }
    noVideoCount_ = 0;
    // The handle keeps the layer for as long as the player holds the callback, which uses `this`.
    videos->play([this, keepAlive = Handle(this)](bool rewarded) {
        if (rewarded) {
            showAlert(1, true);
            return;
        }
        showNotice(this, "information", appText("reward_error"), {"Close", [this] { close(); }});
    });
}

void StampLayer::showNoVideoAlert()
{
    // The count is compared before it rises, so the first five failures in a row give the plain
    // message and the sixth the advice on storage.
    const std::string message =
        noVideoCount_++ < triesBeforeStorageAdvice ? appText("no_video") : appText("no_video_storage");
    CustomAlert* alert = showNotice(this, "information", message, {"Reload", [this] { checkConditionOfReward(); }});
    alert->displayCloseButton([this] { close(); });
}

void StampLayer::close()
{
    const auto report = [this] {
        if (onClose_)
            onClose_();
    };
    // The report comes before the removal, so onClose_ runs while the layer is still in place.
    run(act::sequence({act::fadeOut(0.3), act::call(report), act::removeSelf()}));
}

} // namespace obrin
