// The America room: an owl that blinks a code, animals on scales, balls that turn into animals, a puzzle box, a pot,
// a match that lights a row of flames, and screws undone on both sides of a cabinet.

#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/FarPlaces.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/OwlAndScales.h"
#include "Classes/Stages/Shared/PuzzleBox.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

// fitPuzzlePiece reads these two flags to decide whether the puzzle box's lid may lift.
constexpr double secondPieceSetFlag = 27;
constexpr double firstPieceSetFlag = 28;
constexpr int cupboardBack = 24;
constexpr int cabinetBack = 131;
constexpr int clockBack = 310;
constexpr int puzzleBoxBack = 311;
constexpr int flameCount = 4;

// The button goes into the panel, where the switch beside it says.
void fitButton(Cue& cue)
{
    // The data gives a fraction of the view's width. Only x is replaced, so the button keeps the
    // height that its picture came with, and it is moved before the panel appears.
    const double place = backGadgetData("switchSprites", cue.back(), 1)["pos_x"].asDouble();
    Prop panel = cue.anchored("sup_%d_input.png", {0.85, 0.3});
    Prop button = panel.shown("sup_%d_1.png");
    button.setPosition({cue.width() * place, button.position().y});

    cue.put(panel, 0.5, 0.5, "koto.mp3");
}

// The parent is tested before it is used, and a flame that could not be made is left out, so a
// missing picture or particle system does not stop the scene.
void addFlame(const Prop& parent, const ValueMap& flame)
{
    if (ParticleSystem* system = parent ? SupplementsManager::getParticle(parent, flame) : nullptr)
        static_cast<Node*>(parent)->addChild(system);
}

void putOutFlame(const Prop& match)
{
    // The search may also find fires further down, so the parent is compared to reach only those
    // directly on the match. They get a duration of zero and are not removed here.
    for (ParticleSystem* fire : particlesBelow(match, "fire.plist")) {
        if (fire->parent() == match)
            adjustParticles(fire, nullptr, {.duration = 0});
    }
}

// The lit match goes along the candles and lights each, then the room lights up.
void lightCandles(Cue& cue)
{
    const int back = cue.back();
    // Entry 0 is the pattern for the match and the candles; entries 1 to 4 belong to the lit room.
    const ValueMap flame = backParticleData(back, 0);
    Prop match = cue.hidden("sup_%d_match.png");
    Prop lit = cue.hidden("back_%d_1.png").z(1);

    // A changed copy for the moving match, 0.01 higher and with half the particles: 40 would
    // become 20. The candles need the pattern unchanged.
    ValueMap held = flame;
    held.set("y", flame["y"].asDouble() + 0.01);
    held.set("max", flame["max"].asInt() / 2);

    // The match must stay visible here, as it still has to travel; it fades after the last candle.
    cue.then(stock::matchAction(cue, match, flame, {.sound = "", .fadeOut = false}));
    cue.call([match, held] { addFlame(match, held); });
    for (int candle = 1; candle <= 3; ++candle) {
        ValueMap candleFlame = flame;
        // The loop gives x 0.4, 0.6 and 0.8, in the same steps of 0.2 that the match moves by. The
        // flames are added to the view and not to the match, so they stay when it goes out.
        candleFlame.set("x", (candle + 1) * 0.2);
        cue.moveBy(match, 0.7, cue.at(0.2, 0))
            .wait(0.3)
            .call([view = cue.node(), candleFlame] { addFlame(view, candleFlame); })
            .wait(0.3);
    }
    cue.call([match] { putOutFlame(match); }).fadeOut(match, 1.0).sound(mysterySound);

    Steps lightRoom = wait(0.1).call([lit, back] {
        for (int entry = 1; entry <= flameCount; ++entry)
            addBackParticles(lit, back, entry);
    });
    // The flames are hung on the lit picture 0.1 seconds after it starts to appear, so they belong
    // to it and come with it.
    cue.together({put(lit, 0.5, 0.5), lightRoom});
}

// Screws come out on this side and on the other, and the cabinet's lid on that side comes off.
void unscrewCabinet(Cue& cue)
{
    const int back = cue.back();
    const bool isLeft = back == 1310 || back == 1311;
    // The backs work in pairs, 1310 with 1311 on side 0 and 1312 with 1313 on side 1. From 1312
    // the other is 1313; from 1311 it is 1310. A back outside these four would be taken for side 1
    // and paired with the number below it.
    const int other = back == 1310 || back == 1312 ? back + 1 : back - 1;
    const int side = isLeft ? 0 : 1;

    cue.then(stock::driverAction(back, 1, cue, false)).wait(0.3);

    Prop otherSide = cue.overlay(other);
    cue.put(otherSide, 0.5, 0.5).then(stock::driverAction(other, 1, otherSide, false)).wait(0.3);

    Prop cabinet = cue.overlay(cabinetBack);
    // Taken out before the cabinet is shown, so that it appears with this side already unscrewed.
    // Only the lid is seen to go.
    cabinet.child("sup_%d_screw_%d.png", cabinetBack, side).removeNow();
    Prop lid = cabinet.child("sup_%d_lid_%d.png", cabinetBack, side);
    cue.put(cabinet, 0.7, 0.5).sound("goto.mp3").fadeOut(lid, 0.5);
}

void brushAway(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop brush = cue.anchored("sup_%d_brush.png", {0.5, 0.5});
    // The strokes are given both pictures, the clean view to show and the brush to hide, so no
    // step has to follow them.
    const SwipeWork strokes{
        .path = zigzag({0.5, 0.5}, {0, -0.075}, {-0.5, 0}, 7),
        .shown = {clean},
        .hidden = {brush},
        .sounds = {"brush.mp3", "brush_1.mp3"},
        .every = 0,
        .step = 0.2,
    };

    cue.then(stock::swipeAction(brush, cue, strokes));
}

// The opener goes on, and the cupboard of back 24 is seen opening with it.
void openCupboard(Cue& cue)
{
    Prop opener = cue.reused("sup_%d_opener.png");
    Prop cupboard = cue.reused("back_%d.png", cupboardBack);
    // The cupboard gets its own opener before it fades in; otherwise it would appear without the
    // one just fitted.
    cupboard.reusedPicture({"sup_%d_opener.png", cupboardBack}, Start::Shown);
    Prop opened = cue.reused("back_%d_1.png", cupboardBack);

    cue.put(opener, 0.5, 0.5, "koto.mp3").put(cupboard, 0.7, 0.7).put(opened, 0.7, 0.7, "door_1.mp3");
}

// The pin bursts the balloon, and the puzzle piece inside drops.
void burstBalloon(Cue& cue)
{
    Prop pin = cue.hidden("sup_%d_pin.png");
    Prop piece = cue.hidden("sup_%d_puzzle.png");
    Prop balloon = cue.child("sup_%d_balloon.png");
    // Both parts come from the width, so the pin moves on a true diagonal. It draws back slowly
    // and returns by the same amount in 0.05 seconds: on a view 1000 wide, 30 each way. The
    // balloon goes and the piece appears at that moment, with no fade between them.
    const Vec2 thrust{0.03 * cue.width(), 0.03 * cue.width()};

    cue.put(pin)
        .moveBy(pin, 0.7, thrust)
        .wait(0.5)
        .moveBy(pin, 0.05, -thrust)
        .sound("pan.mp3")
        .discard(balloon)
        .fadeIn(piece, 0)
        .then(stock::swingAction(cue.at(0, 0.01), 0.1, piece, 1.4, Swing::OneSided))
        .fadeOut(pin, 0.5)
        .fadeOut(piece, 0.5);
}

void fitPuzzlePiece(Cue& cue)
{
    // The number picks both the picture and the flag: piece 0 looks at flag 28, piece 1 at flag
    // 27. If that flag is not set, the piece is fitted and the lid stays.
    const int piece = cue.number();
    cue.put(cue.hidden("sup_%d_puzzle_%d.png", piece), 0.5, 0.5, "koto.mp3");
    if ((piece == 0 && flag(firstPieceSetFlag)) || (piece == 1 && flag(secondPieceSetFlag)))
        liftPuzzleLid(cue, puzzleBoxBack);
}

// The key drops out of the clock.
void takeKeyFromClock(Cue& cue)
{
    Prop clock = cue.hidden("back_%d.png", clockBack);
    // The clip cuts the key off at its edges, so it seems to come from inside the clock. It starts
    // at 0.6 of the height and falls to the centre.
    Prop key = clock.clip({"sup_%d_clip.png", clockBack}).shown("sup_%d_key.png", clockBack).placeY(0.6);

    cue.put(clock, 0.5, 0.7)
        .moveTo(key, 0.2, clock.center())
        .sound("koto.mp3")
        .then(stock::swingAction(clock.at(0, 0.005), 0.1, key, 1.2, Swing::OneSided))
        .wait(0.5)
        .fadeOut(key, 0.5);
}

const KeyTable backKeys{
    exact("owl", blinkOwls),
};

// An exact key fits one name, so "openShelf" does not catch "openShelf2". The prefix keys serve
// names that go on, as with the puzzle pieces, whose number the action reads. "clear" fits both of
// its entries, and the exact one stands first.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("button", fitButton),
    use("match", lightCandles),
    usePrefix("driver", unscrewCabinet),
    use("brush", brushAway),
    use("opener", openCupboard),
    use("pin", burstBalloon),
    usePrefix("puzzle", fitPuzzlePiece),
    use("needle", putPicture("sup_%d_1.png", 0.5, 0.5, "koto.mp3")),
    usePrefix("ball", tradeBallForAnimal),
    use("towel", wipeWithTowel),
    exact("answer_clock", takeKeyFromClock),
    exact("openShelf", openShelfWithKey),
    exact("disable", refuse()),
    exact("openBox", openFarBox),
    prefix("reload", updateScales),
    exact("fallHandle", dropHandle),
    exact("openDoor", openFrontDoor),
    exact("picture", shiftPicture),
    exact("pot", rummageInPot),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("handle", attachHandle()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("light", turnPicture(180)),
};

const KeyTable answerKeys{
    exact("shelf", pressShelfInOrder()),
};

struct AmericaActionManager final : RoomScript {
    AmericaActionManager()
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

// Objects in one source file are initialised in the order of their definition, so the tables above
// exist before the room is registered. Everything else here is local to the file, and this object
// is what makes the room known outside it.
const StageRegistration<AmericaActionManager> registration{"america"};

} // namespace
} // namespace obrin::rooms
