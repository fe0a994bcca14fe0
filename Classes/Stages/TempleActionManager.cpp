// The temple: lanterns, a windmill and a post that blink their codes, a gate, a daruma and a pond.

#include "Classes/Core/DataManager.h"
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

void brushHintClean(Cue& cue)
{
    Prop hint = cue.hidden("sup_37_hint.png");
    Prop brush = cue.hidden("sup_37_brush.png");
    cue.put(brush, 0.5, 0.5)
        .wait(0.5)
        .together({
            wait(0.2).fadeIn(hint, 0.2),
            sound("brush.mp3"),
            moveBy(brush, 0.3, cue.at(0.65, 0), Ease::inOut(1.5)).wait(0.2).fadeOut(brush, 0.5),
        })
        .sound(mysterySound);
}

void fitKnob(Cue& cue)
{
    cue.put(cue.hidden("sup_49_knob.png"), 0.5, 0.5, "kacha.mp3").wait(0.5);
}

void shadeHintWithPencil(Cue& cue)
{
    Prop pencil = cue.hidden("sup_19_pencil.png").z(1);
    Prop hint = cue.hidden("sup_19_hint.png");
    Steps stroke;
    for (Vec2 point : zigzag({0.5, 0.45}, {0.067, 0}, {0, 0.075}, 7))
        stroke.moveTo(pencil, 0.2, cue.at(point));
    cue.fadeIn(pencil, 0.4).wait(0.7).together({stroke.fadeOut(pencil, 0.3), wait(2.0).fadeIn(hint, 0.2)});
}

void grabUrchin(Cue& cue)
{
    Prop urchin = cue.child("sup_26_urchin.png");
    cue.put(urchin.hidden("sup_26_hand.png"), 0.5, 0.5, "bubble.mp3").wait(0.5).fadeOut(urchin, 0.5).wait(0.5);
}

// The urchin bursts the balloon, and a coin falls out.
void burstBalloon(Cue& cue)
{
    Prop urchin = cue.hidden("sup_12_urchin.png");
    Prop rope = cue.hidden("sup_12_rope.png");
    Prop coin = cue.hidden("sup_12_coin.png");
    cue.put(urchin, 0.5, 0.5)
        .wait(0.5)
        .moveBy(urchin, 0.1, cue.at(0, 0.02))
        .change(0.2, 0.2, cue.child("sup_12_balloon.png"), rope, "pan.mp3")
        .sound("chalin.mp3")
        .together({fadeIn(coin, 0.3), fadeOut(urchin, 0.3)})
        .wait(0.5)
        .fadeOut(coin, 0.3);
}

void soakPaper(Cue& cue)
{
    Prop paper = cue.hidden("sup_26_paper.png");
    cue.put(paper, 0.5, 0.5, "bubble.mp3").wait(0.5).fadeOut(paper, 0.5).wait(0.5);
}

void runWater(Cue& cue)
{
    Prop dry = cue.hidden("back_9.png").dressWithoutGadgets(9);
    Prop running = cue.hidden("back_9_1.png");
    cue.fadeIn(dry, 0.5).wait(0.5).sound("jaa.mp3").fadeIn(running, 0.7).wait(0.3).sound(mysterySound);
}

void takePlate(Cue& cue)
{
    const int plate = cue.word() == "get_plate" ? 0 : 1;
    cue.sound("kacha.mp3").fadeOut(cue.child("sup_%d_plate_%d.png", plate), 0.5);
}

void openGate(Cue& cue)
{
    Prop closed = cue.hidden("back_45.png");
    Prop open = cue.hidden("back_45_1.png");
    Prop hanging = cue.hidden("sup_45_hanging_0.png");
    cue.together({fadeIn(closed, 0.5), fadeIn(hanging, 0.5)}).wait(0.5).sound("olddoor.mp3").fadeIn(open, 0.5);
}

void raiseHanging(Cue& cue)
{
    Prop lowered = cue.hidden("back_50.png");
    Prop raised = cue.hidden("back_50_1.png");
    raised.shown("sup_50_key.png");
    cue.wait(0.5).fadeIn(lowered, 0.5).wait(0.5).sound("weeen.mp3").fadeIn(raised, 0.5);
}

void takeKey(Cue& cue)
{
    cue.wait(0.5).fadeOut(cue.child("sup_52_key.png"), 0.5).wait(0.3);
}

void toppleDaruma(Cue& cue)
{
    Prop view = cue.overlay(36);
    Prop toppled = cue.hidden("sup_36_daruma_1.png");
    cue.wait(0.3).fadeIn(view, 0.7).wait(0.7);
    cue.together({
        fadeOut(view.child("sup_36_button.png"), 0.5),
        change(0.5, 0.3, view.child("sup_36_daruma_0.png"), toppled, "goto.mp3"),
    });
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
    use("brush", brushHintClean),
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
    exact("getKey", takeKey),
    exact("daruma", toppleDaruma),
    exact("clear", leaveBySlowDoor("gogogo.mp3")),
    prefix("clear", leaveThroughBack()),
};

struct TempleActionManager final : RoomScript {
    TempleActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
    }
};

const StageRegistration<TempleActionManager> registration{"temple"};

} // namespace
} // namespace obrin::rooms
