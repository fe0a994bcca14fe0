// The haunted room: a ghost fire that wanders a pattern, four skulls, a plug and a handle that bring light, a broom,
// and a box of cookies.

#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/CrossAndCookieBoxes.h"
#include "Classes/Stages/Shared/DucksAndBoxes.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

// Plays the steps of the haunted room: tables match a key to a function, the function adds steps
// to the Cue it is given, and the script at the end passes the tables on. Two flags matter here,
// one holding back the wandering fire and one the light of half the skulls. The fire runs its walk
// on its own node beside the cue, so its times are tied to the cue's loop by shared constants. The
// skulls use one function for a touch and for the answer, so both look alike.
constexpr double allSkullLightsFlag = 3;
constexpr double ghostFireFlag = 26;

constexpr int patternBack = 233;
constexpr int lampBack = 212;
constexpr int skullCount = 4;

/// Where the ghost fire may go, as fractions of the view.
constexpr Vec2 firePoints[]{{0.5, 0.6}, {0.34, 0.5}, {0.66, 0.5}, {0.43, 0.4}, {0.57, 0.4}};
// The life of the fire, its walk and the length of the loop are all reckoned from these two, so
// they can be changed without the three falling out of step.
constexpr double fireMove = 1.5;
constexpr double firePause = 0.2;

const Particles ghostFire{
    .file = "fire.plist",
    .duration = (fireMove + firePause) * 5.5,
    .position = {0.5_w, 0.6_h},
    .angle = {90, 1},
    .speed = 0.02_h,
    .startSize = 0.05_w,
    .endSize = 0.025_w,
    .startColor = {0.3, 0.3, 1.0, 0.5},
    .endColor = {0, 0, 1, 0},
};

// A fire starts at the top and visits the points that characters 2 to 5 of the pattern name.
void startGhostFire(const Prop& clip)
{
    // The particles are wrapped with the back of the clip so that they can be moved as a prop. If
    // none were made, there is nothing to walk.
    const Prop fire{addParticles(clip, ghostFire), clip.back()};
    if (!fire)
        return;

    const std::string pattern = answerText(patternBack, "pattern");
    // The fire first stays at the top for the time of one move, so that the start can be seen as a
    // point of the pattern.
    Steps wandering = wait(fireMove);
    // Character 0 is skipped, since the start is fixed. A pattern "0213" goes from the top to the
    // right, the left and the upper left, and then pauses once more for the missing fifth
    // character.
    for (std::size_t i = 1; i <= 4; ++i) {
        const int point = i < pattern.size() ? pattern[i] - '0' : -1;
        // Only '0' to '4' name a point. Anything else, or a pattern that is too short, gives a
        // pause without a move, and the list of points is never read out of range.
        if (point >= 0 && point < static_cast<int>(std::size(firePoints)))
            wandering.moveTo(fire, fireMove, clip.at(firePoints[point]), Ease::inOut(1.5));
        wandering.wait(firePause);
    }
    // The walk runs on the fire itself, so the cue does not wait for it.
    fire.run(wandering);
}

void wanderGhostFires(Cue& cue)
{
    if (!flag(ghostFireFlag))
        return;

    Prop clip = cue.clip("sup_%d_clip.png");
    // The cue waits 1.7 * 7 = 11.9 seconds after lighting a fire, more than the 9.35 that it
    // burns, so one fire has stopped before the next starts.
    cue.wait(1.0).call([clip] { startGhostFire(clip); }).wait((fireMove + firePause) * 7).loop();
}

// The skull blinks with a click; only the first two light up before the lights are on.
Steps skullLight(const Prop& view, int skull, ShowType type)
{
    // The show type goes to the sound, so the same steps serve a live touch and a demonstration.
    Steps steps = sound("keyboard.mp3", {.view = type}).flash(view.reused("sup_%d_%d.png", skull), 0.0, 0.1, 0.0);
    // Until flag 3 is set, skulls 2 and 3 still click and blink but show no light.
    if (flag(allSkullLightsFlag) || skull < 2)
        steps.flash(view.reused("sup_%d_light_%d.png", skull), 0.2, 0.3, 0.2);
    return steps;
}

void lightSkull(Cue& cue)
{
    cue.then(skullLight(cue, cue.number(), ShowType::Live));
}

void lightSkullsInOrder(Cue& cue)
{
    // The place in this list is the skull's number, so the skulls must be added from 0 upwards for
    // the answer to pick the right one.
    ActionList skulls;
    for (int skull = 0; skull < skullCount; ++skull)
        skulls.push_back(skullLight(cue, skull, cue.view()));
    cue.then(stock::backActionForAnswer(cue.id(), "useInput", 1.0, 0.5, skulls));
}

void plugIn(Cue& cue)
{
    Prop plug = cue.hidden("sup_%d_plug.png");
    Prop lit = cue.hidden("back_%d_1.png");
    cue.put(plug, 0.7, 0.7, "goto.mp3").sound("spotlight_0.mp3").put(lit, 1.5, 0.7, ".mp3").sound(mysterySound);
}

// The handle is fitted and turned, and the lamp of back 212 comes on.
void turnHandle(Cue& cue)
{
    // Pictures are made just before their steps, each over the one before: the fitted handle, the
    // turned one, then the light. The light carries the number of back 212, not that of the back
    // with the handle.
    Prop fitted = cue.anchored("sup_%d_handle_0.png", {0.5, 0.5});
    cue.put(fitted, 0.7, 1.0, "kacha_3.mp3");
    Prop turned = cue.anchored("sup_%d_handle_1.png", {0.5, 0.5});
    cue.sound("goro.mp3").put(turned, 0.7, 0.7, ".mp3");
    Prop light = cue.anchored({"sup_%d_0_1.png", lampBack}, {0.5, 0.5});
    cue.sound("spotlight_0.mp3").put(light, 1.0, 0.7).sound(mysterySound);
}

// The axe splits the cask, and the bottle inside is taken.
void splitCask(Cue& cue)
{
    // The axe is anchored at this point and the blow gets the same value as its grip, so the two
    // must change together.
    constexpr Vec2 grip{0.9, 0.17};
    Prop split = cue.hidden("back_%d_1.png");
    // The bottle is a child of the split cask: it appears with it, and can then fade by itself
    // while the cask stays.
    Prop bottle = split.shown("sup_%d_bottle.png");
    Prop axe = cue.anchored("sup_%d_axe.png", grip);
    const HammerWork blow{
        .grip = grip,
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.3, 0.2},
        .shown = {split},
        .hidden = {axe},
        .angle = -30,
        .zOrder = 1,
        .sounds = "firewood_4.mp3",
    };
    cue.then(stock::hammerAction(axe, cue, blow)).wait(0.5).fadeOut(axe, 0.7).wait(0.5).fadeOut(bottle, 0.7);
}

// Two sweeps of the broom, and what lay under the dust shows.
void sweepFloor(Cue& cue)
{
    Prop swept = cue.anchored("back_%d_2.png", {0.5, 0.5});
    // The broom starts at 0.75 of the width, and each sweep ends 0.3 further left: 0.75, 0.45,
    // 0.15. The step repeats twice below, so a third sweep would carry it past the edge.
    Prop broom = cue.anchored("sup_%d_broom.png", {0.75, 0.85}).placeX(0.75);
    const Steps sweep = sound("broom.mp3")
                            .then(stock::swingAction(-25, 0.3, broom, 1.3, Swing::TwoSided))
                            .moveBy(broom, 0.2, cue.at(-0.3, 0));

    // The swept floor starts to show 1.5 seconds into the sweeping, beside it and not after it, so
    // the dust seems to go under the broom.
    cue.put(broom, 0.5, 0.7)
        .together({repeat(2, sweep), wait(1.5).put(swept, 1.0, 0.0)})
        .fadeOut(broom, 0.5)
        .sound(mysterySound);
}

void openShelf(Cue& cue)
{
    // The touch happens on a back below the shelf's own, so the shelf is shown over the view
    // first, and the pictures of it opening are laid on top in turn.
    const int back = parentBack(cue.back());
    Prop shelf = cue.hidden("back_%d.png", back);
    Prop opening = cue.hidden("anim_%d.png", back);
    Prop opened = cue.hidden("sup_%d_0_1.png", back);
    cue.wait(0.5).put(shelf, 0.7, 0.7).sound("box_1.mp3").put(opening, 0.3, 0.5).put(opened, 0.7, 0.7);
}

void drawCurtain(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop view = cue.overlay(back);
    // The drawn curtain is made inside the overlay of the parent back, so the overlay has to be
    // put first for it to be seen.
    Prop drawn = view.hidden("back_%d_1.png", back);
    cue.wait(0.5).put(view, 0.7, 0.7).sound("basabasa.mp3").put(drawn, 1.0, 0.7).sound(mysterySound);
}

const KeyTable backKeys{
    exact("ghost", wanderGhostFires),
};

// The words skull, broom and clear each stand here twice under different helpers, so the helper
// counts as much as the word: one broom entry sweeps the floor, the other opens the shelf.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("skull", withMystery(putPicture("back_%d_1.png", 0.7, 0.7, "koto.mp3"))),
    use("plug", plugIn),
    use("plate", withMystery(putPicture("back_%d_1.png", 0.7, 1.0, "goto.mp3"))),
    use("handle", turnHandle),
    use("cross", withMystery(putPicture("back_%d_1.png", 0.5, 0.7, "kacha_3.mp3"))),
    use("axe", splitCask),
    use("broom", sweepFloor),
    usePrefix("duck", placeDuck),
    use("driver", unscrewBothSides),
    use("knife", slashDownwards),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("openBox", openUnlockedBox),
    exact("openSwitch", openCrossBox),
    exact("book", withMystery(revealBack({.before = 0.5, .sound = "put_book.mp3"}))),
    prefix("skull", lightSkull),
    exact("curtain", drawCurtain),
    exact("broom", openShelf),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

// These keys belong to items looked at close up, and openBox leads to another function here than
// in the touch table.
const KeyTable itemKeys{
    exact("openBox", openCookieBox),
    exact("bottle", smashBottle),
    exact("driver", putPicture("driver.png", 0.7, 1.0, "kacha_3.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("hints_item", flashCardMarks),
    prefix("rotation", turnByKey()),
    exact("hints", flashSixMarks),
    exact("switches", cycleSwitchStates()),
    exact("switches_item", cycleCubeFaces),
};

const KeyTable answerKeys{
    exact("skull", lightSkullsInOrder),
};

struct GhostActionManager final : RoomScript {
    GhostActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<GhostActionManager> registration{"ghost"};

} // namespace
} // namespace obrin::rooms
