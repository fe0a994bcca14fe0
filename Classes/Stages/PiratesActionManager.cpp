// The pirates' ship: a rudder, two swords, a tap, five lights, and a cannon.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SlashedRope.h"

namespace obrin::rooms {
namespace {

constexpr double firstBoneFlag = 14;
constexpr double lightsOnFlag = 26;
constexpr int codeHintBack = 121;
constexpr int codeAnswerBack = 110;

constexpr int lightOrder[]{4, 3, 0, 1, 2};

void flashLightsInOrder(Cue& cue)
{
    if (!flag(lightsOnFlag))
        return;

    cue.wait(0.7);
    for (int light : lightOrder)
        cue.flash(cue.hidden("sup_%d_light_%d.png", light), 0.7, 0.3, 0.5);
    cue.wait(0.7).loop();
}

// While the rudder goes round, the view steps back to show what it moves.
void turnRudder(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop rudder = cue.hidden("sup_%d_rudder.png");
    Prop moving = cue.hidden("anim_%d.png", back);
    Prop moved = moving.hidden("back_%d_1.png", back);
    moving.dress(back);

    cue.put(rudder, 0.7, 0.7, "gacha_3.mp3")
        .sound("gii.mp3")
        .together({rotateBy(rudder, 3.0, 360, Ease::inOut(1.5)), wait(2.0).put(moving, 1.0, 0.7)})
        .sound("zuzuzu.mp3")
        .put(moved, 0.7, 0.7, "goto.mp3")
        .sound(mysterySound);
}

// The little sword goes in, and the toy springs up and falls back.
void stabWithMiniSword(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop sword = cue.hidden("sup_%d_sword.png");
    Prop view = cue.overlay(back);
    view.shown("sup_%d_sword.png", back);
    Prop toy = view.child("sup_%d_clip.png", back).firstChild();

    cue.put(sword, 0.7, 0.7, "kacha_3.mp3")
        .put(view, 0.7, 0.7, ".mp3")
        .sound("panch.mp3")
        .moveBy(toy, 0.7, cue.at(0, 0.4), Ease::out(1.5))
        .moveBy(toy, 0.5, cue.at(0, -0.35), Ease::in(1.5))
        .sound("gacha_3.mp3")
        .wait(0.5)
        .fadeOut(toy, 0.5)
        .wait(0.5);
}

// The second bone opens the box that holds the book.
void placeBone(Cue& cue)
{
    const bool isSecond = flag(firstBoneFlag);
    cue.put(cue.hidden("back_%d_%d.png", isSecond ? 2 : 1), 0.5, 0.7, "koto.mp3");
    if (!isSecond)
        return;

    const int back = parentBack(cue.back());
    Prop view = cue.overlay(back);
    view.shown("sup_%d_bone_1.png", back);
    Prop opened = view.hidden("sup_%d_0_1.png", back);
    opened.shown("sup_%d_book.png", back);
    cue.put(view, 0.7, 0.7).sound("box.mp3").put(opened, 0.5, 0.7).sound(mysterySound);
}

const Particles tapWater{
    .base = ParticleBase::Water,
    .position = {0.5_w, 0.28_h},
    .positionVariance = {0.015_w, 0},
    .angle = {270, 3},
    .speed = 0.3_w,
    .startSize = 0.03_w,
    .endSize = 0.03_w,
};

void openFaucet(Cue& cue)
{
    Prop straight = cue.hidden("sup_%d_screw_0.png");
    Prop turned = cue.hidden("sup_%d_screw_1.png");
    Prop view = cue.hidden("back_%d.png", parentBack(cue.back())).z(1);
    const Steps twist =
        sound("twist.mp3").change(0.4, 0.2, straight, turned).wait(0.2).change(0.4, 0.2, turned, straight).wait(0.2);

    cue.put(straight, 0.5, 0.7, "kacha_3.mp3")
        .repeat(2, twist)
        .sound("jaa.mp3")
        .emit(cue, tapWater)
        .wait(3.0)
        .put(view, 0.7, 0.7, ".mp3")
        .sound(mysterySound);
}

void unscrewStopper(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 2, cue, false))
        .fadeOut(cue.child("sup_%d_stopper.png"), 0.5)
        .wait(0.5)
        .sound("goto.mp3")
        .put(cue.hidden("anim_%d.png"), 0.7, 0.7);
}

// The sword cuts the rope, and a cannonball comes free.
void cutRope(Cue& cue)
{
    slashRope(cue, "sup_%d_sword.png", {0, -0.5});
    revealBack({.before = 0.5, .sound = "goto.mp3", .contents = "sup_%d_ball.png"})(cue);
    cue.sound(mysterySound);
}

const Particles blastSmoke{
    .base = ParticleBase::Smoke,
    .blend = ParticleBlend::Normal,
    .count = 80,
    .position = {0.5_w, 0.68_h},
    .positionVariance = {0.4_w, 0.05_h},
    .angle = {asLoaded, 360},
    .speed = 0.01_w,
    .startSize = 0.2_w,
    .endSize = 1.3 * 0.2_w,
    .startColor = {0.1, 0.1, 0.1, 0.2},
    .endColor = {0, 0, 0, 0},
};

Steps flyIntoDistance(const Prop& ball, const Prop& sky)
{
    return fadeIn(ball, 0).together({
        on(ball, act::easeOut(act::jumpTo(2.0, sky.at(0.4, 0.65), 0.3 * sky.height(), 1), 1.5)),
        scaleBy(ball, 1.0, 0.2),
        rotateBy(ball, 2.0, 360),
        wait(1.0).fadeOut(ball, 1.0),
    });
}

// The cannon is loaded and fired, and the blast reshapes the cloud. The player is left in the wider view.
void fireCannon(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop loaded = cue.hidden("sup_%d_ball.png");
    Prop shut = cue.hidden("back_%d.png");
    Prop view = cue.hidden("back_%d.png", back);
    Prop aimed = view.hidden("anim_%d.png", back);
    Prop ball = view.hidden("sup_%d_ball.png", back).z(1);
    ball.setPosition({ball.position().x, 0.56 * aimed.height()});
    view.dress(back);
    Prop cloud = view.child("sup_%d_cloud_0.png", back);
    Prop blastedCloud = view.hidden("sup_%d_cloud_1.png", back);

    cue.put(loaded, 0.5, 0.7, "goto.mp3")
        .put(shut, 0.5, 0.7, "gacha_1.mp3")
        .put(view, 1.0, 0.7, ".mp3")
        .put(aimed, 0.7, 0.7, "gatan.mp3")
        .sound("bomb.mp3")
        .then(flyIntoDistance(ball, aimed))
        .sound("bomb1.mp3")
        .emit(view, blastSmoke)
        .fadeOut(cloud, 1.0)
        .put(blastedCloud, 1.5, 0)
        .fadeOut(aimed, 0.7)
        .sound("gatan.mp3")
        .wait(0.5)
        .sound(mysterySound);
    DataManager::getInstance()->setNowBack(back, ReplaceType::InPlace, false);
}

void openLid(Cue& cue)
{
    Prop opened = cue.hidden("sup_%d_0_1.png");
    opened.shown("sup_%d_hint.png");
    cue.wait(0.5).sound("box_1.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

// The view steps back from the bombs, and a door slides open on the screwdriver.
void openBehindBombs(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop view = cue.hidden("back_%d.png", back);
    Prop opened = cue.hidden("sup_%d_0_1.png", back);
    opened.shown("sup_%d_driver.png", back);
    cue.wait(0.5).put(view, 1.0, 0.7).sound("su.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

void unlockBook(Cue& cue)
{
    Prop book = cue.hidden("book.png");
    book.shown("book_anim.png");
    Prop opened = book.hidden("book_anim_1.png");
    cue.put(book, 0.7, 1.0, "kacha_3.mp3").sound("put_book.mp3").put(opened, 0.7, 1.0);
}

// One hint spells out a code; the others follow the lights.
void flashMarksInOrder(Cue& cue)
{
    cue.wait(0.7);
    if (cue.id() == codeHintBack) {
        for (char mark : answerText(codeAnswerBack))
            cue.flash(cue.hidden("sup_%d_hint_%s.png", std::string(1, mark)), 0.5, 1.0, 0.5);
    } else {
        for (int mark : lightOrder)
            cue.flash(cue.hidden("sup_%d_hint_%d.png", mark), 0.5, 1.0, 0.5);
    }
    cue.loop();
}

const KeyTable backKeys{
    exact("light", flashLightsInOrder),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("rudder", turnRudder),
    use("mini", stabWithMiniSword),
    use("bone", placeBone),
    use("faucet", openFaucet),
    use("mouce", withMystery(putPicture("back_%d_1.png", 0.5, 1.0, "koto.mp3"))),
    use("driver", unscrewStopper),
    use("sword", cutRope),
    use("ball", fireCannon),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("open_Lid", openLid),
    exact("bomb", openBehindBombs),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("book", unlockBook),
    exact("driver", putPicture("driver.png", 0.7, 1.0, "kacha_3.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),        exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
    exact("hints", flashMarksInOrder), exact("switches", cycleSwitchStates()), exact("switches_item", cycleCubeFaces),
    exact("bucket", restOnBucket),
};

const KeyTable answerKeys{
    exact("handle", demonstrateWithoutPictures(1.0, 0.5)),
};

struct PiratesActionManager final : RoomScript {
    PiratesActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<PiratesActionManager> registration{"pirates"};

} // namespace
} // namespace obrin::rooms
