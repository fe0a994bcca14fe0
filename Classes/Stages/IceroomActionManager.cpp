// The ice room: penguins, a mould to fill and freeze, an ice-cream machine, and walls of ice to saw and crack.

#include "Classes/Stages/Shared/BoxIceAndMold.h"
#include "Classes/Stages/Shared/HiddenFinds.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double pictureSolvedFlag = 29;
constexpr int coneBack = 210;
constexpr int waffleBack = 222;
constexpr int sawBoxBack = 1020;
constexpr int iceCreamBack = 2101;

Steps mistAction(int back, const Prop& view)
{
    return emitEntry(view, back, 0);
}

// The outer handles swing one way, the inner ones the other.
Steps handleAction(const Prop& view, int index, ShowType type)
{
    const double angle = index == 0 || index == 3 ? 60 : -60;
    return sound("goro.mp3", {.view = type})
        .then(stock::swingAction(angle, 0.3, view.child("sup_%d_%d.png", index), 1.1));
}

void flashArrows(Cue& cue)
{
    if (!flag(pictureSolvedFlag))
        cue.wait(0.5).flash(cue.hidden("sup_%d_arrows.png"), 0.5, 0.5, 0.5).loop();
}

void placePenguin(Cue& cue)
{
    Prop penguin = cue.anchored("sup_%d_penguin_0.png", {0.5, 0.5});
    stock::setPositionWithMap(cue, penguin, backGadgetData("switchSprites", cue.back(), cue.number()));
    cue.put(penguin, 0.7, 0.5, "koto.mp3");
}

void sawThroughIce(Cue& cue)
{
    Prop sawn = cue.hidden("back_%d_1.png");
    Prop saw = cue.clip("sup_%d_clip.png").anchored("sup_%d_saw.png", {0.5, 0.5});
    Steps toAndFro = moveBy(saw, 0.25, cue.at(-0.1, -0.025)).moveBy(saw, 0.25, cue.at(0.1, -0.025));

    cue.put(saw, 0.7, 0.7).sound("saw.mp3").together({repeat(4, toAndFro), wait(1.5).put(sawn)});
    revealBack({.back = 13, .sound = "door_1.mp3", .contents = "sup_%d_lid.png", .changedHold = 1.0})(cue);
    cue.sound(mysterySound);
}

// This side is unbolted, then the other, and the weight comes free.
void unboltWeight(Cue& cue)
{
    const int otherBack = cue.back() == 1030 ? 1031 : 1030;
    Prop unbolted = cue.hidden("anim_%d.png");
    Prop otherSide = cue.hidden("back_%d.png", otherBack);
    Prop otherUnbolted = cue.hidden("anim_%d.png", otherBack);
    Prop view = cue.hidden("back_103.png");
    Prop opened = cue.hidden("back_103_1.png");
    opened.shown("sup_103_weight.png");

    cue.sound("kacha_2.mp3")
        .put(unbolted, 0.7, 0.7)
        .put(otherSide, 0.7, 1.0)
        .sound("kacha_2.mp3")
        .put(otherUnbolted, 0.7, 1.0)
        .put(view, 1.0, 1.0)
        .sound("gata.mp3")
        .put(opened, 0.7, 0.5)
        .sound(mysterySound);
}

// The weight breaks through the ice in the dark.
void dropWeight(Cue& cue)
{
    Prop weight = cue.hidden("sup_%d_weight.png");
    Prop hole = cue.hidden("back_%d_1.png");
    Prop dark = cue.curtain();

    cue.put(weight, 0.7, 0.7, "goto.mp3")
        .put(dark, 0.7, 0.5)
        .sound("stone-break1.mp3")
        .wait(0.8)
        .sound("bashaa.mp3")
        .put(hole, 0, 1.5)
        .fadeOut(dark, 1.0)
        .sound(mysterySound);
}

void fillMold(Cue& cue)
{
    Prop empty = cue.hidden("sup_%d_mold_0.png");
    Prop dipped = cue.hidden("sup_%d_mold_1.png");
    Prop full = cue.hidden("sup_%d_mold_2.png");

    cue.put(empty, 0.5, 0.7, ".mp3")
        .change(0.7, 0.5, empty, dipped, "bubble.mp3")
        .wait(0.7)
        .change(0.7, 0.5, dipped, full, "water.mp3")
        .wait(0.7)
        .fadeOut(full, 0.5);
}

// The freezer shuts on the mould, its timer runs, and it opens in a cloud of mist.
void freezeWater(Cue& cue)
{
    Prop mold = cue.hidden("sup_%d_mold.png");
    Prop shut = cue.hidden("back_%d.png");
    Prop ice = cue.hidden("sup_%d_mold_ice.png");
    Prop folded = cue.hidden("sup_%d_fold.png");
    Prop opened = cue.hidden("sup_%d_0_1.png");

    cue.put(mold, 0.5, 1.0, ".mp3")
        .put(shut, 0.3, 0.7, "box_1.mp3")
        .sound("timer.mp3")
        .wait(3.0)
        .then(mistAction(cue.back(), cue))
        .put(ice, 0, 0.7, "ban.mp3")
        .put(folded, 0.5, 0.7, "box_1.mp3")
        .put(opened, 0.7, 0.7, ".mp3");
}

void fitStar(Cue& cue)
{
    Prop star = cue.hidden("sup_%d_star.png");
    Prop cone = cue.hidden("sup_%d_corn.png");
    cue.put(star, 0.7, 1.0, "koto.mp3").put(cone, 0.3, 0.7, "box_1.mp3");
}

void placeCone(Cue& cue)
{
    Prop placed = cue.hidden("back_%d_1.png");
    Prop view = cue.hidden("back_%d.png", coneBack);
    Prop opened = view.hidden("back_%d_1.png", coneBack);
    view.shown("sup_%d_corn.png", coneBack);

    cue.put(placed, 0.7, 1.0, "pop.mp3")
        .put(view, 0.7, 1.0, ".mp3")
        .sound("box_1.mp3")
        .put(opened, 0.5, 0.5, ".mp3")
        .sound(mysterySound);
}

void smashIce(Cue& cue)
{
    smashWithHammer(cue, cue.anchored("back_%d_1.png", {0.5, 0.5}), {0.9, 0.3}, "glass-break2.mp3");
    cue.wait(0.7);
}

void openSawBox(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", sawBoxBack);
    view.shown("sup_%d_saw.png", sawBoxBack);
    cue.wait(0.3).sound("box_1.mp3").put(view, 0.5, 0.5).sound(mysterySound);
}

void puffMist(Cue& cue)
{
    cue.then(mistAction(cue.back(), cue));
}

void openWaffleIron(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", waffleBack);
    Prop opened = view.hidden("back_%d_1.png", waffleBack);
    cue.wait(0.3).put(view, 0.7, 0.7).sound("box_1.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

// The machine whirs and serves four scoops.
void serveIceCream(Cue& cue)
{
    cue.wait(0.5).put(cue.hidden("back_%d_1.png", iceCreamBack), 0.7, 1.5, "weeen.mp3");
    for (int scoop = 0; scoop < 4; ++scoop)
        cue.sound("pop_short_1.mp3").put(cue.hidden("sup_%d_%d.png", iceCreamBack, scoop), 0.3, 0.3);
    cue.wait(0.7).sound(mysterySound);
}

void pullHandle(Cue& cue)
{
    cue.then(handleAction(cue, cue.number(), ShowType::Live));
}

void crackIce(Cue& cue)
{
    const Particles splinters{
        .file = "particle_shower.plist",
        .count = 200,
        .duration = 0.1,
        .position = {0.5_w, 0.55_h},
        .positionVariance = {0.3_w, 0.25_w},
        .angle = {90, 25},
        .speed = {0.5_h},
        .gravity = {0, -1.0_h},
        .life = {1.0},
        .startSize = {0.01_w, 0.005_w},
        .endSize = {0.01_w},
        .endSpin = {360},
        .startColor = {1, 1, 1, 1},
        .endColor = {1, 1, 1, 1},
        .zOrder = 1,
    };
    Prop cracked = cue.hidden("back_%d_1.png");

    cue.wait(0.7).together({put(cracked, 0.1, 2.0, "ice_attack.mp3"), emit(cue, splinters)}).sound(mysterySound);
}

// The handles swing in turn, each with a mark flashing on it.
void swingHandlesInTurn(Cue& cue)
{
    cue.wait(1.0);
    for (int index = 0; index < 4; ++index) {
        Prop mark = cue.child("sup_%d_%d.png", index).hidden("sup_%d_hint_%d.png", index);
        mark.run(flash(mark, 0.5, 1.0, 0.5).loop());
        cue.then(handleAction(cue, index, cue.view())).wait(0.5);
    }
    cue.loop();
}

const KeyTable backKeys{
    exact("picture", flashArrows),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    usePrefix("penguin", placePenguin),
    use("saw", sawThroughIce),
    use("wrench", unboltWeight),
    use("weight", dropWeight),
    use("mold", fillMold),
    use("water", freezeWater),
    use("star", fitStar),
    use("corn", placeCone),
    use("hammer", smashIce),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("openBox", openSawBox),
    exact("mist", puffMist),
    exact("openWaffle", openWaffleIron),
    exact("icecream", serveIceCream),
    prefix("handle", pullHandle),
    exact("crack", crackIce),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("cards", cycleStates(4)),
    exact("handles", swingHandlesInTurn),
    exact("board", flashMarksInTurn({.count = 4, .before = 1.0})),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct IceroomActionManager final : RoomScript {
    IceroomActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = boxIceAndMoldItemKeys();
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<IceroomActionManager> registration{"iceroom"};

} // namespace
} // namespace obrin::rooms
