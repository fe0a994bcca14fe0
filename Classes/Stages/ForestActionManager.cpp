// The forest: a river with drifting logs, a wall of ivy, a bridge, crows, and a road that forks again and again.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Stages/Shared/DustCloud.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Answers the forest's keys with handlers that chain steps onto a Cue, and keeps the state of the
// forking road between taps. Some handlers rely on pictures that others have made: hangVines names
// the clip and the vines that pullAction and dropWrench look up later. For the road, chooseRoad
// judges a tap against the temporary flag "road", records the result in the passcode of
// AnswerManager, draws the way for the next fork, and then shows either that fork or the road's
// end.
constexpr double roadFoundFlag = 9;

constexpr int keyholeBack = 8;
constexpr int ivyBack = 32;
constexpr int crowsBack = 35;
constexpr int forkBack = 45;
constexpr int roadEndBack = 50;

// The river and the ivy

// Two pictures of ripples follow each other across the view, without a seam.
void driftRipples(const Prop& view)
{
    // Both pictures move at 12 for each width, so they stay one width apart. The first goes from
    // 0.5 to -0.5 in 12 and jumps to 1.5 just as the second, which started at 1.5, reaches 0.5.
    // From then on each needs 24 for two widths before it jumps back.
    const auto pass = [&](Node* ripples, int widths) {
        return moveBy(ripples, 12 * widths, view.at(-widths, 0)).moveTo(ripples, 0, view.at(1.5, 0.5));
    };
    Prop river = view.clip("sup_%d_clip.png");
    Prop first = river.shown("sup_41_wave.png").setOpacity(25);
    Prop second = river.shown("sup_41_wave.png").setOpacity(25).placeX(1.5);
    view.run(together({pass(first, 1).then(pass(first, 2).loop()), pass(second, 2).loop()}));
}

// The logs come by one at a time, in the order of a code.
void flowRiver(Cue& cue)
{
    stock::createWave3DSprite(cue, cue.name("sup_%d_water.png"), 5.0, {0.05, 0.05}, 3, 0.02, endless);
    driftRipples(cue);

    // Log 2 comes by three times and log 0 twice. At 6.0 for each of the six, a round takes 36,
    // and the pause of 3.0 marks where the code begins again.
    for (int number : {0, 2, 1, 2, 0, 2}) {
        const Name name{"sup_%d_wood_%d.png", cue.back() == 40 ? 40 : 41, number};
        Prop log = cue.childNamed(name);
        // A number that comes up again reuses the log made earlier, which the last step of its
        // pass has moved from -0.5 back to 1.5, out of sight on the right.
        if (!log)
            log = cue.picture(name, Start::Shown).placeX(1.5);
        cue.together({moveBy(log, 6.0, cue.at(-2, 0)), stock::jumpAction(0.01 * cue.height(), 1.0, log, 1.0, 3)})
            .moveBy(log, 0, cue.at(2, 0));
    }
    cue.wait(3.0).loop();
}

void hangVines(Cue& cue)
{
    // The name is how pullAction and dropWrench find this clip, so the vines must be hung before
    // either of them runs.
    Prop wall = cue.clip().named("clip");
    int number = 0;
    for (double x : {0.2, 0.5, 0.75}) {
        Prop vine = wall.anchored({"sup_32_%d.png", number++}, {x, 1}, Start::Shown);
        // Hangs each vine 0.05 too high. pullAction draws it down by the same 0.05, so its upper
        // end does not come into view.
        vine.setPosition(vine.position() + cue.at(0, 0.05));
    }
}

Steps pullAction(const Prop& view, int number, ShowType type)
{
    Prop vine = view.child("clip").child("sup_32_%d.png", number);
    // The resting place is read while the steps are being built, so the vine should be at rest
    // then. The second half moves back to it and scales by 1 / 1.1, which undoes the 1.1 and keeps
    // repeated pulls from stretching the vine.
    const Vec2 rest = vine.position();
    return together({
                        moveTo(vine, 0.3, rest - view.at(0, 0.05), Ease::inOut(1.5)),
                        sound("pop.mp3", {.view = type}),
                        on(vine, act::scaleBy(0.3, 1, 1.1)),
                    })
        .together({moveTo(vine, 0.3, rest, Ease::inOut(1.5)), on(vine, act::scaleBy(0.3, 1, 1 / 1.1))});
}

void pullVine(Cue& cue)
{
    cue.then(pullAction(cue, cue.number(), ShowType::Live));
}

void pullVinesInOrder(Cue& cue)
{
    // Each digit of the code is used as the number of a vine, so it has to be 0, 1 or 2.
    for (int vine : answerDigits(ivyBack))
        cue.wait(0.5).then(pullAction(cue, vine, cue.view()));
    cue.wait(1.5).loop();
}

void dropWrench(Cue& cue)
{
    // Falls from 1.25 to 1.25 - 1.5 = -0.25, so it starts above the view and ends below it, after
    // one full turn.
    Prop wrench = cue.child("clip").shown("sup_32_wrench.png").placeY(1.25);
    cue.sound("fall.mp3").together({moveBy(wrench, 1.0, cue.at(0, -1.5)), rotateBy(wrench, 1.0, 360)}).wait(0.5);
}

// The items

Handler putWithChime(Name picture, double hold, std::string sound)
{
    // The handler is kept in the table long after this function has returned, so it owns its
    // picture name and sound instead of referring to the parameters.
    return [=, picture = std::move(picture), sound = std::move(sound)](Cue& cue) {
        cue.put(cue.anchored(picture, {0.5, 0.5}), 0.5, hold, sound);
        cue.chime();
    };
}

// The arrow hits the button, and the bridge comes down.
void shootBridgeButton(Cue& cue)
{
    Prop arrow = cue.anchored("sup_41_arrow.png", {0.42, 0.643});
    Prop lowered = cue.hidden("sup_41_bridge_1.png");
    cue.fadeIn(arrow, 0.5)
        .wait(0.5)
        .sound("arrow.mp3")
        .scaleBy(arrow, 0.2, 0.1, Ease::out(1.5))
        .sound("hit.mp3")
        .fadeOut(cue.child("sup_41_button.png"), 0.2)
        .wait(0.5)
        .together({
            change(1.0, 0.5, cue.child("sup_41_bridge_0.png"), lowered, "gogogo.mp3"),
            stock::swingAction(cue.at(0, 0.01), 0.1, cue, 1.0, Swing::OneSided, 5),
        })
        .fadeOut(arrow, 0.3);
}

void crackEgg(Cue& cue)
{
    Prop cracked = cue.hidden("sup_19_egg_1.png");
    Prop berry = cracked.shown("sup_19_berry.png");
    Prop hammer = cue.anchored("sup_19_hammer.png", {0.8, 0.66});
    // Prepared here but played by hammerBlow, so that the dust and the cracked egg belong to the
    // blow. The berry comes in with the cracked egg and fades afterwards.
    const Steps crack = emit(cue, dustCloud()).change(0.7, 0.7, cue.child("sup_19_egg.png"), cracked);

    cue.then(hammerBlow(cue, hammer, crack)).fadeOut(berry, 0.5);
}

void unboltBoards(Cue& cue)
{
    for (int i = 0; i < 2; ++i) {
        cue.wait(0.5)
            .sound("kacha_2.mp3")
            .fadeOut(cue.child("sup_54_bolts_%d.png", i), 0.5)
            .sound("pop.mp3")
            .fadeOut(cue.child("sup_54_board_%d.png", i), 0.5)
            .wait(0.5);
    }
}

void placePyramid(Cue& cue)
{
    // The pictures are numbered from 2: pyramid 0 shows sup_52_2_0.png.
    cue.put(cue.hidden("sup_52_%d_0.png", cue.number() + 2), 0.5, 0.5, "kacha.mp3");
}

void giveLetter(Cue& cue)
{
    Prop letter = cue.hidden("sup_13_letter.png");
    Prop man = cue.child("sup_13_man.png").pivotAt({0.5, 0.3});
    Prop reading = cue.hidden("sup_13_paper.png");
    cue.then(stock::giveAction(letter, 0.5, 0.7, true))
        .sound("pop.mp3")
        .on(man, stock::createBounceAction(man, 0.2))
        .wait(0.5)
        .change(0.7, 0.7, man, reading, "page.mp3");
}

// The taps

void knockLaddersDown(Cue& cue)
{
    Prop ladders = cue.anchored("sup_20_ladders.png", {0.5, 0.35}).setRotation(90);
    const Vec2 fall = cue.at(0, -0.25);
    // Starts the ladders 0.25 higher and turned by 90, so that the move and the turn of -90 leave
    // them upright at their anchored place.
    ladders.setPosition(ladders.position() - fall);
    cue.wait(0.3)
        .together({fadeIn(ladders, 0.5), rotateBy(ladders, 0.3, -90), moveBy(ladders, 0.3, fall)})
        .sound("goto.mp3")
        .wait(1.0)
        .fadeOut(ladders, 0.5);
}

void scareCrowsOff(Cue& cue)
{
    Prop view = cue.overlay(crowsBack);
    Prop crows = view.hidden("sup_35_crows.png");
    cue.fadeIn(view, 1.0).wait(0.5).sound("pigeon-take-off1.mp3").put(crows, 0.5, 0.5, "crow.mp3");
}

void crowsGuardGate(Cue& cue)
{
    ActionList bounces;
    for (int i = 0; i < 3; ++i)
        bounces.push_back(stock::createBounceAction(cue.child("sup_63_crow_%d.png", i), 0.2));
    cue.sound("crow.mp3").together(bounces);
}

// The road

/// Which way leads on, as the temporary flag "road" holds it. At the first fork it is the left.
enum class Way { Undrawn = 0, Left = 1, Right = 2 };

Way rightWay()
{
    // While nothing has been stored the flag reads 0, which is Way::Undrawn.
    return static_cast<Way>(temporaryFlag("road"));
}

void setRightWay(Way way)
{
    setTemporaryFlag("road", static_cast<int>(way));
}

// Notes the choice in the passcode, and tells whether the last six were all right.
bool completesWalk(bool isRightChoice)
{
    constexpr std::string_view allRight = "111111";
    AnswerManager* answers = AnswerManager::getInstance();
    answers->appendPasscode(isRightChoice ? "1" : "0");
    // Keeps a window of the last six choices. After 011111 a right choice gives 0111111; the
    // oldest is dropped, 111111 is left, and the walk is complete. A wrong choice therefore costs
    // six right ones in a row.
    if (answers->getPasscode().size() > allRight.size())
        answers->erasePasscode(0, false);
    return answers->getPasscode() == allRight;
}

Prop roadPicture(const Prop& view)
{
    // The clip and the road are looked up by name first, so that one picture serves every fork
    // instead of a new one being laid over the last.
    Prop clip = view.child("clip");
    if (!clip)
        clip = view.clip().named("clip");
    Prop road = clip.child("backName");
    return road ? road : clip.shown("back_45.png").named("backName").dressWithoutGadgets(forkBack);
}

void showNextFork(const Prop& road, Way way)
{
    // The children go because they were dressed for the fork before. The plain picture means left,
    // the replacement right.
    road.removeChildren().setPicture(way == Way::Left ? "back_45.png" : "sup_45_replace.png");
}

void reachRoadEnd(const Prop& view, const Prop& road)
{
    road.setPicture("back_50.png");
    // Fits the new picture to the view's width. The test keeps a missing or empty picture from
    // causing a division by zero.
    if (road && road.width() > 0)
        road.setScale(view.width() / road.width());
    road.dressWithoutGadgets(roadEndBack);
    queueWarp(roadEndBack);
    queueFlag(roadFoundFlag);
    setRightWay(Way::Undrawn);
}

// The player runs down one road, and comes to the next fork, whose picture tells the way.
void chooseRoad(Cue& cue)
{
    const bool goesLeft = cue.number() == 0;
    const bool goesRight = cue.number() == 1;
    const Way way = rightWay();
    const bool leftIsRight = way == Way::Undrawn || way == Way::Left;
    // The tap is judged by the way read above, before the next one is drawn and stored. A number
    // other than 0 or 1 counts as a wrong choice.
    const bool arrives = completesWalk((goesLeft && leftIsRight) || (goesRight && way == Way::Right));
    const Way next = randomInt(0, 1) == 0 ? Way::Left : Way::Right;
    setRightWay(next);

    // Pivoting at 0.2 or 0.8 of the width makes the zoom run towards the chosen side.
    Prop road = roadPicture(cue).pivotAt({goesLeft ? 0.2 : 0.8, 0.65});
    Prop black = cue.curtain();
    // The road grows by 1.2 while the curtain closes and shrinks by 1 / 1.2 behind it, so the swap
    // of pictures is unseen and happens at the old scale.
    cue.together({scaleBy(road, 0.5, 1.2), sound("run.mp3"), fadeIn(black, 0.5, Ease::in(2))})
        .scaleBy(road, 0.5, 1 / 1.2)
        .call(
            [view = cue.node(), road, next, arrives] { arrives ? reachRoadEnd(view, road) : showNextFork(road, next); })
        .fadeOut(black, 0.5)
        .discard(black);
}

const KeyTable backKeys{
    exact("water", flowRiver),
    exact("ivy", hangVines),
};

const KeyTable touchKeys{
    use("ladders", putWithChime("sup_5_ladders.png", 1.0, "goto.mp3")),
    use("arrows", shootBridgeButton),
    use("hammer", crackEgg),
    use("wrench", unboltBoards),
    usePrefix("pyramid", placePyramid),
    use("plate", putWithChime("sup_61_plate.png", 0.5, "kacha.mp3")),
    use("key", [](Cue& cue) { cue.then(stock::keyAction(cue, keyholeBack)); }),
    use("letter", giveLetter),
    prefix("ivy", pullVine),
    exact("getLadders", knockLaddersDown),
    prefix("road", chooseRoad),
    exact("fall", dropWrench),
    exact("crows", scareCrowsOff),
    exact("disableGate", crowsGuardGate),
    exact("cloud", bouncingSpeaker("sup_13_man.png", {0.5, 0.3}, "sup_13_cloud.png", {0.465, 0.7})),
    exact("clear", leaveByDoor("door.mp3", {.fade = 1, .hold = 1})),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
};

const KeyTable answerKeys{
    exact("ivy", pullVinesInOrder),
    exact("hint", flashMark("sup_45_hint.png")),
};

struct ForestActionManager final : RoomScript {
    ForestActionManager()
    {
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<ForestActionManager> registration{"forest"};

} // namespace
} // namespace obrin::rooms
