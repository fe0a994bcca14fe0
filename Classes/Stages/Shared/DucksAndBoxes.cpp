/*
 * Places ducks, opens boxes and breaks a bottle by chaining fades over the view.
 * `unscrewBothSides` and `openUnlockedBox` both start in a close-up and finish with `openBoxOn`,
 * which brings in the parent back and opens it there. The table at the end binds the pop-up's
 * keys, with `smashBottle` among its handlers.
 */
#include "Classes/Stages/Shared/DucksAndBoxes.h"

#include "Classes/Stages/Shared/CloseUps.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Base/Log.h"

namespace obrin::rooms {
namespace {

constexpr int firstScrewBack = 13100;
constexpr int secondScrewBack = 13101;

// The screwdriver's fades name a sound that plays nothing; the lock's name none.
void openBoxOn(Cue& cue, int back, std::string_view quiet = {})
{
    Prop closed = cue.hidden("back_%d.png", back);
    Prop opened = closed.hidden("back_%d_1.png", back);
    cue.put(closed, 0.7, 0.7, quiet).sound("goto.mp3").put(opened, 0.7, 0.7, quiet).sound(mysterySound);
}

} // namespace

void placeDuck(Cue& cue)
{
    // The duck's place is read from the same data as the switch that the key numbers, so moving
    // the switch moves the duck with it.
    const ValueMap& spot = backGadgetData("switchSprites", cue.back(), cue.number());
    Prop duck = cue.hidden("sup_%d_duck_0.png").placeAt(spot["pos_x"].asDouble(), spot["pos_y"].asDouble());
    cue.put(duck, 0.7, 0.7, "pop.mp3");
}

void unscrewBothSides(Cue& cue)
{
    // Either close-up can be the one in view: from 13100 the twin is 13101, and from 13101 it is
    // 13100.
    const int twinBack = cue.back() == firstScrewBack ? secondScrewBack : firstScrewBack;
    Prop unscrewed = cue.hidden("anim_%d.png");
    Prop twin = unscrewed.hidden("back_%d.png", twinBack);
    Prop twinUnscrewed = cue.hidden("anim_%d.png", twinBack);

    cue.sound("kacha_2.mp3")
        .put(unscrewed, 0.7, 0.7, ".mp3")
        .put(twin, 0.7, 0.7, ".mp3")
        .sound("kacha_2.mp3")
        .put(twinUnscrewed, 0.7, 0.7, ".mp3");
    logInfo("repl:%d", parentBack(twinBack));
    openBoxOn(cue, parentBack(twinBack), ".mp3");
}

void slashDownwards(Cue& cue)
{
    Prop cut = cue.hidden("back_%d_1.png");
    Prop knife = cue.hidden("sup_%d_knife.png");

    // The knife falls half the view's height in 0.3 s, while the cut fades in over 0.7 s and so
    // finishes after the stroke.
    cue.put(knife)
        .sound("sword.mp3")
        .together({moveBy(knife, 0.3, cue.at(0, -0.5)), put(cut, 0.7, 0.5)})
        .sound(mysterySound);
}

void openUnlockedBox(Cue& cue)
{
    cue.wait(0.5);
    openBoxOn(cue, parentBack(cue.back()));
}

void smashBottle(Cue& cue)
{
    Prop bottle = cue.hidden("hammer_anim_0.png");
    // The anchor on the right edge is the point the hammer turns about, so its left end swings
    // when it is raised.
    Prop hammer = bottle.clip().anchored("hammer_anim.png", {1.0, 0.55}, Start::Shown);
    Prop shards = bottle.hidden("hammer_anim_1.png");
    Prop dark = bottle.curtain();

    // The curtain waits 1.0 s, just as long as the hammer takes to turn 30 degrees, so the dark
    // comes down once it is raised. The glass breaks and the shards come in without a fade while
    // the curtain still covers the change.
    cue.sound("pa.mp3")
        .then(stock::putAction(bottle, ".mp3", 0.7, 1.0, 0.3, ShowType::Live))
        .together({rotateBy(hammer, 1.0, 30, Ease::inOut(1.3)), wait(1.0).put(dark, 0.7, 0.7)})
        .sound("swing_0.mp3")
        .wait(0.3)
        .sound("glass-break2.mp3")
        .put(shards, 0, 1.0)
        .fadeOut(dark, 0.7)
        .wait(1.0);
}

KeyTable iceBoxAndBottleKeys()
{
    return {
        exact("openBox", openItemBox(1.0, "ice_box.png", "ice_box_open.png")),
        exact("bottle", smashBottle),
        exact("driver", putPicture("driver.png", 0.7, 1.0, "kacha_3.mp3")),
    };
}

} // namespace obrin::rooms
