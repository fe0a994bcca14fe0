// The second island: a ship moored by a rope, a hammer and a nut, a crank, sand to dig away, two treasure boxes and
// two diamonds, buckets on hooks, water from a bamboo pipe, and the sound of the waves on the way out.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Stages/Shared/CrowAndPaper.h"
#include "Classes/Stages/Shared/CupCrankAndScale.h"
#include "Classes/Stages/Shared/DiamondLidAndLamp.h"
#include "Classes/Stages/Shared/LeverAndBuckets.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin::rooms {
namespace {

constexpr double firstBoxPlacedFlag = 20;
constexpr double secondBoxPlacedFlag = 21;
constexpr double firstDiamondSetFlag = 25;
constexpr double secondDiamondSetFlag = 26;
constexpr double shipAfloatFlag = 30;

constexpr int harbourBack = 12;
constexpr int diamondLockBack = 153;

// The ship lies in its clip; once it is afloat it bobs on the water without end.
void mooredShip(const Prop& view)
{
    Prop ship = view.clip("sup_%d_clip.png").shown("sup_%d_ship.png");
    if (flag(shipAfloatFlag))
        view.run(stock::jumpAction(view.at(0, 0.01), 2.0, ship, 1.5, endless));
}

void showShip(Cue& cue)
{
    mooredShip(cue);
}

// The hammer knocks the nut down from above the view, and it hops where it lands.
void knockDownNut(Cue& cue)
{
    Prop hammer = cue.anchored("sup_%d_hammer.png", {0.5, 0.45}).setRotation(45);
    Prop above = cue.prop(stock::createClippingNodeToCenter(stock::createBlackSprite(cue), cue));
    Prop nut = above.shown("sup_%d_nuts.png").placeAt(0.3, 1.2);
    const Vec2 nudge = Vec2{0.05, 0.01} * cue.width();

    cue.put(hammer, 0.5, 0.7)
        .together({
            stock::swingAction(nudge, 0.3, hammer, 1.75, Swing::OneSided),
            stock::swingAction(10, 0.3, hammer, 1.75, Swing::OneSided),
        })
        .rotateBy(hammer, 0.1, -45, Ease::in(1.5))
        .together({sound("hit.mp3"), stock::createBounceAction(cue, 0.1, 0.05)})
        .rotateBy(hammer, 0.3, 45, Ease::out(1.5))
        .wait(0.2)
        .fadeOut(hammer, 0.5)
        .wait(0.2)
        .sound("gatan.mp3")
        .together({moveTo(nut, 0.7, cue.at(0.3, 0.1), Ease::in(1.5)), rotateBy(nut, 0.7, 360)})
        .sound("down.mp3")
        .then(stock::jumpAction(0.03 * cue.height(), 0.2, nut, 1.3, 1))
        .wait(0.5)
        .fadeOut(nut, 0.5);
}

void digAwaySand(Cue& cue)
{
    Prop sand = cue.child("sup_%d_sand.png");
    Prop cover = cue.shown("sup_%d_cover.png").z(1);
    cue.then(
        stock::scopAction(cue.back(), {0.6, 0.5}, cue, {.spot = {0.5, 0.45}, .hidden = {sand, cover}, .zOrder = 1}));
}

// With both boxes in place, the second opens on a diamond.
void placeTreasureBox(Cue& cue)
{
    const int box = cue.number();
    cue.put(cue.hidden("sup_%d_box_%d.png", box), 0.5, 0.5, "koto.mp3");
    if ((box == 0 && flag(secondBoxPlacedFlag)) || (box == 1 && flag(firstBoxPlacedFlag)))
        cue.put(openedOnDiamond(cue), 0.5, 0.3, "box_1.mp3");
}

// With both diamonds set, the lock of back 153 opens on a key, and the player is taken there.
void setDiamond(Cue& cue)
{
    const int diamond = cue.number();
    cue.put(cue.hidden("sup_%d_diamond_%d.png", diamond), 0.5, 0.5, "koto.mp3");
    if (!((diamond == 0 && flag(secondDiamondSetFlag)) || (diamond == 1 && flag(firstDiamondSetFlag))))
        return;

    Prop lock = cue.overlay(diamondLockBack);
    lock.shown("sup_153_diamond_%d.png", diamond);
    Prop opened = lock.hidden("sup_153_1_1.png");
    opened.shown("sup_153_key.png");
    AnswerManager::getInstance()->pushBackTemporaryFlag("switch_sup_153_1", 1);
    queueWarp(diamondLockBack);

    cue.put(lock, 0.5, 0.7).put(opened, 0.5, 0.3, "box_1.mp3");
}

// The rope is cut, and the harbour is seen with the ship set free.
void cutShipLoose(Cue& cue)
{
    Prop rope = cue.child("sup_%d_rope.png");
    cue.then(stock::knifeAction(cue, cue.back(), {0, -0.3}, {}, {rope}));
    Prop harbour{cue.hidden("back_12.png"), harbourBack};
    harbour.dressWithoutGadgets(harbourBack);
    mooredShip(harbour);
    harbour.child("sup_12_rope.png").removeNow();

    cue.wait(0.5).put(harbour);
}

void leaveOnTheWaves(Cue& cue)
{
    playNow("waves.mp3");
    cue.endTitle();
}

const KeyTable backKeys{
    exact("ship", showShip),
};

const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("hammer", knockDownNut),
    use("nuts", weighNuts),
    use("handle", turnCrankOpen),
    use("scop", digAwaySand),
    usePrefix("treasure", placeTreasureBox),
    usePrefix("diamond", setDiamond),
    use("knife", cutShipLoose),
    usePrefix("handle", putNumberedPicture("sup_%d_handle_%d.png", 0.5, 0.5, "koto.mp3")),
    use("cup", placeCupOverScrew),
    use("bucket", hangBucket),
    exact("openPicture", swingPictureOpen),
    exact("openLid", liftLidOffDiamond),
    exact("water", fillAndTakeBucket),
    exact("lightup", lightLamp),
    prefix("getPaper", takeHalfOfPaper),
    exact("openCrow", openCrowBox),
    exact("clear", leaveOnTheWaves),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("brush", brushPaper()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
};

struct Island2ActionManager final : RoomScript {
    Island2ActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<Island2ActionManager> registration{"island2"};

} // namespace
} // namespace obrin::rooms
