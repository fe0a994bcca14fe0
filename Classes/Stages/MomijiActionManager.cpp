// The garden of autumn leaves: a shining bamboo, offerings to the moon, dragonflies and a starry sky.

#include "Classes/Stages/Shared/CrowAndPaper.h"
#include "Classes/Stages/Shared/DiamondLidAndLamp.h"
#include "Classes/Stages/Shared/LeverAndBuckets.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Scripts an autumn garden as handlers bound to text keys, which tables hand to the room script
// when it is constructed. A handler gets a cue, prepares its pictures at once, often hidden, and
// then chains timed steps that reveal, move or fade them. Progress lives in numbered flags that
// are read here but not set here: they decide whether the bamboo glints, the stars twinkle or the
// dragonflies come, and whether a placed item completes its pair and sets off the larger scene.
constexpr double bambooFelledFlag = 4;
constexpr double dangoOfferedFlag = 16;
constexpr double susukiOfferedFlag = 17;
constexpr double firstBoxPlacedFlag = 20;
constexpr double secondBoxPlacedFlag = 21;
constexpr double starsOutFlag = 26;
constexpr int skyBack = 1;
constexpr int shelfBack = 20;

// One of the two groups of stars twinkles once.
Steps starsAction(const Prop& sky, int group, bool withSound)
{
    // Group 0 emits entries 0 to 12 of the sky's particle list and group 1 entries 13 to 25, so
    // this count has to agree with the order of that list.
    constexpr int starsPerGroup = 13;

    Steps steps;
    // The looping sky asks for no sound, as the chime would otherwise return on each round;
    // placing the rabbit asks for it once.
    if (withSound)
        steps.sound("shine_1.mp3");
    for (int star = 0; star < starsPerGroup; ++star)
        steps.emitEntry(sky, skyBack, group * starsPerGroup + star);
    return steps.then(stock::flashAction(sky.reused("sup_1_stars_%d.png", group), 0.5, 0.7, 0.5, 0.8)).wait(0.5);
}

// The bamboo glints until it is felled, and the stars twinkle once they are out.
void shine(Cue& cue)
{
    // The glint never ends, so it is run on its own instead of being chained, where it would hold
    // up the star steps below.
    if (!flag(bambooFelledFlag))
        cue.run(act::forever(stock::flashAction(cue.shown("sup_%d_shine.png"), 0.2, 0.1, 0.2, 0.7)));
    if (cue.back() == skyBack && flag(starsOutFlag))
        cue.wait(1.0).then(starsAction(cue, 0, false)).then(starsAction(cue, 1, false)).loop();
}

// Two come from the left and two from the right, and they stay hovering.
void flyInDragonflies(Cue& cue)
{
    if (!allFlags({dangoOfferedFlag, susukiOfferedFlag}))
        return;

    for (int i = 0; i < 4; ++i) {
        // Dragonflies 0 and 1 start at -0.5 and 2 and 3 at 1. Their flights last 0.2, 0.225, 0.25
        // and 0.275 seconds, so they do not arrive in step.
        Prop dragonfly = cue.shown("sup_%d_dragonfly_%d.png", i).placeX(i < 2 ? -0.5 : 1);
        cue.run(on(dragonfly, act::jumpTo(0.2 + 0.025 * i, cue.center(), 0.025 * cue.height(), 1))
                    .then(stock::jumpAction(0.005 * cue.height(), 0.1, dragonfly, 1.5, endless)));
    }
}

// The top flies off, and takes the glint with it.
void fellBamboo(Cue& cue)
{
    Prop stump = cue.hidden("sup_%d_bamboo_1.png");
    Prop top = cue.hidden("sup_%d_bamboo_top.png");
    Prop glint = cue.child("sup_%d_shine.png");
    Prop axe = cue.anchored("sup_%d_axe.png", {0.75, 0.22});

    // The three effects are built here as values and play only where the chain below places them.
    Steps blow = together({
        moveBy(axe, 0.3, cue.at(-0.5, 0), Ease::in(1.5)),
        sound("swing_0.mp3"),
        rotateBy(axe, 0.1, -60, Ease::in(1.5)),
    });
    Steps flyOff = together({
        rotateBy(top, 1.0, -30),
        sound("firewood_1.mp3"),
        on(top, act::jumpBy(1.0, cue.at(-1, 0), 0.5 * cue.height(), 1)),
        fadeOut(top, 0.5),
    });
    // The axe draws back before it strikes. The glint changes parent inside a call, so it stays on
    // the standing bamboo until that moment. The swap to stump and top takes no time, and the
    // flight waits 0.1 seconds so that the top is already showing when it leaves.
    cue.put(axe, 0.5, 0.5)
        .together({moveBy(axe, 0.5, cue.at(0.1, 0.01)), rotateBy(axe, 0.5, 15, Ease::out(1.5))})
        .wait(0.3)
        .call([glint, top] { glint.moveInto(top); })
        .together({blow, changeAll(0, 0, {cue.child("sup_%d_bamboo_0.png")}, {stump, top}), wait(0.1).then(flyOff)})
        .fadeOut(axe, 0.7)
        .sound(mysterySound);
}

void cutPampasGrass(Cue& cue)
{
    Prop grass = cue.child("sup_%d_susuki.png").z(1);
    Prop sickle = cue.anchored("sup_%d_sickle.png", {0.5, 0.3});

    // The negative height makes the sickle dip instead of hop.
    cue.put(sickle, 0.5, 0.5)
        .sound("za_1.mp3")
        .then(stock::jumpAction(-0.05 * cue.height(), 0.1, sickle, 1.5))
        .fadeOut(grass, 0.5)
        .fadeOut(sickle, 0.5);
}

// After a pause, the offering is answered with an apron.
void offerFriedTofu(Cue& cue)
{
    Prop tofu = cue.hidden("sup_%d_age.png");
    Prop view = cue.overlay(101);
    view.shown("sup_101_age.png");
    // The apron belongs to the close-up, not to the back where the tofu was laid, so it appears
    // inside that view.
    Prop apron = view.hidden("sup_101_apron.png");

    cue.put(tofu, 0.5, 0.7).repeat(2, put(view, 0.7, 0.5)).sound(mysterySound).put(apron, 0.7, 0.3);
}

// The back's particle list holds a spark and a flame for each fire.
void lightFire(Cue& cue, int fire)
{
    // Fire 3, for example, takes entry 6 for the spark and entry 7 for the flame. The match is
    // told not to fade because it has to travel on to the next fire; lightFires fades it at the
    // end.
    cue.then(stock::matchAction(cue, cue.back(), backParticleData(cue.back(), 2 * fire), {.fadeOut = false}));
    cue.fadeIn(cue.hidden("sup_%d_fire_%d.png", fire), 0).emitEntry(cue, cue.back(), 2 * fire + 1);
}

// One match goes along the four fires.
void lightFires(Cue& cue)
{
    int fire = 0;
    lightFire(cue, fire);
    // The match is looked up only after the first fire, whose match action brings it into the
    // view.
    Prop match = cue.child("sup_%d_match.png");
    // These are the match's x positions for fires 1 to 3, in view widths and 0.237 apart. Its
    // height is kept, and the counter goes up before each call because fire 0 is already lit.
    for (double x : {0.735, 0.972, 1.209}) {
        cue.moveTo(match, 0.2, {x * cue.width(), match.position().y}, Ease::inOut(1.5)).wait(0.1);
        lightFire(cue, ++fire);
    }
    cue.fadeOut(match, 0.5).wait(0.3).sound(mysterySound);
}

void openShelf(Cue& cue)
{
    // The shelf is drawn with both offerings on it, whichever came last, and its inside lies above
    // them at z 2.
    Prop shelf = cue.hidden("back_20.png");
    shelf.shown("sup_20_dango.png").z(1);
    shelf.shown("sup_20_susuki.png").z(1);
    Prop door = shelf.hidden("sup_20_open.png");
    Prop inside = cue.hidden("back_20_1.png").z(2);

    cue.put(shelf, 0.5, 0.7).put(door, 0.5, 0.5, "tanaopen.mp3").put(inside, 0.5, 1.0).sound(mysterySound);
    // The pictures now show the shelf's back, so the player's place has to follow.
    queueWarp(shelfBack);
}

// The second of the two offerings opens the shelf.
Handler offer(const char* picture, const char* placingSound, double otherOfferingFlag)
{
    // The flag is read when the item is used, not when the table is built. If the susuki comes
    // first, flag 16 is unset and only its picture appears; the dango then finds flag 17 set and
    // opens the shelf. The two texts are captured as bare pointers, so pass string literals or
    // others that outlive the handler.
    return [=](Cue& cue) {
        cue.put(cue.hidden(picture), 0.5, 0.5, placingSound);
        if (flag(otherOfferingFlag))
            openShelf(cue);
    };
}

void unscrewCover(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false))
        .sound("goto.mp3")
        .put(opened, 0.7, 0.5)
        .sound(mysterySound);
}

// With the rabbit in its place, the stars come out.
void placeRabbit(Cue& cue)
{
    Prop rabbit = cue.hidden("sup_%d_rabbit.png");
    Prop sky = cue.overlay(skyBack);

    // The sky is only a glimpse: it fades out again and no warp follows, so the player stays with
    // the rabbit.
    cue.put(rabbit, 0.5, 0.5, "koto.mp3")
        .put(sky, 0.5, 0.5)
        .then(starsAction(sky, 0, true))
        .wait(1.0)
        .fadeOut(sky, 0.7)
        .sound(mysterySound);
}

void crankOpen(Cue& cue)
{
    Prop handle = cue.hidden("sup_%d_handle.png");
    Prop opened = cue.hidden("back_%d_1.png");

    // Two half turns make 360 degrees, which brings the handle back to its starting angle before
    // the opened picture covers it.
    cue.put(handle, 0.5, 0.5, "goto.mp3")
        .repeat(2, sound("goro.mp3").rotateBy(handle, 1.0, 180, Ease::inOut(1.5)).wait(0.5))
        .wait(0.3)
        .put(opened, 0.5, 0.5, "box_1.mp3")
        .sound(mysterySound);
}

// Both boxes together give up a diamond.
void placeTreasureBox(Cue& cue)
{
    const int box = cue.number();
    cue.put(cue.hidden("sup_%d_box_%d.png", box), 0.5, 0.5, "koto.mp3");
    // Each box checks the other's flag: box 0 looks at flag 21 and box 1 at flag 20.
    if ((box == 0 && flag(secondBoxPlacedFlag)) || (box == 1 && flag(firstBoxPlacedFlag)))
        cue.put(openedOnDiamond(cue), 0.5, 0.3, "box_1.mp3").sound(mysterySound);
}

void cutRope(Cue& cue)
{
    Prop rope = cue.child("sup_%d_rope.png");
    Prop view = cue.hidden("back_12.png").dressWithoutGadgets(12);
    // Dressing the view brings its rope along, so the removal must come after it and before the
    // view fades in.
    view.child("sup_12_rope.png").removeNow();
    cue.then(stock::knifeAction(cue, cue.back(), {0, -0.3}, {}, {rope})).wait(0.5).put(view, 0.5, 0.5);
}

const KeyTable backKeys{
    exact("shine", shine),
    exact("dragonfly", flyInDragonflies),
};

// The treasure entry matches by prefix because its handler reads the box number from the key. Both
// clear entries fit the bare key, so keep the exact one ahead of the prefix.
const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("axe", fellBamboo),
    use("sickle", cutPampasGrass),
    use("fried_tofu", offerFriedTofu),
    use("match", lightFires),
    use("susuki", offer("sup_%d_susuki.png", "sa.mp3", dangoOfferedFlag)),
    use("dango", offer("sup_%d_dango.png", "po.mp3", susukiOfferedFlag)),
    use("driver", unscrewCover),
    use("rabbit", placeRabbit),
    use("handle", crankOpen),
    usePrefix("treasure", placeTreasureBox),
    use("knife", cutRope),
    use("bucket", hangBucket),
    exact("openPicture", swingPictureOpen),
    exact("openLid", liftLidOffDiamond),
    exact("water", fillAndTakeBucket),
    exact("lightup", lightLamp),
    prefix("getPaper", takeHalfOfPaper),
    exact("openCrow", openCrowBox),
    exact("clear", leaveBySlowDoor("olddoor_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("brush", brushPaper()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
};

struct MomijiActionManager final : RoomScript {
    MomijiActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

// Objects at namespace scope in one source file are initialised from top to bottom, so this stays
// below the tables that the script's constructor reads.
const StageRegistration<MomijiActionManager> registration{"momiji"};

} // namespace
} // namespace obrin::rooms
