// The star house: stars that shine in the order of a code, a ladder in two parts, a hen on her egg, a flask behind a
// handle, the automatic door, the window and a handle that comes off.

#include "Classes/Stages/Shared/ButtonDoorAndHandle.h"
#include "Classes/Stages/Shared/HatchingEgg.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingBear.h"

namespace obrin::rooms {
namespace {

constexpr double upperLadderFlag = 13;
constexpr double lowerLadderFlag = 14;
constexpr int starsAnswerBack = 1320;
constexpr int windowBack = 144;
constexpr int flaskBack = 141;

// The shine visits the stars in the order of a code.
void shineOnStars(Cue& cue)
{
    constexpr Vec2 stars[]{{0.5, 0.72}, {0.293, 0.62}, {0.7, 0.6},   {0.5, 0.55},
                           {0.5, 0.45}, {0.525, 0.35}, {0.65, 0.275}};
    Prop shine = cue.hidden("sup_1442_shine.png").z(1);

    ActionList visits;
    for (Vec2 star : stars) {
        addParticles(
            cue, {.file = "kirakira.plist", .position = {star.x * 1.0_w, star.y * 1.0_h}, .startSize = {0.05_w, 0}});
        visits.push_back(
            moveTo(shine, 0, cue.at(star)).together({rotateBy(shine, 1.0, 360), flash(shine, 0.3, 0.4, 0.3)}));
    }
    cue.then(stock::backActionForAnswer(starsAnswerBack, 1.0, 0.5, visits)).loop();
}

// With the other part already in place, the ladder is whole and leads up to back 144.
void setLadderPart(Cue& cue)
{
    const int part = cue.number();
    cue.put(cue.anchored({"sup_%d_ladder_%d.png", part}, {0.5, 0.5}), 0.5, 1.0, "koto.mp3");
    if (!((part == 0 && flag(lowerLadderFlag)) || (part == 1 && flag(upperLadderFlag))))
        return;

    queueWarp(windowBack);
    Prop above = cue.overlay(windowBack);
    cue.sound("stair.mp3").fadeIn(above, 0.3);
}

void cutRope(Cue& cue)
{
    cue.then(stock::knifeAction(cue, cue.back(), {0, -0.4}, {}, {cue.child("sup_120_rope.png")})).wait(0.5);
    Prop freed = cue.hidden("back_120_1.png");
    cue.sound("pop.mp3").fadeIn(freed, 0.5);
}

// The handle is fitted and turned, and back 141's handle turns with it to show the flask.
void turnFlaskHandle(Cue& cue)
{
    Prop handle = cue.anchored("sup_1410_handle.png", {0.5, 0.492});
    Prop view = cue.overlay(flaskBack);
    Prop farHandle = view.anchored("sup_141_handle.png", {0.5, 0.475}, Start::Shown);
    Prop opened = cue.hidden("back_141_1.png");
    opened.shown("sup_141_flask.png");

    cue.put(handle, 0.5, 0.7, "koto.mp3")
        .together({
            sound("goro.mp3"),
            rotateBy(handle, 2.0, 180, Ease::in(1.5)),
            wait(1.0).together({rotateBy(farHandle, 2.0, 180, Ease::in(1.5)), fadeIn(view, 0.5)}),
        })
        .sound("su.mp3")
        .fadeIn(opened, 0.5);
}

const KeyTable backKeys{
    exact("stars", shineOnStars),
};

const KeyTable touchKeys{
    use("key", turnKey(0)),
    usePrefix("ladder", setLadderPart),
    usePrefix("button", putNumberedPicture("sup_%d_%d.png", 0.5, 0.5, "koto.mp3")),
    use("knife", cutRope),
    use("chicken", hatchEgg),
    use("handle", turnFlaskHandle),
    exact("pushButton", pushDoorButton("goro.mp3.mp3")),
    exact("openWindow", openWindow),
    exact("handle", loosenHandle),
    exact("cloud", letBearSpeak()),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("driver", turnItemInto("driver.png", "kapo.mp3")),
};

const KeyTable hintKeys{
    exact("hint_16", flashMark("sup_1321_hint.png", 0.5, 0.5, 0.5)),
};

struct StarHouseActionManager final : RoomScript {
    StarHouseActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<StarHouseActionManager> registration{"starhouse"};

} // namespace
} // namespace obrin::rooms
