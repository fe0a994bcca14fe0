// The ruins at night: statues that rumble aside for a fire or a stone, a torch stick, sand to dig, two hammers, a
// sword through a board, two stone plates in the floor, a gate and rippling water.

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleSystem.h"

#include <cmath>

namespace obrin::rooms {
namespace {

// The flags record how far the puzzles have come. Handlers in backKeys draw a view from them at
// once; handlers in touchKeys build a view, often hidden and dressed with those same back keys,
// and then animate its parts. Several of these look up parts that a back handler adds only while a
// flag is unset, so they depend on the state from before their own change.
constexpr double stickLooseFlag = 1;
constexpr double stickTakenFlag = 2;
constexpr double swordTakenFlag = 4;
constexpr double statueBurningFlag = 5;
constexpr double gateOpenFlag = 6;
constexpr double statueMovedFlag = 8;
constexpr double firstPlateFlag = 10;
constexpr double secondPlateFlag = 11;
// The two stones are told apart just by the order in which they are taken; see takeStone.
constexpr int firstStoneItem = 1;
constexpr int secondStoneItem = 2;

// The socket backs also go into picture names, as in back_5.png or sup_33_clip.png. Both
// stickFireBack and statueFireBack also choose which back's particles are used for a fire.
constexpr int firstSocketBack = 5;
constexpr int stickFireBack = 16;
constexpr int plateRoomBack = 17;
constexpr int statueFireBack = 30;
constexpr int lastSocketBack = 33;
constexpr int gateBack = 34;

/// Where the statue of the last socket stands once it has risen, in heights of its back, and how much larger it is.
constexpr double moai_2_posY = 0.65;
// placeMoai and setLastStone both use this height and scale, so the statue drawn later stands
// where the animation left it.
constexpr double moai_2_scale = 1.11;

// How far a statue sinks into its socket, negative because it goes down: for a height of 800, 200
// units on back 5 and 180 on back 33. setStone slides by it, and takeStone uses it to start from
// the sunken place.
Vec2 getMoveDistance(int back, const Prop& node)
{
    return node.at(0, back == firstSocketBack ? -0.25 : -0.225);
}

// The statue rumbles as it slides, ten times for each two seconds. Unless animated, it is put where it ends at once.
Action moveMoai(const Prop& back, const Prop& statue, bool animated, Vec2 offset, double duration)
{
    if (!animated) {
        // The offset is added to where the statue stands now, so a second call on the same statue
        // would move it twice as far.
        statue.setPosition(statue.position() + offset);
        return {};
    }
    // One rumble lasts 0.2 seconds, so 2.0 seconds give 20 / 2 = 10 and 5.0 give 25. Rounding
    // comes before the halving so that a duration just under its value isn't cut down; an odd
    // number of tenths loses its half rumble, as 2.5 seconds give 12.
    const long long rumbles = std::lround(duration * 10) / 2;
    return together({
        sound("gogogo.mp3"),
        stock::swingAction(back.at(0, 0.003), 0.1, statue, 1.2, Swing::OneSided, rumbles),
        moveBy(statue, duration, offset, Ease::inOut(1.5)),
    });
}

// In the second title the statue stands on the other side, and slides a shorter way.
Action moveMoai(const Prop& back, const Prop& statue, bool animated)
{
    const bool leftwards = EscapeDataManager::getInstance()->getPlayTitleName() == "remainsnight_1";
    // For a width of 600 the statue goes 120 to the left or 180 to the right, in 2 seconds either
    // way.
    return moveMoai(back, statue, animated, back.at(leftwards ? -0.2 : 0.3, 0), 2.0);
}

void addFireOnMoai(const Prop& statue)
{
    // The fire is hung on the statue, not on the view, so it goes along when the statue slides.
    // Its position is in fractions of the statue's size.
    adjustParticles(addBackParticles(statue, statueFireBack, 0), statue, {.position = {0.3_w, 0.525_h}});
}

// The view is thrown up and back, `times` over.
Action rumbleView(const Prop& view, double height, long long times)
{
    // One throw takes 0.2 seconds, so 10 times last 2 seconds and 15 times last 3. The height is a
    // fraction of the view's.
    return stock::swingAction(view.at(0, height), 0.1, view, 1.2, Swing::OneSided, times);
}

// The torch's own fire, on the stick; or the great fire before the statue, on the view.
void lightStick(const Prop& stick, bool heard)
{
    // lightFireBeforeStatue passes false, because the great fire makes the same sound shortly
    // after.
    if (heard)
        playNow("huo.mp3");
    // The place is measured on the stick, and the small spread keeps the flames at one spot of it.
    adjustParticles(addBackParticles(stick, stickFireBack, 0), stick,
                    {.count = 50, .position = {0.525_w, 0.55_h}, .positionVariance = {0.033_w, 0}});
}

// Uses the same fire as the stick, with twice the particles and about three times the spread. The
// vertical spread is also given in widths, so the fire keeps its shape in a view of other
// proportions.
void lightGreatFire(const Prop& view)
{
    playNow("huo.mp3");
    adjustParticles(addBackParticles(view, stickFireBack, 0), view,
                    {.count = 100, .position = {0.525_w, 0.55_h}, .positionVariance = {0.1_w, 0.05_w}});
}

// A short burst: grains fly for 0.2 seconds at angles from 55 to 85 degrees. At 0.5 heights a
// second against a pull of 1.0, a grain sent off at 70 degrees is back at its starting height
// after about 0.94 seconds, close to its life of 1.0.
const Particles sandSpray{
    .base = ParticleBase::PlainFile,
    .file = "particle_shower.plist",
    .texture = "particle_fire.png",
    .blend = ParticleBlend::Additive,
    .count = 50,
    .duration = 0.2,
    .position = {0.625_w, 0.5_h},
    .angle = {70, 15},
    .speed = {0.5_h, 0.05_h},
    .gravity = {0, -1.0_h},
    .life = {1.0, 0.25},
    .startSize = {0.03_w, 0.02_w},
    .endSize = {0.02_w, 0.01_w},
    .startColor = {1.0, 0.3, 0.3, 1.0},
    .endColor = {1.0, 0.3, 0.3, 0},
};

// Dust of a blow, a tenth of the view wide.
Particles blowDust(Vec2 at, Vec2 spread)
{
    // Speed, drift and sizes all derive from this one length, so the cloud keeps its proportions
    // in a view of another size. Grains start at 0.1 widths, give or take half of that, and grow
    // to 0.2.
    constexpr Length size = 0.1_w;
    return {
        .base = ParticleBase::PlainFile,
        .file = "smoke.plist",
        .count = 150,
        .duration = 0.5,
        .position = {at.x * 1.0_w, at.y * 1.0_h},
        .positionVariance = {spread.x * 1.0_w, spread.y * 1.0_h},
        .angle = {90, 270},
        .speed = 0.5 * size,
        .gravity = {0, size},
        .life = 2.0,
        .startSize = {size, 0.5 * size},
        .endSize = 2 * size,
        .endSpin = {30, 30},
        .startColor = {1, 1, 1, 0.6},
    };
}

void raiseDust(const Prop& view, Vec2 at, Vec2 spread)
{
    // If no particle system comes back, the blow just has no dust.
    if (ParticleSystem* smoke = addParticles(view, blowDust(at, spread)))
        smoke->restart();
}

// The stick sits inside the clip of the box, where pullStick looks for it by the same names.
void showStickInBox(Cue& cue)
{
    if (!flag(stickTakenFlag))
        cue.clip("sup_6_clip.png").shown("sup_6_stick.png");
}

// The statue as the title and its sockets have left it.
void placeMoai(Cue& cue)
{
    Prop statue = cue.child("sup_%d_moai.png");
    const std::string title = EscapeDataManager::getInstance()->getPlayTitleName();
    // In this title the statue moves only once it burns. The slide is applied first and the fire
    // then added, as lightFireBeforeStatue leaves them.
    if (title == "remainsnight_0") {
        if (flag(statueBurningFlag)) {
            moveMoai(cue, statue, false);
            addFireOnMoai(statue);
        }
        return;
    }
    if (title == "remainsnight_1") {
        if (flag(statueMovedFlag))
            moveMoai(cue, statue, false);
        return;
    }

    // In the other titles each socket has its own count. At 0 the statue stands in its hole with
    // the lid. Back 33 goes on to the bare stage at 1 and the risen statue at 2, while back 5 adds
    // nothing more.
    const int socket = otherFlag(cue.back() == firstSocketBack ? "moai_0" : "moai_1");
    if (socket == 0) {
        // setStone takes the clip, lid and statue from here by name, so it has to run while the
        // count is still 0.
        Prop hole = cue.clip("sup_%d_clip.png");
        hole.shown("sup_%d_lid.png");
        hole.shown("sup_%d_moai_0.png");
    } else if (cue.back() == lastSocketBack && socket == 1) {
        cue.clip("sup_%d_clip_1.png").shown("sup_%d_stage.png");
    } else if (cue.back() == lastSocketBack && socket == 2) {
        cue.clip("sup_%d_clip_2.png").shown("sup_%d_moai_2.png").placeY(moai_2_posY).scaled(moai_2_scale);
    }
}

// Each plate has its own flag, so the floor comes out right whichever was laid first.
void showPlates(Cue& cue)
{
    Prop floor = cue.clip("sup_16_clip.png");
    if (flag(firstPlateFlag))
        floor.shown("sup_16_plate_0.png");
    if (flag(secondPlateFlag))
        floor.shown("sup_16_plate_1.png");
}

void showGate(Cue& cue)
{
    // The clip is made even when the gate is open. The door is in it only before that, so
    // slideGateOpen depends on the flag being still unset when it draws this view.
    Prop gate = cue.clip("sup_34_clip.png");
    if (!flag(gateOpenFlag))
        gate.shown("sup_34_door.png");
}

// Until the second plate is laid, the water ripples.
void rippleWater(Cue& cue)
{
    // The first plate alone doesn't still the water.
    if (flag(secondPlateFlag))
        return;
    // The two pools differ most in amplitude, 0.1 on back 16 against 0.01 on back 15. Other backs
    // get no ripple.
    if (cue.back() == 16)
        stock::createRipple3DSprite(cue, "sup_16_water.png", 5.0, {0.05, 0.05}, {0.5, 0.45}, 0.4, 5, 0.1, endless);
    else if (cue.back() == 15)
        stock::createRipple3DSprite(cue, "sup_15_water.png", 5.0, {0.05, 0.05}, {0.525, 0.3}, 0.4, 3, 0.01, endless);
}

void setDiamond(Cue& cue)
{
    playNow("pa.mp3");
    Prop diamond = cue.hidden("sup_%d_diamond.png");
    // The ground starts to shake half a second after the diamond is in, and shakes for 2 seconds.
    cue.put(diamond, 0.5, 0.5, "kacha.mp3").wait(0.5).sound("gogogo.mp3").then(rumbleView(cue, 0.005, 10)).wait(0.5);
}

void lookAtFire(Cue& cue)
{
    Prop fire = cue.hidden("back_15.png");
    cue.fadeIn(fire, 0.5).wait(1.0).sound("huo.mp3");
}

// The stick is held into the fire, and comes back burning.
void takeFire(Cue& cue)
{
    playNow("pa.mp3");
    Prop stick = cue.hidden("sup_31_stick.png").placeY(0.55);
    // The flame is lit in a call because lightStick plays its sound at once: run while the chain
    // is built, it would be heard before the stick is even seen. It comes after 0.7 + 0.7 + 0.7 =
    // 2.1 seconds. The stick is captured by value, since the call runs after this function has
    // returned.
    cue.fadeIn(stick, 0.7)
        .moveTo(stick, 0.7, cue.center())
        .wait(0.7)
        .call([stick] { lightStick(stick, true); })
        .wait(1.0)
        .moveBy(stick, 1.0, cue.at(0, 0.1))
        .wait(0.3);
}

// The burning stick lights a fire before the statue, which catches it and slides aside.
void lightFireBeforeStatue(Cue& cue)
{
    playNow("pa.mp3");
    Prop stick = cue.hidden("sup_31_stick.png").placeY(0.55);
    // The view must be dressed and drawn with its moai key before the lookups below, as the statue
    // and its board are found by name. Its z of 1 puts it over the stick and the great fire.
    Prop statueBack = cue.hidden("back_30.png").z(1).dress(statueFireBack);
    SupplementsManager::getInstance()->customBackAction(statueBack, statueFireBack, "moai", ShowType::Live);
    Prop statue = statueBack.child("sup_30_moai.png");
    Prop board = statueBack.child("sup_30_board_0.png");
    Prop burntBoard = statueBack.hidden("sup_30_board_1.png");

    // The stick's emitter is stopped as the stick fades, so it throws no new flames. The statue's
    // own fire waits 0.7 seconds, until the view around it has faded in, and moves off with the
    // statue.
    cue.together({fadeIn(stick, 0.5), wait(0.5).call([stick] { lightStick(stick, false); })})
        .moveTo(stick, 0.5, cue.center())
        .wait(0.5)
        .call([view = cue.node()] { lightGreatFire(view); })
        .wait(1.0)
        .together({fadeOut(stick, 0.5), call([stick] { stopEmitter(stick, "fire.plist"); })})
        .together({fadeIn(statueBack, 0.7), wait(0.7).call([statue] { addFireOnMoai(statue); })})
        .wait(0.7)
        .then(moveMoai(statueBack, statue, true))
        .wait(0.3)
        .change(0.3, 0.2, board, burntBoard, "firewood.mp3")
        .wait(0.5)
        .sound(mysterySound);
}

// Only a loose stick comes out of its box; a fixed one rattles, and the tap ends there.
void pullStick(Cue& cue)
{
    // Needs the box as showStickInBox drew it, with the stick not yet taken.
    Prop stick = cue.child("sup_6_clip.png").child("sup_6_stick.png");
    const bool loose = flag(stickLooseFlag);
    const Vec2 rattle = cue.at(0, 0.01);

    // The second move undoes the first, so a fixed stick ends where it was and a loose one rises
    // from its true place.
    cue.sound("stone.mp3").then(Ease::inOut(1.2)(moveBy(stick, 0.1, rattle).wait(0.1).moveBy(stick, 0.1, -rattle)));
    if (loose) {
        cue.wait(0.5)
            .sound("pop.mp3")
            .moveBy(stick, 0.7, cue.at(0, 0.15), Ease::inOut(1.5))
            .wait(0.5)
            .fadeOut(stick, 0.5);
    }
    // The answer is given after the rattle, so a failed pull can still be seen.
    cue.answer(loose);
}

void slideFirstStatue(Cue& cue)
{
    Prop socketBack = cue.hidden("back_5.png").dress(firstSocketBack);
    // The statue is lifted in front because the plate lies behind it. The plate is switched on
    // with a fade of 0 once the view is up, and the sliding statue then uncovers it.
    Prop statue = socketBack.child("sup_5_moai.png").z(1);
    Prop plate = socketBack.hidden("sup_5_plate.png");
    cue.fadeIn(socketBack, 1.0).wait(1.0).fadeIn(plate, 0).then(moveMoai(socketBack, statue, true)).wait(0.5);
}

// The scoop digs once, and the sand gives way to the view below it.
void digSand(Cue& cue)
{
    playNow("pa.mp3");
    Prop scoop = cue.anchored("sup_7_scop.png", {0.716, 0.65});
    Prop sand = cue.hidden("sup_7_sand.png");
    Prop dug = cue.hidden("back_8.png");
    // Taken from the width for both axes, so the stroke runs at 45 degrees whatever the shape of
    // the view: 30 units each way for a width of 600.
    const double reach = 0.05 * cue.width();
    const Vec2 stroke{reach, reach};
    const Steps down = together({rotateBy(scoop, 0.5, -30, Ease::inOut(1.5)), moveBy(scoop, 0.5, stroke)});
    const Steps up = together({rotateBy(scoop, 0.25, 30, Ease::in(2.0)), moveBy(scoop, 0.25, -stroke)});
    // The strokes down and up cancel out, 30 degrees and one reach each way, so a dig ends in the
    // pose it began in and could be repeated without drift. up is copied first because the chain
    // adds to it.
    const Steps dig = Steps(up).sound("dig.mp3").emit(cue, sandSpray).wait(0.5).then(down);

    // The first down stroke brings the scoop to the pose from which dig starts. It is raised to z
    // 1 just before the dug view fades in, so that it isn't covered by it.
    cue.fadeIn(scoop, 0.5)
        .wait(0.3)
        .then(down)
        .fadeIn(sand, 0.5)
        .repeat(1, dig)
        .call([scoop] { scoop.z(1); })
        .fadeIn(dug, 0.7)
        .wait(0.5)
        .fadeOut(scoop, 0.5);
}

// The hammer smashes the lid, and the plate under it shows.
void smashLid(Cue& cue)
{
    playNow("pa.mp3");
    Prop hammer = cue.anchored("sup_2_hummer.png", {0.5, 0.675});
    Prop lid = cue.child("sup_2_lid.png");
    Prop plate = cue.hidden("sup_2_plate.png");
    // The two turns take 0.5 + 0.75 = 1.25 seconds, the same as the lift they run beside. With the
    // blow of -45 the hammer ends at -30 degrees; a change to one duration needs the other changed
    // too.
    const Steps windUp = rotateBy(hammer, 0.5, -15, Ease::out(1.5)).rotateBy(hammer, 0.75, 30, Ease::out(1.5));

    cue.fadeIn(hammer, 0.5)
        .together({moveBy(hammer, 1.25, cue.at(0, 0.1)), windUp})
        .wait(0.5)
        .together({
            moveBy(hammer, 0.2, cue.at(0, -0.08), Ease::in(1.5)),
            sound("swing_1.mp3"),
            rotateBy(hammer, 0.2, -45, Ease::in(1.5)),
        })
        .call([view = cue.node()] {
            // Run from a call so that the dust rises when the blow has landed, not while the chain
            // is built. It covers widths from 0 to 0.4 and heights from 0.35 to 0.65.
            raiseDust(view, {0.2, 0.5}, {0.2, 0.15});
        })
        .together({fadeOut(hammer, 1.0), change(0.7, 0.5, lid, plate), sound("stone-break.mp3")})
        .wait(0.5);
}

// A plate is laid in the floor. The second one opens the way to back 17.
void layPlate(Cue& cue)
{
    playNow("pa.mp3");
    const int plate = cue.number();
    Prop floor = cue.clip("sup_16_clip.png");
    // The plate belongs to the clip of the floor, not to the view, so it is seen only within the
    // hole as it settles.
    Prop laid = floor.hidden("sup_16_plate_%d.png", plate).placeY(0.55);

    // The plate settles at its own middle, which is the floor's for a plate drawn the size of the view.
    cue.fadeIn(laid, 0.5).moveTo(laid, 1.0, laid.center(), Ease::inOut(1.5)).sound("stone.mp3").wait(0.7);
    // Asks for the flag of the other plate, so either order works: plate 0 completes the pair if
    // flag 11 is set, plate 1 if flag 10 is.
    if ((plate == 0 && flag(secondPlateFlag)) || (plate == 1 && flag(firstPlateFlag))) {
        // The player is sent to back 17 while its picture fades in over the floor, so the change
        // of place isn't seen as a jump.
        queueWarp(plateRoomBack);
        cue.sound("stone.mp3").fadeIn(cue.hidden("back_17.png"), 1.0).wait(0.5);
    }
}

void slideGateOpen(Cue& cue)
{
    Prop gateView = cue.hidden("back_34.png").dress(gateBack);
    gateView.shown("sup_34_stone_1.png");
    // Draws the gate's clip and door on the hidden view. It must come before the door is looked
    // up, and after the stone if the door is to be drawn over it.
    SupplementsManager::getInstance()->customBackAction(gateView, gateBack, "gate", ShowType::Live);
    Prop door = gateView.child("sup_34_clip.png").child("sup_34_door.png");

    cue.fadeIn(gateView, 0.7).wait(0.5).together({sound("gogogo.mp3"), moveBy(door, 5.0, gateView.at(0, 0.5))});
}

// A stone is set, and the statue of its socket sinks and takes it up.
void setStone(Cue& cue)
{
    playNow("pa.mp3");
    const int stone = cue.number();
    // Stone 0 belongs to back 5, and any other number to back 33.
    const int socket = stone == 0 ? firstSocketBack : lastSocketBack;
    Prop placed = cue.hidden("sup_%d_stone.png");
    Prop socketBack = cue.hidden("back_%d.png", socket).dress(socket);
    // Puts the hole, lid and statue of the untouched socket on the view. The lookups below fail to
    // find them if this comes later or if the socket's count has already changed.
    SupplementsManager::getInstance()->customBackAction(socketBack, socket, "moai", ShowType::Live);
    Prop opened = socketBack.hidden("sup_%d_open.png", socket);
    // The opening on back 5 shows the sword only while it hasn't been taken; the one on back 33
    // always shows the stage.
    if (!flag(swordTakenFlag) && socket == firstSocketBack)
        opened.shown("sup_5_sword.png");
    else if (socket == lastSocketBack)
        opened.shown("sup_33_stage.png");
    // Raised above the opening, so that the lid and statue cover it until they have moved away.
    Prop hole = socketBack.child("sup_%d_clip.png", socket).z(1);
    Prop sunk = hole.child("sup_%d_moai_0.png", socket);
    sunk.shown("sup_%d_stone_0.png", socket);
    Prop lid = hole.child("sup_%d_lid.png", socket);
    Prop holding = socketBack.hidden("sup_%d_moai_1.png", socket);
    holding.shown("sup_%d_stone_1.png", socket);
    // The lid goes up while the statue goes down, 0.25 heights against 0.25 on back 5, and 0.28
    // against 0.225 on back 33.
    const double lidRise = stone == 0 ? 0.25 : 0.28;

    // The opening is switched on with a fade of 0 after the view is up, hidden behind the lid. The
    // slide lasts 4 seconds, and the statue holding the stone takes over after 3, so the exchange
    // ends with the slide.
    cue.put(placed, 0.7, 0.5, "stone.mp3")
        .fadeIn(socketBack, 0.7)
        .fadeIn(opened, 0)
        .wait(0.5)
        .together({
            moveMoai(socketBack, sunk, true, getMoveDistance(socket, socketBack), 4.0),
            wait(3.0).change(1.0, 1.0, sunk, holding),
            moveBy(lid, 4.0, socketBack.at(0, lidRise)),
        });
}

// The stone is taken from the statue, which rises out of its socket. The first stone taken is item 1.
void takeStone(Cue& cue)
{
    playNow("pop.mp3");
    Prop holding = cue.child("sup_%d_moai_1.png");
    Prop hole = cue.clip("sup_%d_clip.png");
    Prop lid = hole.shown("sup_%d_lid.png").placeY(0.8);
    Prop risen = hole.hidden("sup_%d_moai_0.png");
    // The statue is first set in its sunken place, because the climb below is worked out from
    // where it stands. On back 5 with a height of 800, a statue at 400 goes to 200 and then needs
    // 400 - 200 = 200 to reach the middle.
    risen.setPosition(risen.position() + getMoveDistance(cue.back(), cue));

    // The stone fades before anything moves. Then the lid comes down from 0.8 of the height to the
    // middle in the same 4 seconds as the statue's climb, during which the holding statue gives
    // way to the rising one.
    cue.fadeOut(cue.child("sup_%d_stone_1.png"), 0.7)
        .together({
            moveMoai(cue, risen, true, {0, cue.height() / 2 - risen.position().y}, 4.0),
            change(2.0, 2.0, holding, risen),
            moveTo(lid, 4.0, cue.center()),
        })
        .sound("doon.mp3")
        .wait(0.5);
    // The choice looks at what is held, not at the socket, since both backs use this handler.
    queueItem(holdsItem(firstStoneItem) ? secondStoneItem : firstStoneItem);
}

// The sword swings down through the board.
void splitBoard(Cue& cue)
{
    playNow("pa.mp3");
    Prop sword = cue.anchored("sup_36_sword.png", {0.43, 0.3}).z(1);
    Prop board = cue.child("sup_36_board_0.png");
    Prop split = cue.hidden("sup_36_board_1.png");

    const Steps raise = together({moveBy(sword, 0.3, cue.at(0.2, 0.2)), rotateBy(sword, 0.3, -10)});
    // The turn takes 0.7 of the move's time, 0.21 of 0.3 seconds, so the blade has finished
    // turning before it stops. Meanwhile it narrows to half its width.
    const Steps cut = together({
        moveBy(sword, 0.3, cue.at(-0.85, -0.35)),
        rotateBy(sword, 0.7 * 0.3, 60),
        sound("sword_1.mp3"),
        on(sword, act::scaleBy(0.3, 0.5, 1.0)),
    });
    // One length for both axes, so the board slips away diagonally.
    const double shift = -0.02 * cue.width();

    cue.fadeIn(sword, 0.5)
        .wait(0.5)
        .sound("sword.mp3")
        .then(Ease::inOut(1.5)(raise))
        .wait(0.5)
        .then(Ease::inOut(1.5)(cut))
        .wait(0.5);
    // The split board waits 0.75 seconds, and the whole one is gone after 0.5, so the two are
    // never seen together.
    cue.together({
                     fadeOut(sword, 0.5),
                     together({moveBy(board, 0.5, {shift, shift}), fadeOut(board, 0.5)}),
                     wait(0.75).sound("goto.mp3").fadeIn(split, 0.5),
                 })
        .wait(0.5);
}

// The last stone raises the statue of back 33 onto its stage.
void setLastStone(Cue& cue)
{
    playNow("pa.mp3");
    Prop placed = cue.hidden("sup_%d_stone.png");
    // This view isn't dressed or drawn with its moai key. The parts are put together by hand,
    // because the scene needs both the stage of count 1 and the statue of count 2 from placeMoai.
    Prop socketBack = cue.hidden("back_%d.png", lastSocketBack);
    Prop stone = socketBack.shown("sup_33_stone_1.png");
    Prop stage = socketBack.clip("sup_33_clip_1.png").shown("sup_33_stage.png");
    // Hung on the stage, so it goes down with it.
    stage.shown("sup_33_stone_2.png");
    Prop statue = socketBack.clip("sup_33_clip_2.png").hidden("sup_33_moai_2.png");

    const double height = socketBack.height();
    // Read before the statue is shrunk on the next line; afterwards it would give a scale based on
    // 0.75.
    const double risenScale = statue.scale() * moai_2_scale;
    statue.placeY(0.15).scaled(0.75);
    // Measured after the statue is set at 0.15, so the rise is 0.65 - 0.15 = half a height: 400
    // units for a height of 800.
    const double rise = moai_2_posY * height - statue.position().y;

    // Climb, growth and the stage's sinking all take 5 seconds. The loose stone turns into the
    // statue between seconds 2 and 3, while the statue is already on its way up.
    cue.put(placed, 1.0, 0.5, "stone.mp3")
        .fadeIn(socketBack, 0.7)
        .wait(0.7)
        .together({
            moveMoai(socketBack, statue, true, {0, rise}, 5.0),
            scaleTo(statue, 5.0, risenScale, Ease::in(1.0)),
            wait(2.0).change(1.0, 1.0, stone, statue),
            moveBy(stage, 5.0, {0, -0.1 * height}),
        })
        .sound("doon.mp3")
        .wait(0.5);
}

void drawWater(Cue& cue)
{
    // The view is dressed without its gadgets, and the socket is then added by its key alone, as
    // its count has left it.
    Prop socketBack = cue.hidden("back_33.png").dressWithoutGadgets(lastSocketBack);
    SupplementsManager::getInstance()->customBackAction(socketBack, lastSocketBack, "moai", ShowType::Live);
    // The rumble shakes the whole scene for 3 seconds, and the water is heard 1 second into it.
    cue.fadeIn(socketBack, 0.7)
        .wait(0.7)
        .together({sound("gogogo.mp3"), rumbleView(cue, 0.003, 15), wait(1.0).sound("jaa.mp3")})
        .wait(1.0);
}

// The second hammer breaks the rock, and the ground rumbles.
void breakRock(Cue& cue)
{
    playNow("pa.mp3");
    Prop hammer = cue.anchored("sup_17_hummer.png", {0.7, 0.6});
    // The rock hangs in a clip, which hides whatever leaves its area as the rock sinks and fades.
    Prop rock = cue.child("sup_17_clip.png").child("sup_17_stone.png");
    // The turns add up to 1.0 second, to match the lift below.
    const Steps windUp = rotateBy(hammer, 0.5, -15, Ease::out(1.5)).rotateBy(hammer, 0.5, 30, Ease::out(1.5));

    cue.fadeIn(hammer, 0.5)
        .together({moveBy(hammer, 1.0, cue.at(0, 0.1)), windUp})
        .wait(0.5)
        .together({
            moveBy(hammer, 0.2, cue.at(0, -0.12), Ease::in(1.5)),
            sound("swing_1.mp3"),
            rotateBy(hammer, 0.2, -45, Ease::in(1.5)),
        })
        .call([view = cue.node()] {
            // Spread evenly about the middle of the view, from 0.4 to 0.6 both ways.
            raiseDust(view, {0.5, 0.5}, {0.1, 0.1});
        })
        .together({
            fadeOut(hammer, 0.5),
            together({moveBy(rock, 0.5, cue.at(0, -0.025)), fadeOut(rock, 0.5)}),
            sound("stone-break.mp3"),
        })
        .wait(0.5)
        .together({sound("gogogo.mp3"), rumbleView(cue, 0.003, 15)});
    // Comes last, so the chime follows the whole animation, rumble included.
    cue.chime();
}

// The door of the back that the key names slides up, and the title ends.
void leaveThroughGate(Cue& cue)
{
    // The doorway is added before the clip with the door, so it stays covered until the door has
    // risen half a height over 5 seconds. The title ends after that.
    const int back = cue.number();
    Prop exit = cue.overlay(back);
    Prop opened = exit.hidden("sup_%d_open.png", back);
    Prop door = exit.clip({"sup_%d_clip.png", back}).shown("sup_%d_door.png", back);

    cue.fadeIn(exit, 0.7).fadeIn(opened, 0.7).together({sound("gogogo.mp3"), moveBy(door, 5.0, exit.at(0, 0.5))});
    cue.endTitle();
}

const KeyTable backKeys{
    exact("stickBox", showStickInBox), exact("moai", placeMoai),    exact("plates", showPlates),
    exact("gate", showGate),           exact("water", rippleWater),
};

// A bare clear ends the title at once, with no door to raise; with a number it goes to
// leaveThroughGate, which needs one. The two hammers have exact keys, so hummer doesn't also catch
// hummer_2.
const KeyTable touchKeys{
    exact("key", turnKey(0)),
    exact("putDiamond", setDiamond),
    exact("fire", lookAtFire),
    exact("getFire", takeFire),
    exact("putFire", lightFireBeforeStatue),
    exact("getStick", pullStick),
    exact("moveMoai", slideFirstStatue),
    exact("scop", digSand),
    exact("hummer", smashLid),
    prefix("putPlate", layPlate),
    exact("open", slideGateOpen),
    prefix("putStone", setStone),
    exact("pickStone", takeStone),
    exact("sword", splitBoard),
    exact("putLastStone", setLastStone),
    exact("drawWater", drawWater),
    exact("hummer_2", breakRock),
    exact("clear", [](Cue& cue) { cue.endTitle(); }),
    prefix("clear", leaveThroughGate),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
};

struct RemainsNightActionManager final : RoomScript {
    RemainsNightActionManager()
    {
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

// Registers the script at program start, and so must stay below the tables it uses. The unnamed
// namespace keeps names such as backKeys and registration apart from those of other stages.
const StageRegistration<RemainsNightActionManager> registration{"remainsnight"};

} // namespace
} // namespace obrin::rooms
