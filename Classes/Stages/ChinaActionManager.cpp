// The China room: a water mill, a waterfall in the rain, bamboo felled with an axe, a panda, a match whose fire flies
// off, a teapot that fills four cups, an umbrella, boxes, and a balloon with a propeller.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/AxeThrow.h"
#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/Rain.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/ScrollAndBooks.h"

namespace obrin::rooms {
namespace {

constexpr double millStoppedFlag = 16;
constexpr int millBack = 10;
constexpr int sideMillBack = 102;
constexpr int inputBack = 104;
constexpr int litBack = 120;

// The mill's frames change into one another and round again. Only the two views close by hear the water.
Action millAction(const Prop& view, int back, long long repeat, ShowType type)
{
    const bool isNear = back == millBack || back == sideMillBack;
    const int first = back == sideMillBack ? 1 : 0;
    return stock::createChangeSequenceAction(view, 0.7, 0.3, formatText("sup_%d_mill", back), first, 7, repeat,
                                             isNear ? "water.mp3" : "", type);
}

void turnMill(Cue& cue)
{
    if (!flag(millStoppedFlag))
        cue.then(millAction(cue, cue.back(), endless, cue.view()));
}

// The mill of back 10 turns its last three frames and comes to rest.
void stopMill(Cue& cue)
{
    Prop view = cue.overlay(millBack);
    view.child("sup_%d_mill_0.png", millBack).removeNow();
    Prop previous = view.reusedPicture({"sup_%d_mill_%d.png", millBack, 5}, Start::Shown);

    cue.put(view, 0.7, 0.7);
    for (int frame : {6, 7, 0}) {
        Prop next = view.reused("sup_%d_mill_%d.png", millBack, frame);
        cue.change(0.7, 0.3, previous, next, "water.mp3").wait(0.7);
        previous = next;
    }
}

// The axe swings, and the bamboo is thrown off to the left.
void fellBamboo(Cue& cue)
{
    Prop bamboo = cue.child("sup_%d_bamboo.png");
    Prop axe = cue.anchored("sup_%d_axe.png", {0.5, 0.2});

    throwOffWithAxe(cue, axe, bamboo, "firewood_1.mp3");
}

// The ball drops into the ground, and the panda comes for the bamboo.
void feedPanda(Cue& cue)
{
    Prop ball = cue.child("sup_%d_ball.png");
    Prop panda = cue.hidden("sup_%d_panda_1.png");
    Prop after = cue.hidden("back_%d_1.png");

    cue.together({
                     put(panda, 0.5, 1.0),
                     moveBy(ball, 0.5, cue.at(0, -0.35), Ease::in(1.5))
                         .sound("dig_short.mp3")
                         .then(stock::swingAction(cue.at(0, 0.01), 0.1, ball, 1.1, Swing::OneSided)),
                 })
        .put(after, 0.7, 0.7, "grass.mp3")
        .fadeOut(ball, 0.5);
}

// The fire flies off the match and out of the view to the right.
void sendFireFlying(const Prop& view)
{
    view.child("fire.plist")
        .run(act::sequence({
            act::bezierTo(2.0, {view.at(0.52, 0.35), view.at(0.55, 0.55), view.at(0.77, 0.4)}),
            act::bezierTo(1.0, {view.at(0.78, 0.38), view.at(0.9, 0.28), view.at(1.03, 0.28)}),
        }));
}

// With its fire the room changes into back 120, which the view goes on showing.
void lightMatch(Cue& cue)
{
    Prop next = cue.hidden("back_%d.png", litBack).z(1);
    Prop nextLit = cue.hidden("back_%d_1.png", litBack).z(1);
    const ValueMap fire = backParticleData(cue.back(), 0);

    cue.then(stock::matchAction(cue, cue.back(), fire))
        .call([view = cue.node()] { sendFireFlying(view); })
        .wait(4.0)
        .put(next, 0.7, 1.0)
        .sound(mysterySound)
        .call([view = cue.node()] {
            const int count = static_cast<int>(DataManager::getInstance()->getParticleVector(false, litBack).size());
            for (int entry = 0; entry < count; ++entry)
                addBackParticles(view, litBack, entry);
            moveSilentlyTo(litBack);
        })
        .put(nextLit, 0.7, 0.7);
}

void digUpBall(Cue& cue)
{
    Prop shovel = cue.hidden("sup_%d_shovel.png");
    Prop soil = cue.child("sup_%d_soil.png");
    Prop ball = cue.hidden("sup_%d_ball.png");
    const DigWork dig{
        .spot = {0.5, 0.5},
        .shown = {ball},
        .hidden = {soil},
        .zOrder = 1,
        .fade = 0.7,
    };

    cue.then(stock::scopAction(cue.back(), shovel, cue, dig)).wait(0.5).fadeOut(shovel, 0.7);
}

// The black piece goes in, the ground rumbles, and the input of back 104 rises. The view is back 104 from now on.
void fitBlackPiece(Cue& cue)
{
    Prop black = cue.hidden("sup_%d_black.png");
    Prop next = cue.hidden("back_%d.png", inputBack);
    Prop input = next.hidden("sup_%d_input.png", inputBack);

    cue.put(black, 1.0, 0.5, "koto.mp3")
        .put(next, 0.7, 0.5)
        .sound("gogogo.mp3")
        .together({put(input, 1.0, 0.5), stock::swingAction(cue.at(0, 0.005), 0.1, cue, 1.1, Swing::OneSided, 5)})
        .call([] { moveSilentlyTo(inputBack); });
}

void steamTeapot(Cue& cue)
{
    Prop teapot = cue.hidden("sup_%d_teapot.png");
    cue.put(teapot, 0.5, 2.0, "koto.mp3")
        .call([view = cue.node()] {
            playNow("steam.mp3");
            addBackParticles(view, view.back(), 1);
        })
        .wait(3.0)
        .fadeOut(teapot, 0.7);
}

// The tea runs from the spout, which lies a little left of the pot wherever the pot is now.
void pourStream(const Prop& view, const Prop& pot)
{
    playNow("jobojobo.mp3");
    constexpr Length speed = 0.05_w;
    Particles stream{
        .base = ParticleBase::Water,
        .duration = 1.0,
        .position = {Length(-0.12, 0, pot.position().x), 0.56_h},
        .angle = {200, 20},
        .speed = speed,
        .gravity = {0, -0.5_w},
        .life = 0.65,
        .startSize = {0.02_w, speed / 10},
        .endSize = 0.02_w,
        .startColor = {0.7, 1, 0.7, 0.8},
        .endColor = {0.7, 1, 0.7, 0},
    };
    addParticles(view, stream);
}

// The pot moves along the four cups and fills each in turn.
void pourTea(Cue& cue)
{
    constexpr int cupCount = 4;
    Prop pot = cue.anchored("sup_%d_teapot_anime.png", {0.5, 0.5});
    cue.put(pot, 0.7, 0.5);

    for (int cup = 0; cup < cupCount; ++cup) {
        Prop tea = cue.hidden("sup_%d_tea_%d.png", cup);
        const double along = 0.25 * (cup + 1);
        cue.moveTo(pot, 0.5, {cue.at(along, 0).x, pot.position().y}, Ease::inOut(1.5))
            .rotateBy(pot, 0.5, -30)
            .call([view = cue.node(), pot] { pourStream(view, pot); })
            .wait(1.0)
            .emitEntry(cue, cue.back(), cup)
            .fadeIn(tea, 1.0)
            .rotateBy(pot, 0.5, 30);
    }
    cue.fadeOut(pot, 0.5);
}

// Under the umbrella the rain falls about it, and some of it within its shape.
void openUmbrella(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png");
    view.shown("sup_%d_umbrella.png");
    Prop mask = view.clip("sup_%d_clip.png");
    addBackParticles(view, cue.back(), 0);
    addBackParticles(view, cue.back(), 1);
    addBackParticles(mask, cue.back(), 2, view);

    cue.put(view, 1.0, 1.0).sound(mysterySound);
}

const KeyTable backKeys{
    exact("mill", turnMill),
    exact("waterfall", hearRainByWaterfall),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("axe", fellBamboo),
    use("bamboo", feedPanda),
    use("match", lightMatch),
    use("shovel", digUpBall),
    use("black", fitBlackPiece),
    use("teapot", steamTeapot),
    use("teapot2", pourTea),
    use("umbrella", openUmbrella),
    use("box", rattleBox),
    use("wrench", unboltBoard),
    use("boxhandle", windBox),
    exact("stop_mill", stopMill),
    exact("cloud", speechBubble({0.62, 0.63})),
    exact("showArrow", showArrow),
    exact("openShelf", openShelfOnKey),
    exact("drawer", refuse()),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoorOutOfRain("door.mp3", {}, RainStops::AfterTheEnd)),
    prefix("clear", leaveThroughBackOutOfRain()),
};

const KeyTable itemKeys{
    exact("open", unrollScroll),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct ChinaActionManager final : RoomScript {
    ChinaActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::Bare;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = scrollBookAndAppleHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<ChinaActionManager> registration{"china"};

} // namespace
} // namespace obrin::rooms
