// The temple: lanterns, a windmill and a post that blink their codes, a gate, a daruma and a pond.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/PondAndGate.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double postLitFlag = 7;
constexpr double lanternsLitFlag = 16;
constexpr double windmillTurningFlag = 20;
constexpr double handleFittedFlag = 23;

constexpr int windmillBack = 35;
constexpr int boxPlateItem = 5;

Steps glow(Node* light, double fade, double hold)
{
    return fadeIn(light, fade, Ease::inOut(1.5)).wait(hold).fadeOut(light, fade, Ease::inOut(1.5));
}

// One lantern a second, in the order of a code.
void lightLanterns(Cue& cue)
{
    if (!flag(lanternsLitFlag))
        return;
    ActionList glows;
    int second = 1;
    for (int lantern : {2, 1, 0, 3, 6, 7, 8, 5, 4})
        glows.push_back(wait(second++).then(glow(cue.reused("sup_%d_%d.png", lantern), 0.5, 0.3)));
    cue.together(glows).loop();
}

void blinkPost(Cue& cue)
{
    if (!flag(postLitFlag))
        return;
    Prop light = cue.reused("sup_%d_light.png");
    cue.wait(0.5);
    for (int blinks : {1, 3, 2, 3, 1})
        cue.repeat(blinks, glow(light, 0.2, 0.2).wait(0.3)).wait(1.0);
    cue.wait(1.0).loop();
}

// The quarter turns are a code. From close by the post is in view too.
void turnWindmill(Cue& cue)
{
    const bool isClose = cue.back() == windmillBack;
    Prop sails = cue.clip("sup_%d_clip.png").anchored("sup_%d_windmill.png", {0.5, 0.5}, Start::Shown);
    sails.placeAt(isClose ? Vec2{0.5, 0.682} : Vec2{0.965, 0.655});

    if (flag(windmillTurningFlag)) {
        Steps turns = wait(1.0);
        for (double degrees : {-90, -90, 90, 90, -90, 90, 90, -90})
            turns.rotateBy(sails, 2.0, degrees, Ease::inOut(1.5)).wait(0.5);
        cue.run(turns.wait(1.0).loop());
    }
    if (isClose)
        blinkPost(cue);
}

void blinkHandleArrows(Cue& cue)
{
    if (cue.isLive() && flag(handleFittedFlag))
        cue.repeat(2, glow(cue.hidden("sup_11_arrows.png"), 1.0, 0));
}

void showShips(Cue& cue)
{
    if (temporaryFlag("order_sup_56_0") == 1)
        cue.shown("sup_55_ship_0.png");
    if (temporaryFlag("order_sup_56_1") == 1 || flag(windmillTurningFlag))
        cue.shown("sup_55_ship_1.png");
}

void fillBucket(Cue& cue)
{
    Prop bucket = cue.hidden("sup_9_bucket.png");
    cue.put(bucket, 0.7, 0.5, "bubble.mp3").fadeOut(bucket, 0.5).wait(0.3);
}

// The water floats a plate up within reach.
void emptyBucket(Cue& cue)
{
    Prop water = cue.hidden("sup_48_water.png");
    Prop plate = cue.hidden("sup_48_plate.png");
    Prop bucket = cue.hidden("sup_48_bucket.png");
    cue.put(bucket, 0.7, 0.5, "jobojobo.mp3")
        .together({fadeOut(bucket, 0.5), fadeIn(water, 0.7), fadeIn(plate, 0.7)})
        .wait(0.7)
        .fadeOut(plate, 0.5);
}

void unscrewPlate(Cue& cue)
{
    Prop driver = cue.hidden("sup_16_driver.png");
    cue.put(driver, 0.5, 0.5)
        .together({
            fadeOut(cue.child("sup_16_screw.png"), 0.3),
            stock::jumpAction(0.01 * cue.height(), 0.1, driver, 1.0),
            sound("kacha_2.mp3"),
        })
        .wait(0.3)
        .fadeOut(driver, 0.3)
        .fadeOut(cue.child("sup_16_plate.png"), 0.5);
}

void slashOpen(Cue& cue)
{
    Prop cut = cue.hidden("back_17_1.png");
    Prop knife = cue.hidden("sup_17_knife.png").placeAt(0.8, 0.65);
    cue.put(knife, 0.5, 0.5)
        .together({moveBy(knife, 1.0, cue.at(0, 0.1)), rotateBy(knife, 0.5, 15, Ease::out(1.5))})
        .together({
            moveBy(knife, 0.3, cue.at(-0.2, -0.6), Ease::in(1.5)),
            sound("sword.mp3"),
            rotateBy(knife, 0.2, -180, Ease::in(1.5)),
        })
        .fadeIn(cut, 0.3)
        .fadeOut(knife, 0.5)
        .wait(0.3);
    cue.chime();
}

// One of the plates opens a box.
void placePlate(Cue& cue)
{
    const bool opensBox = DataManager::getInstance()->getSelectedItemID() == boxPlateItem;
    cue.put(cue.hidden("sup_%d_plate_%d.png", opensBox ? 0 : 1), 0.5, 0.5, "koto.mp3");
    if (opensBox)
        cue.sound("box.mp3").fadeIn(cue.overlay(cue.back() == 63 ? 65 : 32), 0.5);
}

void sendPlateToPond(Cue& cue)
{
    Prop plate = cue.hidden("sup_%d_plate_1.png");
    Prop pond = cue.overlay(26);
    pond.shown("sup_26_plate_1.png");
    cue.put(plate, 0.5, 0.5, "koto.mp3").put(pond, 0.7, 0.5).sound(mysterySound);
}

void unlockButtonBox(Cue& cue)
{
    cue.then(stock::keyAction(cue, cue.back()));
    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_button.png");
    cue.sound("box_1.mp3").put(opened, 0.7, 0.7);
    cue.chime();
}

void pokePaperDown(Cue& cue)
{
    Prop poked = cue.hidden("back_49_1.png");
    Prop stick = cue.hidden("sup_49_stick.png");
    cue.put(stick, 0.5, 0.5)
        .together({
            stock::jumpAction(0.02 * cue.height(), 0.2, stick, 1.3),
            wait(0.2).sound("paper-take1.mp3"),
            fadeIn(poked, 1.0),
        })
        .fadeOut(stick, 0.5)
        .sound(mysterySound);
}

void runWater(Cue& cue)
{
    Prop dry = cue.hidden("back_9.png").dressWithoutGadgets(9);
    Prop running = cue.hidden("back_9_1.png");
    cue.fadeIn(dry, 0.5).wait(0.5).sound("jaa.mp3").fadeIn(running, 0.7).wait(0.3).sound(mysterySound);
}

const KeyTable backKeys{
    exact("lantern", lightLanterns),    exact("windmill", turnWindmill), exact("post", blinkPost),
    exact("handle", blinkHandleArrows), exact("back_55", showShips),
};

const KeyTable touchKeys{
    use("bucket", fillBucket),
    use("bucket_1", emptyBucket),
    use("driver", unscrewPlate),
    use("knife", slashOpen),
    use("plate", placePlate),
    use("plate_1", sendPlateToPond),
    use("key", unlockButtonBox),
    use("stick", pokePaperDown),
    use("eye", putPicture("sup_37_button.png", 0.5, 0.5, "kacha.mp3")),
    use("brush", withMystery(brushHintClean)),
    use("knob", fitKnob),
    use("pen", shadeHintWithPencil),
    use("hand", grabUrchin),
    use("urchin", burstBalloon),
    use("paper", soakPaper),
    use("handle", putPicture("sup_11_handle.png", 0.5, 0.5, "goro.mp3")),
    exact("water", runWater),
    prefix("get_plate", takePlate),
    exact("openGate", openGate),
    exact("upHanging", raiseHanging),
    exact("getKey", takeHangingKey),
    exact("daruma", toppleDaruma),
    exact("clear", leaveBySlowDoor("gogogo.mp3")),
    prefix("clear", leaveThroughBack()),
};

struct TempleActionManager final : RoomScript {
    TempleActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
    }
};

const StageRegistration<TempleActionManager> registration{"temple"};

} // namespace
} // namespace obrin::rooms
