// The mushroom room: a sliding picture, a robot, three birds, and a can to water the roses with.

#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/RosesAndBirds.h"
#include "Classes/Stages/Shared/TapAndCan.h"

namespace obrin::rooms {
namespace {

// The two flags mark successive stages of one picture: 15 once the bolts are out, 16 once it has
// been slid up.
constexpr double pictureUnboltedFlag = 15;
constexpr double pictureRaisedFlag = 16;
constexpr int lightsAnswerBack = 56;

// The picture slides up; without its sound it is there at once.
Steps movePictureAction(const Prop& view, bool withSound)
{
    Steps steps;
    if (withSound)
        steps.sound("su.mp3");
    // The move is relative, so it must run once on a picture in its first position; a second run
    // would leave it 0.4 up instead of 0.2. Both forms share the offset, so a restored picture
    // rests just where the slide ended.
    return steps.moveBy(view.child("sup_%d_picture.png"), withSound ? 0.3 : 0, view.at(0, 0.2), Ease::inOut(1.5));
}

// A light comes on when the code first names it, and goes out when it is named again.
void showLightCode(Cue& cue)
{
    cue.wait(0.5);
    // Whether a light goes on or off is decided by looking for its picture while the steps are
    // being built. With digits 2, 5, 2 the first two add their lights, and the third finds light 2
    // already there and fades it out.
    for (int digit : answerDigits(lightsAnswerBack)) {
        if (Prop lit = cue.child("sup_%d_light_%d.png", digit))
            cue.fadeOut(lit, 0.5);
        else
            cue.fadeIn(cue.hidden("sup_%d_light_%d.png", digit), 0.5);
        cue.wait(0.3);
    }
    cue.wait(0.5).loop();
}

void hangPicture(Cue& cue)
{
    // The raised flag is tested first, because the unbolted one can be set as well and would bring
    // the arrows back. The arrows are for the live view only, and before either flag is set
    // nothing is added.
    if (flag(pictureRaisedFlag))
        cue.then(movePictureAction(cue, false));
    else if (cue.isLive() && flag(pictureUnboltedFlag))
        cue.then(stock::supportAction(cue.hidden("sup_61_arrows.png")));
}

void slidePictureOffKey(Cue& cue)
{
    // The key is added after the picture and would be drawn over it at equal depth. Raising the
    // picture first keeps the key covered until the slide uncovers it.
    cue.child("sup_61_picture.png").z(1);
    cue.shown("sup_61_key.png");
    cue.then(movePictureAction(cue, true));
}

void growMushrooms(Cue& cue)
{
    Prop grown = cue.hidden("sup_32_mushrooms_1.png");
    cue.wait(0.5).change(0.5, 0.3, cue.child("sup_32_mushrooms_0.png"), grown, "pop.mp3");
}

// One blow of the axe brings the wrench down.
void swingAxe(Cue& cue)
{
    // The anchor is the point the axe turns about, so changing it alters the whole swing. The
    // raised depth keeps the axe in front of the felled view, which is added later.
    Prop axe = cue.anchored("sup_10_axe.png", {0.683, 0.3}).z(1);
    Prop felled = cue.hidden("back_10_1.png");
    felled.shown("sup_10_wrench.png");

    // The axe draws back 15 degrees and then swings 120 the other way, ending 105 past its start.
    // Both parts of each move are scaled by the width, so the slant of the blow does not depend on
    // the view's shape.
    cue.put(axe, 0.5, 0.5)
        .together({moveBy(axe, 0.7, Vec2{0.2, 0.2} * cue.width()), rotateBy(axe, 0.5, 15, Ease::out(1.5))})
        .wait(0.1)
        .together({
            moveBy(axe, 0.3, Vec2{-0.5, -0.15} * cue.width(), Ease::in(1.5)),
            sound("swing_1.mp3"),
            Ease::in(1.5)(rotateBy(axe, 0.2, -120, Ease::inOut(1.5))),
        })
        .sound("down.mp3")
        .fadeIn(felled, 0.5)
        .fadeOut(axe, 0.5);
}

// With its engine in, the robot opens its eye and steps aside.
void startRobot(Cue& cue)
{
    Prop engine = cue.hidden("sup_18_engine.png");
    Prop eye = cue.hidden("sup_18_eye.png");
    Prop moved = cue.hidden("back_18_1.png");
    cue.put(engine, 0.5, 1.0, "goro").put(eye, 0.5, 0.7, "robot_move.mp3").sound("robot_step.mp3").put(moved, 0.7, 1.0);
}

void fitKnob(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_knob.png"), 0.5, 0.5, "kacha.mp3").wait(0.5);
}

// The picture only rocks here and stays where it hangs; slidePictureOffKey is what raises it.
void unboltPicture(Cue& cue)
{
    cue.then(stock::wrenchAction(cue, cue.back(), 2, true))
        .wait(0.5)
        .sound("gata.mp3")
        .then(stock::swingAction(10, 0.1, cue.child("sup_61_picture.png"), 1.5, Swing::TwoSided));
}

const KeyTable backKeys{
    exact("light", showLightCode),
    exact("picture", hangPicture),
};

// A longer key that begins with clear can match only the prefix entry, and so leaves through the
// back and not by the slow door.
const KeyTable touchKeys{
    exact("openPicture", slidePictureOffKey),
    exact("grow", growMushrooms),
    exact("clear", leaveBySlowDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
    use("axe", swingAxe),
    use("engine", startRobot),
    use("knob", fitKnob),
    use("wrench", unboltPicture),
    use("key", turnKey(0)),
    usePrefix("button", putNumberedPicture("sup_%d_%d_0.png", 0.5, 0.5, "kacha.mp3")),
    use("towel", towelOffStain("sup_31_stain.png", "sup_31_numbers.png", "sup_31_towel.png")),
    usePrefix("bird", perchBirdByKeyBox),
    use("handle", fillWateringCan),
    use("watering_1", waterRoses),
};

const KeyTable hintKeys{
    exact("board", flashMark("sup_36_mash.png")),
};

// The item and answer tables are not filled, so they stay as RoomScript sets them up.
struct MushroomActionManager final : RoomScript {
    MushroomActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<MushroomActionManager> registration{"mushroom"};

} // namespace
} // namespace obrin::rooms
