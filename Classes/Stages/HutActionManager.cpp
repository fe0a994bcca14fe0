// The hut, where three small titles teach the game: fingers lead the way, and dialogs explain.

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Utils/ContentsAlert.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Director.h"

namespace obrin::rooms {
namespace {

// Leads the player by putting a finger on the spot to touch next, and explains the rest in
// dialogs. The tutorial actions of the backs work out that spot from the flags whenever they run,
// so they store no progress of their own. The titles hut_0 and hut_2 can open with a dialog, and
// in hut_1 choosing an item moves the finger as well. The touch handlers play the candles, the
// plates and the door, and leaving by the door ends the title.
constexpr double firstStepFlag = 1;
constexpr double secondStepFlag = 2;
// Indexed by plate number, so flag 5 belongs to plate 0 and flag 6 to plate 1.
constexpr double plateFlags[]{5, 6};
constexpr double lastFlag = 10;

constexpr int roomBack = 1;
constexpr int doorBack = 3;
constexpr int lockBack = 4;
constexpr int candleBack = 6;

constexpr int welcomeZOrder = 999;

// Fingers

void pointAt(Node* node, Vec2 spot)
{
    SupplementsManager::addFinger(node, spot, true);
}

void removeFinger(const Prop& view)
{
    view.childNamed(std::string(SupplementsManager::fingerName)).removeNow();
}

/// A height in the window, as a fraction of the view that is centred in it.
double heightOnView(const Node& view, double y)
{
    // The bounding box includes the scale, so the window height is first measured from the view's
    // lower edge and then divided by scale and height. In a window 800 high, a view 200 high at
    // scale 2 covers 200 to 600: a y of 400 gives 0.5, and a y of 100 gives -0.25. Results outside
    // 0 to 1 are normal, as the bars can lie beyond the view.
    return (y + view.boundingBox().size.height / 2 - windowSize.height / 2) / view.scale() / view.height();
}

void createFinagerAtArrow(Node* view)
{
    pointAt(view, {0.5, heightOnView(*view, DataManager::sharedManager()->getUnderBarRect().top())});
}

void pointAtFirstItem(Node* view)
{
    const DataManager* data = DataManager::sharedManager();
    // In a row that starts with a space, two spaces and one and a half widths reach the middle of
    // the second box. With a space of 10 and a width of 60 that is 110, halfway between 80 and
    // 140.
    const double x = 2 * data->getItemBoxSpace() + 1.5 * data->getItemBoxWidth();
    pointAt(view, {x / view->scale() / view->width(), heightOnView(*view, data->getTopBarRect().bottom())});
}

void pointAtDoor(Node* view, Vec2 spot)
{
    // The finger is left out once the temporary flag has any value other than 0.
    if (temporaryFlag("door") == 0)
        pointAt(view, spot);
}

void showTheWayOut(Cue& cue)
{
    pointAt(cue, {0.33, 0.47});
}

void leadThroughRoom(Cue& cue)
{
    // The first step still open decides where the finger goes, so the tests must stay in the order
    // of the steps.
    if (!flag(firstStepFlag))
        pointAt(cue, {0.8, 0.43});
    else if (!flag(secondStepFlag))
        pointAt(cue, {0.125, 0.43});
    else
        pointAtDoor(cue, {0.35, 0.48});
}

void leadThroughFirstStep(Cue& cue)
{
    if (!flag(firstStepFlag))
        pointAt(cue, {0.475, 0.4});
    else if (!flag(secondStepFlag))
        createFinagerAtArrow(cue);
}

void leadThroughSecondStep(Cue& cue)
{
    if (!flag(secondStepFlag))
        pointAt(cue, {0.5, 0.625});
}

// First to the item, and once it is in hand to where it is used.
void leadThroughItemUse(Cue& cue)
{
    if (flag(secondStepFlag)) {
        if (cue.isLive())
            createFinagerAtArrow(cue);
        return;
    }
    // This action runs again on the same view when the selected item changes, so the old finger
    // has to go before a new one is added.
    removeFinger(cue);
    if (DataManager::sharedManager()->getSelectedItemID() != 0)
        pointAt(cue, {0.25, 0.6});
    else
        pointAtFirstItem(cue);
}

void leadThroughDoor(Cue& cue)
{
    if (!flag(secondStepFlag))
        createFinagerAtArrow(cue);
    else
        pointAtDoor(cue, {0.5, 0.55});
}

// Dialogs

Node* cascading(Node* picture)
{
    // Null is passed through, so a create call can be wrapped directly. With cascading opacity,
    // children such as a finger fade together with the picture.
    if (picture)
        picture->setCascadeOpacity(true);
    return picture;
}

/// A dialog that shows the middle half of a back.
ContentsAlert* explainWithBack(Node* picture, const char* messageKey, CustomAlert::Callback closed = {})
{
    // Full width and half the height: a picture of 300 by 400 is clipped to 300 by 200. Without a
    // picture the size stays zero and the pointer is not touched.
    const Size middle = picture ? Size{picture->width(), picture->height() / 2} : Size{};
    return ContentsAlert::create(picture, "", ObrinCommon::getSystemMessage(messageKey), {"OK"},
                                 ContentsLayout{.clipSize = middle}, std::move(closed));
}

void welcome(ContentsAlert* dialog, Node* view)
{
    // The dialog is added beside the view, to the same parent, and its order of 999 puts it above
    // siblings with a lower one.
    dialog->setZOrder(welcomeZOrder);
    dialog->showAlert(view->parent());
}

void explainCandles()
{
    Node* candles = cascading(EscapeStageSprite::createWithSpriteFileName("back_6.png"));
    SupplementsManager::getInstance()->addSupplementToMain(candles, candleBack, true);
    // Runs only when the dialog is closed. It captures nothing, so it does not depend on the view
    // that opened the dialog.
    const auto goToLock = [](CustomAlert*) {
        DataManager::sharedManager()->setNowBack(lockBack, ReplaceType::InPlace, true);
    };
    explainWithBack(candles, "firstAlertMessage_1", goToLock)->showAlert(Director::getInstance()->runningScene());
}

// At the first sight of the lock, the player is reminded of its clue.
void recallCandles(Cue& cue)
{
    if (!cue.isLive() || temporaryFlag("tutorial_5") != 0)
        return;
    // Set at once and not in the queued call, so that the action does nothing if it runs again
    // during the wait or after the dialog.
    setTemporaryFlag("tutorial_5", 1);
    Node* view = cue;
    Node* cover = SupplementsManager::createDisableLayer();
    view->addChild(cover);
    // The cover lies on the view through the half second of waiting. The dialog is opened first
    // and the cover removed after it, so there is no gap between the two.
    cue.wait(0.5).call([cover = cue.prop(cover)] {
        explainCandles();
        cover.removeNow();
    });
}

// The room's puzzles

constexpr double flameHeight = 0.62;

void lightCandle(const Prop& view, const Prop& match, int candle)
{
    // burnDown finds the flame again by this name, so the two patterns must agree.
    Prop flame = Prop(addBackParticles(view, candleBack, candle), candleBack).named({"fire_%d", candle});
    flame.placeY(flameHeight);
    if (candle != 0)
        return;
    // At candle 0 the match catches fire too, at the spot of the candle's flame. Its name, fire,
    // is the one lightCandles uses to put it out.
    if (ParticleSystem* own = addBackParticles(match, candleBack, candle, view)) {
        adjustParticles(own, view, {.placing = ParticlePlacing::Free, .name = "fire"});
        own->setPosition(flame.position());
    }
}

Steps burnDown(const Prop& view, int candle)
{
    Prop stump = view.hidden("sup_6_candle_%d_1.png", candle);
    const auto lowerFlame = [view, candle] {
        // The short duration lets the old flame run out instead of vanishing at once. The new
        // flame gets a different name, fire_1 with the number, which keeps the two apart.
        for (ParticleSystem* flame : particlesBelow(view, view.name({"fire_%d", candle})))
            flame->settings().duration = 0.5;
        Prop(addBackParticles(view, candleBack, candle), candleBack).named({"fire_1_%d", candle});
    };
    return together({change(0.7, 0.3, view.child("sup_6_candle_%d_0.png", candle), stump), call(lowerFlame)});
}

// The match walks along six candles, and three of them burn down.
void lightCandles(Cue& cue)
{
    playNow("pa.mp3");
    removeFinger(cue);
    Prop match = cue.hidden("sup_6_match.png");

    cue.fadeIn(match, 0.5);
    // Each stride is added to the last position, so the stops lie at 0, 0.15, 0.30, 0.61, 0.765
    // and 0.92 of the width from the start. The first stride is zero, and there the match makes a
    // small jump instead.
    for (int candle = 0; double stride : {0.0, 0.15, 0.15, 0.31, 0.155, 0.155}) {
        cue.moveBy(match, 0.5, cue.at(stride, 0), Ease::inOut(1.2));
        if (candle == 0)
            cue.then(stock::jumpAction(0.01 * cue.height(), 0.1, match, 1.2, 2));
        // The lambda copies the candle number. The loop has long finished counting when the queued
        // calls run, and each of them still needs its own value.
        cue.sound("huo.mp3").wait(0.1).call([view = cue.node(), match, candle] { lightCandle(view, match, candle); });
        cue.wait(0.1);
        ++candle;
    }
    const auto blowOut = [match] { stopEmitter(match, "fire"); };
    // Fading the match is not enough to end its fire, so the emitter is stopped in the same step.
    cue.together({fadeOut(match, 0.5), moveBy(match, 0.5, cue.at(0, 0.05)), call(blowOut)}).wait(1.0);

    ActionList burning;
    // Candles 0, 2 and 3 burn down at the same time, with a single sound for all of them, while 1,
    // 4 and 5 stay tall.
    for (int candle : {0, 2, 3})
        burning.push_back(burnDown(cue, candle));
    burning.push_back(sound("pop.mp3"));
    cue.together(burning).wait(1.0);
}

// With both plates in place, the view turns to the door.
void putPlate(Cue& cue)
{
    const int plate = cue.digit();
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_4_plate_%d.png", plate), 0.5, 0.3, "koto.mp3");
    // Each plate checks the flag of the other, so they can be fitted in either order. The change
    // of back is queued and follows the placing.
    if ((plate == 0 && flag(plateFlags[1])) || (plate == 1 && flag(plateFlags[0])))
        cue.call([] { WarpManager::getInstance()->pushWarp(doorBack, ReplaceType::Default); });
}

void leave(Cue& cue)
{
    joltDoorOpen(cue, cue.hidden("sup_%d_open.png"), "gacha.mp3", 0.5);
    cue.endTitle();
}

void leaveThroughBareBack(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", cue.digit());
    cue.put(view, 0.5, 0.5);
    // The door belongs to the back just faded in, so it is looked up on that view and given the
    // same number.
    joltDoorOpen(cue, view.hidden("sup_%d_open.png", cue.digit()), "gacha.mp3", 0.5);
    cue.endTitle();
}

// The class below starts tutorial_0_0 and tutorial_3 by name, so a new name has to be changed
// there too.
const KeyTable backKeys{
    exact("tutorial_0_0", showTheWayOut),      exact("tutorial_0", leadThroughRoom),
    exact("tutorial_1", leadThroughFirstStep), exact("tutorial_2", leadThroughSecondStep),
    exact("tutorial_3", leadThroughItemUse),   exact("tutorial_4", leadThroughDoor),
    exact("tutorial_5", recallCandles),
};

const KeyTable touchKeys{
    exact("match", lightCandles),
    prefix("plate", putPlate),
    exact("clear", leave),
    prefix("clear", leaveThroughBareBack),
};

struct HutActionManager final : RoomScript {
    HutActionManager()
    {
        touchLog = TouchLog::None;
        otherArrows = Arrows::AtOnce;
        tables.back = backKeys;
        tables.touch = touchKeys;
    }

    void changeSelectedItemAction(Node* view) override
    {
        // Choosing or dropping an item does not change the back, so the action is started by hand
        // to move the finger between the item and the place where it is used.
        if (DataManager::sharedManager()->getNowBack() == candleBack && playTitle() == "hut_1")
            backAction("tutorial_3", candleBack, view, ShowType::Live);
    }

    void onEnterTransitionDidFinishAction(Node* view) override
    {
        // The hints of hut_2 are explained only while no flag in the range from 0 to 10 is set, so
        // a game already under way opens without them.
        if (playTitle() == "hut_0")
            explainTheGoal(view);
        else if (playTitle() == "hut_2" && DataManager::sharedManager()->getEnableFlagCount(0, lastFlag) == 0)
            explainHints(view);
    }

private:
    static std::string playTitle() { return EscapeDataManager::getInstance()->getPlayTitleName(); }

    void explainTheGoal(Node* view)
    {
        Node* room = cascading(EscapeStageSprite::createWithSpriteFileName("back_1.png"));
        // The action runs on the picture inside the dialog and not on the real back, so the finger
        // appears within the dialog. If the picture could not be made, the message is still shown,
        // without it.
        if (room)
            backAction("tutorial_0_0", roomBack, room, ShowType::Live);
        welcome(explainWithBack(room, "firstAlertMessage"), view);
    }

    static void explainHints(Node* view)
    {
        Node* picture = cascading(Sprite::createWithFrameName("hint_complain.png"));
        pointAt(picture, {0.12, 0.825});
        // Unlike explainWithBack, this passes no clip size along with the picture.
        welcome(ContentsAlert::create(picture, "", ObrinCommon::getSystemMessage("firstAlertMessage_2"), {"OK"}), view);
    }
};

const StageRegistration<HutActionManager> registration{"hut"};

} // namespace
} // namespace obrin::rooms
