// The curry house: cobras in baskets, smoke that sways in code, a bear who cooks, a UFO, and hatching eggs.

#include "Classes/Stages/Shared/FarPlaces.h"
#include "Classes/Stages/Shared/FireplaceWall.h"
#include "Classes/Stages/Shared/GoldenHeart.h"
#include "Classes/Stages/Shared/HatchingChicks.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/UfoAndCoins.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

// Builds the curry room's animations. The key tables at the end pair each key with a function that
// takes a Cue and either appends steps to it, to be played later in order, or starts a looping
// action beside it. Pictures are created and looked up at once, while the steps are still being
// put together. Flags decide whether the looping scenes of a back play at all. The smoke and the
// bear's scenes are built from shared pieces, so a change to smokeAction, handToBear or serveCurry
// shows in more than one scene.
constexpr double cobrasAwakeFlag = 3;
constexpr double smokeRisingFlag = 33;
constexpr int fireplaceWallBack = 12;
constexpr int fireplaceBack = 122;
constexpr int counterBack = 22;
constexpr int smokeAnswerBack = 230;

// Cobras rise from their baskets in the order of a code. From across the room they are small and silent.
void raiseCobras(Cue& cue)
{
    if (!flag(cobrasAwakeFlag))
        return;
    const bool isDistant = cue.back() == fireplaceWallBack;
    const Vec2 rise = cue.at(0, isDistant ? 0.05 : 0.15);

    Steps round = wait(0.7);
    for (int basket : {5, 2, 1, 3, 7, 6, 4, 0}) {
        Prop cobra = cue.clip({"sup_%d_clip_%d.png", basket}).shown("sup_%d_snake_%d.png", basket);
        // Each cobra starts lowered by the rise, so the first move ends where the picture was
        // placed and the second brings it back down. The two cancel out, so the loop can repeat
        // without drift.
        cobra.setPosition(cobra.position() - rise);
        round.wait(0.2)
            .sound(isDistant ? "" : "snake.mp3", {.view = cue.view(), .volume = 0.3})
            .moveBy(cobra, 0.5, rise, Ease::in(1.5))
            .wait(0.5)
            .moveBy(cobra, 0.5, -rise, Ease::out(1.5));
    }
    // The loop runs apart from the cue's own steps. showSmoke appends the smoke to the same cue
    // afterwards, and those steps would never be reached behind an endless loop.
    cue.run(round.wait(0.7).loop());
}

// A draught bends the smoke and dies down. The steps are for the smoke itself to run, so they cannot outlive it.
Steps sway(ParticleSystem* smoke, double draught)
{
    Steps steps;
    // The outer lambda may hold steps by reference because it is called right here. The inner one
    // runs long after sway has returned, so it copies the pointer, the draught and the number.
    const auto bend = [&](int fifths) {
        steps.call([=] { smoke->settings().gravity.x = draught * fifths / 5; }).wait(0.1);
    };
    // With a draught of 50, the sideways gravity climbs 10, 20, 30, 40, 50 in half a second.
    for (int fifths = 1; fifths <= 5; ++fifths)
        bend(fifths);
    steps.wait(2.0);
    // Full strength is already set, so the way back starts at four fifths. It ends at zero, or the
    // smoke would stay bent. The whole sway lasts 0.5 + 2.0 + 0.5 = 3.0 seconds.
    for (int fifths = 4; fifths >= 0; --fifths)
        bend(fifths);
    return steps;
}

void startSmoke(const Prop& view)
{
    const bool isClose = view.back() == fireplaceBack;
    ParticleSystem* smoke = addBackParticles(view, view.back(), isClose ? 1 : 0);
    if (!smoke)
        return;
    // The draught grows with the view, so the smoke leans alike at every size: a view 1000 wide
    // gives 40 close up and 15 from afar.
    const double draught = view.width() * (isClose ? 0.04 : 0.015);
    const ActionList sways{sway(smoke, -draught), sway(smoke, draught)};
    smoke->run(wait(1.0).then(stock::backActionForAnswer(smokeAnswerBack, "useInputRotate", 3.0, 1.0, sways)));
}

// The smoke spells an answer by swaying left and right.
Steps smokeAction(const Prop& view)
{
    // The smoke is made only when this step is reached, which in lightFire is after the match has
    // burned. The view is captured by value because the cue's function has returned by then.
    return call([view] { startSmoke(view); }).wait(1.0);
}

void showSmoke(Cue& cue)
{
    // From the fireplace wall the smoke key raises the cobras too, and there they are in their
    // small, silent form.
    if (cue.back() == fireplaceWallBack)
        raiseCobras(cue);
    if (flag(smokeRisingFlag))
        cue.then(smokeAction(cue));
}

void turnHandle(Cue& cue)
{
    Prop handle = cue.anchored("sup_%d_handle_0.png", {0.5, 0.5});
    Prop turned = cue.anchored("sup_%d_handle_1.png", {0.5, 0.5});
    Prop view = cue.hidden("back_%d.png", fireplaceWallBack);
    Prop changed = view.hidden("back_%d_1.png", fireplaceWallBack);
    view.shown("sup_%d_handle.png", fireplaceWallBack);
    const auto turn = [](Node* from, Node* to) { return change(0.5, 0.25, from, to, "twist.mp3").wait(0.3); };

    // Two rounds of there and back make four turns and leave the handle as it began. The changed
    // picture is a child of the wall view, so it can only appear once that view has faded in.
    cue.put(handle, 0.5, 0.5, "goto.mp3")
        .repeat(2, turn(handle, turned).then(turn(turned, handle)))
        .put(view, 0.7, 0.5)
        .sound(mysterySound)
        .sound("gasagoso.mp3")
        .put(changed);
}

void steamNaans(const Prop& counter)
{
    for (int naan = 0; naan < 4; ++naan) {
        // The four plumes stand 0, 0.23, 0.46 and 0.69 of the way along from the emitter's own
        // position. An emitter that could not be made is skipped without stopping the others.
        if (ParticleSystem* steam = addBackParticles(counter, counterBack, 0))
            steam->setPosition(steam->position() + counter.at(0.23 * naan, 0));
    }
}

void bakeNaans(Cue& cue)
{
    Prop baking = cue.hidden("sup_%d_bear_naan.png");
    Prop counter = cue.hidden("back_%d.png", counterBack).dressWithoutGadgets(counterBack);
    // The stick goes while the counter is still hidden, so the player never sees it vanish.
    counter.child("sup_%d_bear_stick_1.png", counterBack).removeNow();
    Prop serving = counter.hidden("sup_%d_bear_counter.png", counterBack);
    Prop naans = counter.hidden("sup_%d_naans.png", counterBack);
    Prop resting = cue.hidden("sup_%d_bear_0.png");

    // The steam waits 0.5 seconds, the time the naans take to fade in, and then rises beside them.
    cue.wait(0.3)
        .put(baking, 0.7, 0.7, "pop.mp3")
        .put(counter, 0.7, 0.5)
        .put(serving)
        .together({put(naans, 0.5, 2.0, "goto.mp3"), wait(0.5).call([counter] { steamNaans(counter); })})
        .put(resting, 0.7, 0.5);
}

void serveCurry(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_bear_%d.png", 2), 0.7, 0.7);
    cue.put(cue.hidden("sup_%d_bear_%d.png", 3), 0.7, 0.7, "pop.mp3");
    cue.put(cue.hidden("sup_%d_bear_%d.png", 4), 0.7, 0.7, "koto.mp3");
    Prop resting = cue.hidden("sup_%d_bear_%d.png", 0);
    // The curry is a child of the resting bear, so one fade brings in both.
    resting.shown("sup_%d_curry.png");
    cue.put(resting, 0.7, 0.7);
}

void handToBear(Cue& cue, const Name& tool)
{
    // The check is made while the cue is built. If the bear already holds out his hands in this
    // view, no second copy is laid over him.
    if (!cue.child("sup_%d_bear_1.png"))
        cue.put(cue.hidden("sup_%d_bear_1.png"), 0.5, 0.2);
    cue.put(cue.picture(tool, Start::Hidden));
}

void giveStick(Cue& cue)
{
    const int stick = cue.number();
    handToBear(cue, {"sup_%d_stick_%d.png", stick});
    // Any other stick is only handed over.
    if (stick == 1)
        bakeNaans(cue);
    else if (stick == 2)
        serveCurry(cue);
}

void giveLadle(Cue& cue)
{
    handToBear(cue, "sup_%d_ladle.png");
    serveCurry(cue);
}

void lightFire(Cue& cue)
{
    cue.then(stock::matchAction(cue, cue.back(), backParticleData(cue.back(), 0))).then(smokeAction(cue)).wait(0.7);
}

// The chopping itself happens in the dark.
void chop(Cue& cue)
{
    Prop knife = cue.hidden("sup_%d_knife.png");
    Prop dark = cue.curtain().z(1);

    cue.put(knife, 0.5, 0.7);
    cue.put(cue.hidden("sup_%d_anim_%d.png", 0), 0.7, 1.0, "pop.mp3");
    cue.put(cue.hidden("sup_%d_anim_%d.png", 1), 0.7, 1.0, "gasagoso.mp3");
    cue.put(cue.hidden("sup_%d_anim_%d.png", 2), 0.7, 1.0);
    // The finished board is added after the curtain, so it is the curtain's z of 1 that keeps the
    // change hidden until the dark fades.
    cue.put(dark).sound("kitchen_knife.mp3").put(cue.hidden("back_%d_1.png"), 1.5, 0).fadeOut(dark, 0.7).wait(0.5);
}

void speak(Cue& cue)
{
    if (cue.back() == 232)
        cue.then(stock::cloudAction(cue, cue.name("sup_%d_cloud.png"), {0.42, 0.59}));
    else
        speechBubble({0.4, 0.57})(cue);
}

void openShelf(Cue& cue)
{
    Prop shelf = cue.hidden("sup_%d_1_1.png");
    shelf.shown("sup_%d_key.png");
    cue.sound("su.mp3").put(shelf, 0.5, 0.7);
}

void showPotsInTurn(Cue& cue)
{
    constexpr int pots = 4;
    cue.wait(1.0);
    for (int pot = 1; pot <= pots; ++pot) {
        Prop shown = cue.reused("sup_%d_0_%d.png", pot);
        // The remainder wraps the last pot to the first: 1 leads to 2, and 4 leads to 1. A round
        // thus ends with pot 1 showing, ready for the loop. Each pot is asked for twice, once as
        // the next and once as the shown one, so both requests must yield the same picture.
        Prop next = cue.reused("sup_%d_0_%d.png", pot % pots + 1);
        cue.put(next, 0.5, 0).fadeOut(shown, 1.0);
    }
    cue.loop();
}

void markShelfInOrder(Cue& cue)
{
    cue.wait(1.0);
    for (int digit : answerDigits(cue.id())) {
        // A digit may occur twice in the answer. Its one mark is reused, and because it fades out
        // before the next step, the repeat is still seen as a second flash.
        Prop mark = cue.reused("sup_%d_m_%d.png", digit);
        cue.sound("gata.mp3", {.view = cue.view()}).put(mark, 0.1, 0.7).fadeOut(mark, 0.5);
    }
    cue.wait(1.0).loop();
}

const KeyTable backKeys{
    exact("cobra", raiseCobras),
    exact("smoke", showSmoke),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("handle", turnHandle),
    use("driver", unscrewPanel),
    usePrefix("stick", giveStick),
    use("ladle", giveLadle),
    use("picture", putPicture("sup_%d_picture.png", 0.5, 0.5, "goto.mp3")),
    use("match", lightFire),
    use("knife", chop),
    usePrefix("coin", insertCoin),
    use("controller", pressController),
    prefix("cloud", speak),
    exact("openShelf", openShelf),
    exact("ufo", launchUfo),
    exact("openFireplace", lowerFence),
    exact("disable", refuse()),
    exact("openBox", openFarBox),
    exact("eggs", hatchEggs),
    exact("house", lookIntoHouse),
    exact("clear", leaveByDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("heart", fitGoldenHeart),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("hint_paper", flashPaperMarks),
    exact("pots", showPotsInTurn),
};

const KeyTable answerKeys{
    exact("shelf", markShelfInOrder),
};

struct CurryActionManager final : RoomScript {
    CurryActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Nothing refers to this object; constructing it is what ties the room to the name "curry".
const StageRegistration<CurryActionManager> registration{"curry"};

} // namespace
} // namespace obrin::rooms
