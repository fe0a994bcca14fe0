// The dome: lights that blink a code, shooting stars, a scrolling screen, and a lever that swaps two pictures.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Stages/Shared/CoinLidAndTrunk.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Turns the dome room's keys into animations: a handler gathers steps on the Cue it is given, and
// the key tables at the end pair handlers with keys for backs, touches, items, hints and answers.
// The handlers for a back loop for as long as it is shown, and two of them add nothing until a
// flag is raised. Those for touches play a scene once and often end by laying another back over
// the view to show what has changed there. The lever's state is shared: pullLever and
// showLeverSwapping read it and both use leverAction, but only pullLever writes it.
constexpr double secondBottleFlag = 9;
// placeBottle asks for flag 10 when bottle 1 goes in, and for flag 9 when bottle 2 does.
constexpr double firstBottleFlag = 10;
constexpr double starsOutFlag = 15;
constexpr double screenOnFlag = 24;

constexpr int lightsAnswerBack = 1300;
constexpr int starsAnswerBack = 1021;
constexpr int rabbitsBack = 14;
constexpr int windowBack = 21;
constexpr int leverBack = 111;
constexpr int bottlesBack = 120;
constexpr int screenBack = 131;

/// Which of the lever's two states the room shows.
constexpr const char* leverStateKey = "picture";

int otherLeverState(int state)
{
    // Any state but 0 gives 0, so the result fits the picture names, which end in 0 or 1.
    return state == 0 ? 1 : 0;
}

// The lever goes from `state` to the other one, and the picture beside it changes with it.
Steps leverAction(const Prop& view, ShowType type, int state)
{
    const int other = otherLeverState(state);
    // The old lever and picture are looked up among the view's children, so the state passed in
    // has to be the one on show.
    Prop oldLever = view.child("sup_%d_lever_%d.png", state);
    Prop newLever = view.reused("sup_%d_lever_%d.png", other);
    Prop oldPicture = view.child("sup_%d_picture_%d.png", state);
    Prop newPicture = view.reused("sup_%d_picture_%d.png", other);
    // The new picture starts 0.3 s into the old one's fade of 0.5 s, so the two overlap for 0.2 s.
    return sound("goro.mp3", {.view = type})
        .change(0.5, 0.3, oldLever, newLever)
        .together({fadeOut(oldPicture, 0.5), wait(0.3).put(newPicture, 0.5, 0)});
}

// The lights blink the code; those of its second half stand in the lower row.
void blinkLights(Cue& cue)
{
    const std::vector<int> digits = answerDigits(lightsAnswerBack);
    const int count = static_cast<int>(digits.size());
    cue.wait(0.7);
    for (int j = 0; j < count; ++j) {
        // The halves are whole numbers: six digits put three lights in each row, while five put
        // two in row 0 and three in row 1.
        Prop light = cue.hidden("sup_%d_light_%d_%d.png", digits[j], j >= count / 2 ? 1 : 0);
        cue.flash(light, 0.3, 0.3, 0.7);
    }
    cue.wait(0.7).loop();
}

// A star shoots across the sky, from the right for the digit 0 and from the left for 1.
Steps shootStar(const Prop& sky, int star)
{
    // Star 0 starts at x = 1.0_w and heads for 225 degrees, down to the left; star 1 starts at x =
    // 0 and heads for 315, down to the right.
    const Particles shootingStar{
        .file = "kirakira.plist",
        .count = 16,
        .duration = 0.1,
        .position = {(1 - star) * 1.0_w, 0.85_h},
        .angle = {225.0 + 90 * star, 1},
        .speed = 1.25_w,
        .life = 3.0,
        .startSize = {0.1_w, 0},
        .endSize = 0.1_w,
        .startColor = {1, 1, 0.7, 1},
        .endColor = {1, 1, 0.7, 1},
    };
    return emit(sky, shootingStar);
}

void shootStarsInOrder(Cue& cue)
{
    if (!flag(starsOutFlag))
        return;

    Prop sky = cue.clip("sup_%d_clip.png");
    // The place in this list is the digit it stands for, so the two stars must keep their order.
    cue.then(stock::backActionForAnswer(starsAnswerBack, "useInput", 2.0, 1.0, {shootStar(sky, 0), shootStar(sky, 1)}));
}

// Five lines scroll over the screen, one every 1.5 s once the first have passed.
void scrollScreen(Cue& cue)
{
    if (!flag(screenOnFlag))
        return;

    struct Pauses {
        double first;
        double second;
    };
    constexpr Pauses pauses[]{{0, 3.0}, {0, 4.5}, {1.5, 4.5}, {3.0, 4.5}, {4.5, 4.5}};

    Prop screen = cue.clip("sup_%d_clip.png");
    const double travel = (cue.back() == screenBack ? 0.78 : 0.25) * cue.width();
    // The path is centred on the view: on back 131 a line runs from 0.89 of the width to 0.11,
    // elsewhere from 0.625 to 0.375.
    const double start = cue.width() / 2 + travel / 2;
    for (int i = 0; i < std::ssize(pauses); ++i) {
        Prop line = screen.shown("sup_%d_line_%d.png", i < 3 ? i : 0);
        if (i >= 1)
            line.setPosition({start, line.position().y});
        // After the move the line jumps back to the start, so that the next pass, which is
        // relative, covers the same path.
        const Steps pass = moveBy(line, 3.0, {-travel, 0}).on(line, act::place({start, line.position().y}));
        line.run(
            wait(pauses[i].first).then(pass).wait(pauses[i].second).then(pass).repeat(endless, wait(4.5).then(pass)));
    }
}

// The closed thing fades in, and after the sound the open one.
Handler openInHand(const char* closed, const char* open, const char* sound)
{
    // The handler keeps the three pointers and not the text, so the strings must outlive it, as
    // the literals in itemKeys do.
    return [=](Cue& cue) {
        Prop closedPicture = cue.hidden(closed);
        Prop openPicture = cue.hidden(open);
        cue.put(closedPicture, 1.0, 1.0).sound(sound).put(openPicture, 0.7, 1.0);
    };
}

// Swaps the lever and its picture to the other state and back, then flashes the hint. The two
// swaps cancel out, so the loop can start again from the state it was built with. The remembered
// state is only read. The first leverAction must be built before the second, which looks for the
// pictures that the first one brings into the view.
void showLeverSwapping(Cue& cue)
{
    const int state = otherFlag(leverStateKey);
    cue.wait(0.7).then(leverAction(cue, cue.view(), state));
    cue.wait(0.7).then(leverAction(cue, cue.view(), otherLeverState(state)));
    cue.then(stock::flashAction(cue.hidden("sup_%d_hint.png"), 0.5, 0.5, 0.5, 0.5)).loop();
}

void cutWithScissors(Cue& cue)
{
    Prop opened = cue.reused("back_%d_1.png");
    Prop open = cue.reused("sup_%d_scissors_0.png");
    Prop shut = cue.reused("sup_%d_scissors_1.png");
    cue.put(open, 0.5, 0.5)
        .together({change(0.1, 0.1, open, shut), sound("sword_2.mp3"), put(opened, 0.2, 0.3)})
        .fadeOut(shut, 0.5)
        .wait(0.5)
        .sound(mysterySound);
}

// The bottle is set down. The second of the two opens the box, whose switch then stands open.
void placeBottle(Cue& cue)
{
    const int bottle = cue.number();
    // Raised by one, so that the opened box, added later, does not cover the bottle.
    Prop placed = cue.anchored({"sup_%d_bottle_%d.png", bottle}, {0.5, 0.5}).z(1);
    cue.put(placed, 0.5, 0.5, "koto.mp3");
    if ((bottle == 1 && flag(firstBottleFlag)) || (bottle == 2 && flag(secondBottleFlag))) {
        Prop opened = cue.hidden("sup_%d_0_1.png");
        cue.sound("box_1.mp3").put(opened).sound(mysterySound);
        // This is set while the steps are being gathered and is not one of them, unlike the
        // lever's state in pullLever.
        AnswerManager::getInstance()->pushBackTemporaryFlag(cue.name("switch_sup_%d_0"), 1);
    }
}

// The seeds are scattered, and the rabbits come for them.
void scatterSeeds(Cue& cue)
{
    Prop fed = cue.hidden("back_%d_1.png");
    Prop bag = cue.anchored("sup_%d_bag.png", {0.5, 0.5});
    cue.put(bag, 0.7, 0.7, ".mp3")
        .repeat(2, on(bag, act::jumpBy(0.3, {0, 0}, 0.05 * cue.height(), 1)).sound("sa.mp3").wait(0.25))
        .put(fed, 0.7, 0.5)
        .fadeOut(bag, 0.7);

    Prop view = cue.hidden("back_%d.png", rabbitsBack);
    view.shown("sup_%d_seeds.png", rabbitsBack);
    // The seeds come in together with the view, but the rabbits start hidden so that they can
    // follow after the sound.
    Prop rabbits = view.hidden("sup_%d_rabbits.png", rabbitsBack);
    cue.put(view, 1.0, 0.7).sound("pop.mp3").put(rabbits, 1.0, 0.7).sound(mysterySound);
}

// The button is fitted, with its mark where the dial's data places it.
void fitButton(Cue& cue)
{
    const int button = cue.number();
    // The dial's entry is picked by the button's number, and only its pos_x is used; the mark
    // keeps its own height.
    const ValueMap& place = backGadgetData("rotateSprites", cue.back(), button);
    Prop fitted = cue.anchored({"sup_%d_button_%d.png", button}, {0.5, 0.5});
    fitted.shown("sup_%d_input.png").placeX(place["pos_x"].asDouble());
    cue.put(fitted, 0.5, 0.7, "kacha_3.mp3");
}

void fitLever(Cue& cue)
{
    Prop fitted = cue.anchored("back_%d_1.png", {0.5, 0.5});
    cue.put(fitted, 0.5, 0.5, "koto.mp3");
    Prop view = cue.anchored({"back_%d.png", leverBack}, {0.5, 0.5});
    view.shown("sup_%d_lever_0.png", leverBack);
    view.dress(leverBack);
    cue.put(view, 0.7, 0.7).sound(mysterySound);
}

// Two screws come out, and behind the cover lies a slingshot.
void unscrewCover(Cue& cue)
{
    for (int i = 0; i < 2; ++i) {
        Prop hole = cue.hidden("sup_%d_hole_%d.png", i);
        cue.sound("kacha_1.mp3").put(hole);
    }
    Prop opened = cue.anchored("back_%d_1.png", {0.5, 0.5});
    // The slingshot is part of the opened picture and appears with it, without a step of its own.
    opened.shown("sup_%d_slingshot.png");
    cue.put(opened, 0.5, 0.5, "goto.mp3").sound(mysterySound);
}

// In the dark the stone flies, and glass breaks.
void shootSlingshot(Cue& cue)
{
    Prop slingshot = cue.anchored("sup_%d_slingshot.png", {0.5, 0.5});
    Prop dark = cue.curtain();
    cue.put(slingshot, 0.7, 0, "rope.mp3")
        .together({put(dark, 2.0, 0.5, "mp3"), moveBy(slingshot, 1.0, cue.at(0, -0.05))})
        .sound("swing_3.mp3")
        .wait(0.5)
        .sound("glass-break1.mp3")
        .wait(1.0);
    Prop broken = cue.hidden("back_%d_1.png", windowBack);
    cue.put(broken, 1.5, 0.7).sound(mysterySound);
}

void lightUpBottles(Cue& cue)
{
    Prop shelf = cue.hidden("sup_%d_0_1.png", bottlesBack);
    for (int i = 0; i < 4; ++i)
        shelf.shown("sup_%d_bottle_%d.png", bottlesBack, i);
    // The bottles belong to the shelf's fade, while the lights wait for their own step and lie
    // above the bottles.
    Prop lights = shelf.hidden("sup_%d_lights.png", bottlesBack).z(1);
    cue.wait(0.3).put(shelf, 0.7, 0.7).sound("spotlight_0.mp3").put(lights, 0.7, 1.0).sound(mysterySound);
}

void switchOnScreen(Cue& cue)
{
    Prop view = cue.overlay(screenBack);
    Prop screen = view.clip({"sup_%d_clip.png", screenBack});
    Prop line = screen.hidden("sup_%d_line_0.png", screenBack);
    cue.wait(0.3).put(view, 0.7, 0.7).sound("robot_start.mp3").put(line, 0.7, 1.0).sound(mysterySound);
}

// The lever swaps the pictures, and the room remembers which one it shows.
void pullLever(Cue& cue)
{
    const int state = otherFlag(leverStateKey);
    // The new state is stored as the last step, once the swap has played. The state is captured by
    // value because the handler has returned by then.
    cue.then(leverAction(cue, ShowType::Live, state)).call([state] {
        setOtherFlag(leverStateKey, otherLeverState(state));
    });
}

const KeyTable backKeys{
    exact("starlight", blinkLights),
    exact("star", shootStarsInOrder),
    exact("screen", scrollScreen),
};

// The key clear fits both its exact entry and the prefix entry after it, so keep the exact one
// first.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("knob", putPicture("back_%d_1.png", 0.7, 1.0, "koto.mp3")),
    use("scissors", cutWithScissors),
    usePrefix("bottle", placeBottle),
    use("feed", scatterSeeds),
    usePrefix("button", fitButton),
    use("lever", fitLever),
    use("driver", unscrewCover),
    use("slingshot", shootSlingshot),
    prefix("cloud", speechBubble({0.68, 0.65})),
    exact("disable", refuse()),
    exact("openLid", openLidOnCoin),
    exact("lightup", lightUpBottles),
    exact("screen", switchOnScreen),
    exact("lever", pullLever),
    exact("openShelf", openShelfOnTrunk),
    exact("clear", [](Cue& cue) { cue.endTitle(); }),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openInHand("box.png", "box_open.png", "kapa.mp3")),
    exact("openBook", openInHand("book.png", "book_open.png", "put_book.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()),
    exact("rotation", turnPicture(180)), exact("hints", flashMarksInTurn({.count = 5})),
    exact("cards", cycleCountedStates),  exact("lever", showLeverSwapping),
};

const KeyTable answerKeys{
    exact("handles", demonstrateWithoutPictures(1.5, 0.7)),
};

// Hands the tables to RoomScript; a table that is not assigned here has no effect. Repair and
// touch log are left as RoomScript sets them.
struct DomeActionManager final : RoomScript {
    DomeActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Nothing uses this object by name: constructing it at start-up ties the class to the stage name.
// It stands below the tables because statics in one file are built from top to bottom.
const StageRegistration<DomeActionManager> registration{"dome"};

} // namespace
} // namespace obrin::rooms
