// The curry house: cobras in baskets, smoke that sways in code, a bear who cooks, a UFO, and hatching eggs.

#include "Classes/Core/AudioManager.h"
#include "Classes/Stages/Shared/FarPlaces.h"
#include "Classes/Stages/Shared/GoldenHeart.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

constexpr double cobrasAwakeFlag = 3;
constexpr double smokeRisingFlag = 33;
constexpr int fireplaceWallBack = 12;
constexpr int fireplaceBack = 122;
constexpr int ufoBack = 13;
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
        cobra.setPosition(cobra.position() - rise);
        round.wait(0.2)
            .sound(isDistant ? "" : "snake.mp3", {.view = cue.view(), .volume = 0.3})
            .moveBy(cobra, 0.5, rise, Ease::in(1.5))
            .wait(0.5)
            .moveBy(cobra, 0.5, -rise, Ease::out(1.5));
    }
    cue.run(round.wait(0.7).loop());
}

// A draught bends the smoke and dies down. The steps are for the smoke itself to run, so they cannot outlive it.
Steps sway(ParticleSystem* smoke, double draught)
{
    Steps steps;
    const auto bend = [&](int fifths) {
        steps.call([=] { smoke->settings().gravity.x = draught * fifths / 5; }).wait(0.1);
    };
    for (int fifths = 1; fifths <= 5; ++fifths)
        bend(fifths);
    steps.wait(2.0);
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
    const double draught = view.width() * (isClose ? 0.04 : 0.015);
    const ActionList sways{sway(smoke, -draught), sway(smoke, draught)};
    smoke->run(wait(1.0).then(stock::backActionForAnswer(smokeAnswerBack, "useInputRotate", 3.0, 1.0, sways)));
}

// The smoke spells an answer by swaying left and right.
Steps smokeAction(const Prop& view)
{
    return call([view] { startSmoke(view); }).wait(1.0);
}

void showSmoke(Cue& cue)
{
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

    cue.put(handle, 0.5, 0.5, "goto.mp3")
        .repeat(2, turn(handle, turned).then(turn(turned, handle)))
        .put(view, 0.7, 0.5)
        .sound(mysterySound)
        .sound("gasagoso.mp3")
        .put(changed);
}

void unscrewPanel(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).sound("goto.mp3").put(opened);
}

void steamNaans(const Prop& counter)
{
    for (int naan = 0; naan < 4; ++naan) {
        if (ParticleSystem* steam = addBackParticles(counter, counterBack, 0))
            steam->setPosition(steam->position() + counter.at(0.23 * naan, 0));
    }
}

void bakeNaans(Cue& cue)
{
    Prop baking = cue.hidden("sup_%d_bear_naan.png");
    Prop counter = cue.hidden("back_%d.png", counterBack).dressWithoutGadgets(counterBack);
    counter.child("sup_%d_bear_stick_1.png", counterBack).removeNow();
    Prop serving = counter.hidden("sup_%d_bear_counter.png", counterBack);
    Prop naans = counter.hidden("sup_%d_naans.png", counterBack);
    Prop resting = cue.hidden("sup_%d_bear_0.png");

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
    resting.shown("sup_%d_curry.png");
    cue.put(resting, 0.7, 0.7);
}

void handToBear(Cue& cue, const Name& tool)
{
    if (!cue.child("sup_%d_bear_1.png"))
        cue.put(cue.hidden("sup_%d_bear_1.png"), 0.5, 0.2);
    cue.put(cue.picture(tool, Start::Hidden));
}

void giveStick(Cue& cue)
{
    const int stick = cue.number();
    handToBear(cue, {"sup_%d_stick_%d.png", stick});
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
    cue.put(dark).sound("kitchen_knife.mp3").put(cue.hidden("back_%d_1.png"), 1.5, 0).fadeOut(dark, 0.7).wait(0.5);
}

// Each coin lights a lamp, and coin 1 works the machine.
void insertCoin(Cue& cue)
{
    Prop coin = cue.clip("sup_%d_clip.png").hidden("sup_%d_coin.png").placeAt(0.6, 0.44);
    Prop lamp = cue.hidden("sup_%d_lamp_%d.png", cue.number());
    cue.put(coin).moveTo(coin, 0.7, cue.center(), Ease::in(1.5)).sound("coin_insert.mp3").wait(0.5).put(lamp);
    if (cue.number() != 1)
        return;

    Prop view = cue.hidden("back_%d.png", counterBack);
    Prop changed = view.hidden("back_%d_1.png", counterBack);
    view.shown("sup_%d_lamp_0.png", counterBack);
    view.shown("sup_%d_lamp_1.png", counterBack);
    cue.put(view, 0.7, 0.5).sound("gacha_1.mp3").put(changed);
}

void pressController(Cue& cue)
{
    Prop controller = cue.hidden("sup_%d_controller.png").z(1);
    ActionList flashes;
    for (int light = 0; light < 8; ++light)
        flashes.push_back(stock::flashAction(cue.hidden("sup_%d_light_%d.png", light), 0.5, 0.7, 0.5, 0.5));

    cue.put(controller)
        .sound("kacha_4.mp3")
        .then(stock::swingAction(cue.at(0, -0.01), 0.1, controller, 1.2, Swing::OneSided))
        .fadeOut(controller, 0.5)
        .wait(0.5)
        .sound(mysterySound)
        .together(flashes);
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

void launchUfo(Cue& cue)
{
    Prop view = cue.overlay(ufoBack);
    Prop flying = cue.anchored({"sup_%d_ufo_1.png", ufoBack}, {0.5, 0.4});
    Steps climb = step(stock::swingAction(cue.at(0, -0.01), 0.3, flying, 1.3, Swing::TwoSided, 2))
                      .sound("ufo.mp3", {.volume = 0.5})
                      .moveBy(flying, 3.0, cue.at(0, 1), Ease::in(1.5));

    cue.put(view, 0.7, 0.7)
        .sound("weeen.mp3")
        .emitEntry(view, ufoBack, 0)
        .together({
            change(0.5, 0.3, view.child("sup_%d_ufo.png", ufoBack), flying),
            stock::swingAction(2, 0.2, flying, 1.3, Swing::TwoSided, 4),
            climb,
        });
}

void lowerFence(Cue& cue)
{
    Prop view = cue.overlay(fireplaceWallBack);
    Prop fence = view.child("sup_%d_clip.png", fireplaceWallBack).child("sup_%d_fence.png", fireplaceWallBack);
    cue.put(view, 0.7, 0.7).sound("gogogo.mp3").moveBy(fence, 3.0, cue.at(0, -0.2));
}

Particles shellPieces(const Prop& egg)
{
    return {
        .file = "particle_shower.plist",
        .count = 50,
        .duration = 0.1,
        .position = {inPoints(egg.position().x), 0.45_h},
        .angle = {90, 25},
        .speed = 0.5_h,
        .gravity = {0, -1.0_h},
        .life = 1.0,
        .startSize = {0.01_w, 0.005_w},
        .endSize = 0.01_w,
        .endSpin = 360,
        .startColor = {1, 1, 1, 1},
        .endColor = {1, 1, 1, 1},
        .zOrder = 1,
    };
}

// The eggs are the view's second to fifth children.
void hatchEggs(Cue& cue)
{
    AudioManager::getInstance()->stopAllSE();
    std::vector<Prop> children = cue.children();
    children.resize(5);

    for (int i = 0; i < 4; ++i) {
        const Prop& egg = children[i + 1];
        Prop chick = cue.hidden("sup_%d_chick_%d.png", i);
        cue.together({
            sound("egg_break.mp3"),
            call([egg] { egg.stopActions(); }),
            change(0.4, 0.2, egg, chick),
            call([view = cue.node(), egg] { addParticles(egg ? view : Prop(), shellPieces(egg)); }),
        });
    }
}

void flashPaperMarks(Cue& cue)
{
    cue.wait(0.5);
    for (int mark = 0; mark < 6; ++mark)
        cue.flash(cue.hidden("paper_hint_%d.png", mark), 0.5, 1.0, 0.5);
    cue.wait(0.5).loop();
}

void showPotsInTurn(Cue& cue)
{
    constexpr int pots = 4;
    cue.wait(1.0);
    for (int pot = 1; pot <= pots; ++pot) {
        Prop shown = cue.reused("sup_%d_0_%d.png", pot);
        Prop next = cue.reused("sup_%d_0_%d.png", pot % pots + 1);
        cue.put(next, 0.5, 0).fadeOut(shown, 1.0);
    }
    cue.loop();
}

void markShelfInOrder(Cue& cue)
{
    cue.wait(1.0);
    for (int digit : answerDigits(cue.id())) {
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
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<CurryActionManager> registration{"curry"};

} // namespace
} // namespace obrin::rooms
