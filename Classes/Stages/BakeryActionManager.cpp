// The bakery: two loaves that jump in a toaster, a row of lamps, honey jars and a woodpile.

#include "Classes/Stages/Shared/BirdsAndAxe.h"
#include "Classes/Stages/Shared/CubeAndKey.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Runs the bakery's puzzles, from the loaves and lamps that play out codes to the tools, jars and
// lids. Back keys lead to showLoaves and flashLampsInOrder, which act only once their flags are
// set; touch keys lead to the functions that place or change things. The loaf code goes through a
// few helpers: addBread cuts a loaf to its slot, loafPlaceOn gives its place and jump for the
// back, and jumpLoaf makes the steps. Placing a loaf and showing it later thus use the same
// positions.
constexpr double firstLoafFlag = 11;
constexpr double secondLoafFlag = 12;
constexpr double firstJarFlag = 29;
constexpr double secondJarFlag = 30;
constexpr double lampsOnFlag = 32;

constexpr int wideViewBack = 2;
constexpr int counterBack = 22;
constexpr int lampsAnswerBack = 111;
constexpr int toasterBack = 223;
constexpr int loavesAnswerBack = 1020;
constexpr int keylessLidBack = 1231;

struct LoafPlace {
    /// The second loaf stays centred.
    Vec2 first;
    /// In heights of the view.
    double jump;
};

// The same toaster is seen at three sizes, so the jump grows as the view gets closer: on a view
// 1000 high it is 15 on back 2, 40 on back 22 and 250 elsewhere. Any back not named here gets the
// close-up values.
LoafPlace loafPlaceOn(int back)
{
    if (back == wideViewBack)
        return {{0.503, 0.5}, 0.015};
    if (back == counterBack)
        return {{0.51, 0.503}, 0.04};
    return {{0.5, 0.54}, 0.25};
}

// Both slots show the same picture, each cut to its own shape.
Prop addBread(const Prop& view, int slot, Start start)
{
    // The slot picks the clip and not the picture. The loaf hangs under that clip, so whatever
    // lies outside the shape stays hidden, also while it jumps.
    Prop loaf = view.clip({"sup_%d_clip_%d.png", slot}).picture("sup_%d_bread.png", start);
    if (slot == 0)
        loaf.placeAt(loafPlaceOn(view.back()).first);
    return loaf;
}

Steps jumpLoaf(const Cue& cue, const Prop& loaf)
{
    // The empty offset makes the loaf land where it started. Only the close-up on back 223 adds
    // sounds, one before the jump and one after it.
    const Steps jump = on(loaf, act::jumpBy(0.4, {}, loafPlaceOn(cue.back()).jump * cue.height(), 1));
    if (cue.back() != toasterBack)
        return jump;
    return sound("gacha_4.mp3", {.view = cue.view()}).then(jump).sound("gacha_3.mp3", {.view = cue.view()});
}

// Once both are in, the loaves jump in the order of a code.
void showLoaves(Cue& cue)
{
    // An empty Prop stands for a loaf that is not in yet and counts as false. A single loaf is
    // therefore drawn but stays still, and the code plays only when both are there.
    Prop first = flag(firstLoafFlag) ? addBread(cue, 0, Start::Shown) : Prop();
    Prop second = flag(secondLoafFlag) ? addBread(cue, 1, Start::Shown) : Prop();
    if (first && second)
        cue.then(
            stock::backActionForAnswer(loavesAnswerBack, 1.5, 0.75, {jumpLoaf(cue, first), jumpLoaf(cue, second)}));
}

void flashLampsInOrder(Cue& cue)
{
    if (!flag(lampsOnFlag))
        return;

    // The list is in the order of the pictures, lamp 0 to lamp 4, so a place in it is the number
    // of a lamp. The order of flashing comes from the answer of back 111.
    ActionList lamps;
    for (int i = 0; i < 5; ++i)
        lamps.push_back(flash(cue.hidden("sup_%d_light_%d.png", i), 0.5, 0.3, 0.5));
    cue.then(stock::backActionForAnswer(lampsAnswerBack, "pattern", 1.2, 0.3, lamps));
}

void flipWithTurner(Cue& cue)
{
    cue.put(cue.hidden("anim_%d_0.png"), 0.7, 0.7, ".mp3");
    cue.sound("pop.mp3").put(cue.hidden("anim_%d_%d.png", 1), 0.7, 0.7, ".mp3");
    cue.sound("supo.mp3").put(cue.hidden("anim_%d_%d.png", 2), 0.7, 0.7, ".mp3");
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.5).sound(mysterySound);
}

void placeLoaf(Cue& cue)
{
    // The first loaf goes into slot 0 and the next into slot 1. This relies on flag 11 still being
    // clear while the first loaf is placed; were it set earlier, that loaf would land in slot 1.
    const bool isSecond = flag(firstLoafFlag);
    cue.put(addBread(cue, isSecond ? 1 : 0, Start::Hidden), 0.7, 0.7, "gacha_3.mp3");
    if (isSecond)
        cue.sound(mysterySound);
}

// Two strokes of the knife, and the piece inside is taken.
void sawLoaf(Cue& cue)
{
    Prop knife = cue.hidden("sup_%d_knife.png");
    cue.shown("sup_%d_cover.png");
    Prop cut = cue.hidden("back_%d_1.png");
    Prop piece = cut.shown("sup_%d_piece.png");
    // Both directions are scaled by the width, so the slant of the cut is the same whatever the
    // height. At 1000 wide a stroke goes down 120 and back up 78, ending 42 lower, and the second
    // stroke starts from there and ends at 84.
    const Steps stroke = sound("saw.mp3")
                             .moveBy(knife, 0.25, Vec2{0.02, -0.12} * cue.width(), Ease::inOut(1.3))
                             .moveBy(knife, 0.25, Vec2{-0.02, 0.078} * cue.width(), Ease::inOut(1.3))
                             .wait(0.5);

    cue.put(knife, 0.7, 0.7, ".mp3")
        .repeat(2, stroke)
        .fadeOut(knife, 0.5)
        .put(cut, 0.7, 0.7, ".mp3")
        .fadeOut(piece, 0.5);
}

void wipeChalk(Cue& cue)
{
    Prop eraser = cue.hidden("sup_%d_eraser.png").z(2);
    const SwipeWork strokes{
        .path = zigzag({0.5, 0.5}, {0.075, 0}, {0, -0.3}, 7),
        .hidden = {cue.child("sup_%d_chalk.png"), eraser},
        .sounds = "goshigoshi.mp3",
        .step = 0.2,
    };
    cue.then(stock::swipeAction(eraser, cue, strokes)).sound(mysterySound);
}

// With both jars in place the machine starts, and gives up a plug.
void placeHoneyJar(Cue& cue)
{
    const int jar = cue.number();
    cue.put(cue.anchored({"sup_%d_honey_%d.png", jar}, {0.5, 0.5}), 0.7, 0.5, "goto.mp3");

    // Each jar checks the flag of the other one: jar 1 needs flag 29, jar 0 needs flag 30. The jar
    // that comes first starts nothing.
    if ((jar == 1 && flag(firstJarFlag)) || (jar == 0 && flag(secondJarFlag))) {
        Prop moving = cue.hidden("anim_%d.png");
        Prop opened = moving.hidden("back_%d_1.png");
        opened.shown("sup_%d_plug.png");
        cue.wait(0.5).sound("zuzuzu.mp3").put(moving, 0.7, 0.5).put(opened, 0.7, 0.5).sound(mysterySound);
    }
}

// The view steps back, and the lid opens. All boxes but one hold a key.
void openLid(Cue& cue)
{
    const int back = parentBack(cue.back());
    // This asks the back that was touched, not its parent, because the parent is the same kind of
    // wider view whether or not the box holds a key.
    const bool holdsKey = cue.back() != keylessLidBack;
    Prop view = cue.hidden("back_%d.png", back);
    Prop opened = view.hidden("back_%d_1.png", back);
    if (holdsKey)
        opened.shown("sup_%d_key.png", back);

    cue.wait(0.3)
        .put(view, 0.7, 0.7)
        .sound(holdsKey ? "goto.mp3" : "kapa.mp3")
        .put(opened, 0.7, 0.5)
        .sound(mysterySound);
}

const KeyTable backKeys{
    exact("breads", showLoaves),
    exact("light", flashLampsInOrder),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("knob", withMystery(putPicture("back_%d_1.png", 0.7, 0.7, "kacha_3.mp3"))),
    use("turner", flipWithTurner),
    use("bread", placeLoaf),
    use("knife", sawLoaf),
    use("button", putPicture("back_%d_1.png", 0.7, 0.5, "kacha_3.mp3")),
    use("eraser", wipeChalk),
    usePrefix("honey", placeHoneyJar),
    use("plug", withMystery(putPicture("sup_%d_plug.png", 0.7, 0.7, "goro.mp3"))),
    use("axe", splitWood),
    prefix("cloud", speechBubble({0.57, 0.58})),
    exact("disable", refuse()),
    exact("openLid", openLid),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

// Keeps the beat of the answer once through, and shows nothing.
const KeyTable answerKeys{
    exact("brush", demonstrateWithoutPictures(1.0, 0.5, 1)),
};

struct BakeryActionManager final : RoomScript {
    BakeryActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = deviceAndKeyItemKeys();
        tables.hint = patternAndCubeHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<BakeryActionManager> registration{"bakery"};

} // namespace
} // namespace obrin::rooms
