// The patisserie: a scale for pastries, a freezer, an oven, two hearts, and a cupid's bow.

#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/LampsAndMold.h"
#include "Classes/Stages/Shared/PastryCounter.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Plays the scenes of one room by queueing steps on a Cue, which the key tables at the end reach
// by word. Some scenes are built from smaller ones: the mist serves the freezer and the chilled
// mould, and the bow scene uses the aiming, the flight and the glimpse of the lights. Such helpers
// add to the same cue or return steps for it, so the place of the call decides when they play.
// Scenes that show another back name its number outright through the constants here.
constexpr double firstHeartFlag = 34;
constexpr double secondHeartFlag = 35;

constexpr int heartsBack = 11;
constexpr int ovenBack = 31;
constexpr int freezerBack = 32;
constexpr int lightsBack = 131;

// Light pictures are numbered from 0 to lightCount - 1, so a further light needs its picture as
// well as a higher count.
constexpr int lightCount = 4;

// Emits entry 0 of the current back's particles, so what appears depends on where it is called.
void mistAction(Cue& cue)
{
    logInfo("%s", "mistAction");
    cue.emitEntry(cue, cue.back(), 0);
}

void mistFromOpenFreezer(Cue& cue)
{
    constexpr int open = 1;
    // The switch state is read only once the back is known to be the freezer and the cue to be
    // live, since a state of 1 could mean something else on another back.
    if (cue.back() == freezerBack && cue.isLive() && liveSwitchState() == open)
        mistAction(cue);
}

// The knife is held up and comes down in one chop.
void cutCake(Cue& cue)
{
    const Vec2 raised = cue.at(0.2, 0.2);
    Prop knife = cue.anchored("sup_%d_knife.png", {0.9, 0.4});
    cue.shown("sup_%d_cover.png");
    Prop cut = cue.hidden("back_%d_1.png");
    // The knife is tilted and offset before it is shown. The chop undoes both, so it ends upright
    // exactly where it was first anchored.
    knife.setRotation(30).setPosition(knife.position() + raised);
    // The three parts start together: the fall takes 0.2, the sound comes at 0.1 and the turn
    // takes 0.3, which sets the length. The easing is applied to the whole group below, so these
    // times shift together.
    const Steps chop =
        together({moveBy(knife, 0.2, -raised), wait(0.1).sound("cut_lemon.mp3"), rotateTo(knife, 0.3, 0)});

    cue.put(knife)
        .then(Ease::in(1.3)(chop))
        .sound("koto.mp3")
        .wait(1.0)
        .sound("pop.mp3")
        .put(cut, 0.7, 1.0)
        .sound(mysterySound);
}

// The needle shows the pastry's weight, and goes back when it is taken off.
void weighPastry(Cue& cue)
{
    // The word the cue was called with picks both the pastry and the needle's reading. A new
    // pastry therefore needs two pictures, such as sup_%d_tart.png and sup_%d_needle_tart.png.
    Prop pastry = cue.hidden("sup_%d_%s.png", cue.word());
    Prop needle = cue.child("sup_%d_needle.png");
    Prop reading = cue.hidden("sup_%d_needle_%s.png", cue.word());

    // The second change brings back the resting needle, which leaves the scale ready for the next
    // pastry.
    cue.put(pastry, 0.5, 0.5, "koto.mp3")
        .change(0.5, 0.3, needle, reading, "clock_hand.mp3")
        .wait(1.5)
        .fadeOut(pastry, 0.5)
        .change(0.5, 0.3, reading, needle, "clock_hand.mp3");
}

void meltChocolate(Cue& cue)
{
    // The pictures carry 301 in their names instead of taking the cue's back, so this scene fits
    // that back only. Each is laid over the last and none is removed.
    cue.put(cue.hidden("anim_301_0.png"), 0.7, 0.7);
    cue.sound("pop.mp3").put(cue.hidden("anim_301_1.png"), 0.7, 0.7);
    cue.put(cue.hidden("anim_301_2.png"), 0.7, 0.3);
    cue.put(cue.hidden("back_301_1.png"), 0.7, 0.7).wait(0.5);
}

// The door shuts on the mould, time passes in the dark, and it opens in a cold mist.
void chillMold(Cue& cue)
{
    Prop placed = cue.hidden("anim_%d_0.png");
    Prop shut = cue.hidden("anim_%d_1.png");
    Prop chilled = cue.hidden("anim_%d_2.png");
    Prop dark = cue.curtain();

    cue.put(placed, 0.7, 0.7, "koto.mp3")
        .sound("ban.mp3")
        .put(shut, 0.7, 0.7, ".mp3")
        .then(behindCurtain(dark, 1.0, sound("timer.mp3").wait(2.5), 1.5))
        .wait(1.0)
        .sound("ban.mp3")
        .fadeOut(shut, 0.2);
    // The call stands between two chains because it queues on the same cue: the mist starts once
    // the door has faded, and the chilled mould follows 2 seconds later. Until then the placed
    // mould shows again.
    mistAction(cue);
    cue.wait(2.0).put(chilled, 0.5, 0.7);
}

// The match lights the fire; the view steps back, and the oven springs open.
void lightOven(Cue& cue)
{
    Prop match = cue.hidden("sup_%d_match.png");
    cue.then(stock::matchAction(cue, match, backParticleData(cue.back(), 0))).wait(1.0);

    // The oven's picture is laid over the back where the match is struck. Hearth, baking and
    // opened hang on it, so they are named with ovenBack and not with the current back.
    Prop view = cue.hidden("back_%d.png", ovenBack).z(1);
    Prop hearth = view.clip({"sup_%d_clip.png", ovenBack});
    Prop baking = view.hidden("anim_%d.png", ovenBack);
    Prop opened = view.hidden("back_%d_1.png", ovenBack);
    // The fire starts 0.5 seconds into the oven's 1.0 second fade, so it is already burning when
    // the view is fully in.
    cue.together({put(view, 1.0, 0), wait(0.5).emitEntry(hearth, ovenBack, 0)})
        .sound("shuuu.mp3")
        .put(baking, 1.0, 1.0)
        .sound("ban.mp3")
        .put(opened, 0.3, 0.5)
        .sound(mysterySound);
}

void placeHeart(Cue& cue)
{
    const int heart = cue.number();
    // Each heart asks for the flag of the other. Heart 0 with flag 35 unset shows only its own
    // picture; heart 1 with flag 34 set shows the joined pair and queues the warp to back 11.
    const bool makesPair = (heart == 0 && flag(secondHeartFlag)) || (heart == 1 && flag(firstHeartFlag));

    cue.put(makesPair ? cue.hidden("sup_%d_set.png") : cue.hidden("sup_%d_heart_%d.png", heart), 0.7, 0.5, "koto.mp3");
    if (makesPair)
        queueWarp(heartsBack);
}

Steps aim(const Prop& view, const Prop& part)
{
    // Both axes are scaled by the width, so the tremble stays diagonal whatever the shape of the
    // view. At a width of 600 it is 6 across and 6 down.
    const Vec2 tremble = Vec2{0.01, -0.01} * view.width();
    return put(part, 0.7, 0.5).then(stock::swingAction(tremble, 0.1, part, 1.2, Swing::OneSided, 3));
}

Action flyOff(const Prop& view, const Prop& arrow)
{
    // The arrow arcs, shrinks and turns at once. Its fade starts at 0.15 and takes 0.15, so it is
    // gone just as the 0.3 second flight ends.
    return Ease::out(1.3)(together({
        on(arrow, act::jumpBy(0.3, view.at(-0.2, 0.15), 0.2 * view.height(), 1)),
        scaleBy(arrow, 0.2, 0.3),
        rotateBy(arrow, 0.3, -10),
        wait(0.15).fadeOut(arrow, 0.15),
    }));
}

// A glimpse of the lights as they all come on.
void glimpseLights(Cue& cue)
{
    Prop view = cue.anchored({"back_%d.png", lightsBack}, {0.5, 0.5});
    ActionList lighting;
    // The lights are children of the view, so they leave with it when it fades. Their flashes are
    // gathered in a list to run at the same time as the sound.
    for (int i = 0; i < lightCount; ++i)
        lighting.push_back(flash(view.hidden("sup_%d_light_%d.png", lightsBack, i), 0.5, 0.7, 0.5));
    lighting.push_back(sound("spotlight_0.mp3"));

    cue.put(view, 1.0, 0.7).together(lighting).wait(0.7).fadeOut(view, 1.0).wait(0.7);
}

void shootArrow(Cue& cue)
{
    Prop arrow = cue.anchored("sup_%d_arrow.png", {0.74, 0.5});
    Prop bow = cue.anchored("sup_%d_bow_0.png", {0.5, 0.5});
    Prop loosed = cue.anchored("sup_%d_bow_1.png", {0.5, 0.5});
    Prop hit = cue.anchored("anim_%d.png", {0.5, 0.5});

    // Bow and arrow tremble through the same steps and so stay together until the shot. The swap
    // to the loosed bow then starts with the flight.
    cue.together({aim(cue, arrow), aim(cue, bow)})
        .together({change(0.1, 0.05, bow, loosed, "arrow.mp3"), flyOff(cue, arrow)})
        .sound("sword_1.mp3", {.volume = 0.1})
        .put(hit);
    // Called here so that the glimpse falls between the hit and the closing sound.
    glimpseLights(cue);
    cue.sound(mysterySound);
}

// The word mist is in this table and in the touch table. Here it depends on the freezer being
// open, while a touch emits it without a check.
const KeyTable backKeys{
    exact("lighting", blinkLightsInOrder),
    exact("mist", mistFromOpenFreezer),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("signboard", putPicture("anim_%d.png", 1.0, 1.0, "goto.mp3")),
    use("knife", cutCake),
    use("cake", weighPastry),
    use("tart", weighPastry),
    use("cookie", weighPastry),
    use("chocolate_0", meltChocolate),
    use("mold_1", chillMold),
    use("match", lightOven),
    usePrefix("heart", placeHeart),
    use("bow", shootArrow),
    prefix("cloud", speechBubble({0.64, 0.68})),
    exact("disable", refuse()),
    exact("openBox", withMystery(revealBack({.before = 0.3, .sound = "goto.mp3"}))),
    exact("openLid", liftLidOffTowel),
    exact("mist", mistAction),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0)),
    exact("chocolate", fillMold),
};

// Cake, tart and cookie are listed here and among the touch keys with different actions, so a new
// pastry belongs in both tables.
const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
    exact("hints", flashPatternMarks()), exact("switches", cycleSwitchStates()), exact("cake", showPastryOnScale),
    exact("tart", showPastryOnScale),    exact("cookie", showPastryOnScale),
};

// No answer table or touch log is set, so those keep what RoomScript gives them.
struct PatisserieActionManager final : RoomScript {
    PatisserieActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

// Must stay below the tables, which have to be built before the script's constructor reads them.
const StageRegistration<PatisserieActionManager> registration{"patisserie"};

} // namespace
} // namespace obrin::rooms
