/*
 * Blinks the owl's code, keeps the scales in step with the animals and plays several openings, a
 * wipe and a drop. The scales have no state of their own: they are drawn from the temporary flags
 * of the animal slots and from which gadget is selected. They must first be shown for all slots,
 * because an update removes the very picture that it expects to find. The handle also changes the
 * player's items, while the other scenes only queue pictures and sounds.
 */
#include "Classes/Stages/Shared/OwlAndScales.h"

#include "Classes/Gadgets/OrderSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

#include <optional>

namespace obrin::rooms {
namespace {

constexpr double handleMateFoundFlag = 3;
constexpr int handleMateItem = 5;
constexpr int handleItem = 6;
constexpr int joinedHandleItem = 11;
constexpr int doorBack = 2;
constexpr int pictureBack = 30;
constexpr int owlAnswerBack = 122;
constexpr int slotCount = 5;
constexpr int noAnimal = 0;

// The value is the animal's number, and 0 means that the slot is empty.
int animalIn(const Prop& view, int slot)
{
    return temporaryFlag(view.name({"order_sup_%d_animal_%d", slot}));
}

void showScale(const Prop& view, int slot, int animal)
{
    view.shown("sup_%d_%d_%d.png", slot, animal);
}

void removeScale(const Prop& view, int slot, int animal)
{
    view.child("sup_%d_%d_%d.png", slot, animal).removeNow();
}

// A slot may have no gadget yet, so null entries are passed over. Without a selected gadget the
// result is empty.
std::optional<int> liftedSlot()
{
    const auto& gadgets = SupplementsManager::getInstance()->getOrderSprites();
    for (int slot = 0; slot < std::ssize(gadgets); ++slot) {
        if (gadgets[slot] && gadgets[slot]->getIsSelected())
            return slot;
    }
    return std::nullopt;
}

} // namespace

void blinkOwls(Cue& cue)
{
    ActionList blinks;
    for (int owl = 0; owl < 4; ++owl) {
        // The open eye starts in sight and the shut one hidden, so each blink ends as it began and
        // can be repeated.
        Prop open = cue.reusedPicture({"sup_%d_eye_%d_0.png", owl}, Start::Shown);
        Prop shut = cue.reused("sup_%d_eye_%d_1.png", owl);
        blinks.push_back(change(0.2, 0.1, open, shut).wait(0.1).change(0.2, 0.1, shut, open));
    }
    cue.then(stock::backActionForAnswer(owlAnswerBack, 1.0, 0.4, blinks));
}

void showScales(Cue& cue)
{
    for (int slot = 0; slot < slotCount; ++slot)
        showScale(cue, slot, animalIn(cue, slot));
}

void updateScales(Cue& cue)
{
    const int tapped = cue.number();
    const int standing = animalIn(cue, tapped);

    // The flags still hold the state before the tap. With animal 2 lifted from slot 1 and animal 4
    // in the tapped slot 3, scale 3 changes from 4 to 2, and scale 1 from empty to 4. If the
    // tapped slot is the lifted one, the animal is merely set down again.
    if (const std::optional<int> lifted = liftedSlot()) {
        showScale(cue, tapped, animalIn(cue, *lifted));
        // Lifting the animal had set this scale to empty, so that is the picture to take away.
        removeScale(cue, *lifted, noAnimal);
        if (tapped != *lifted) {
            removeScale(cue, tapped, standing);
            showScale(cue, *lifted, standing);
        }
    } else if (standing != noAnimal) {
        // Nothing was lifted yet, so this tap lifts the animal and its scale goes to empty. A tap
        // on an empty slot changes nothing.
        removeScale(cue, tapped, standing);
        showScale(cue, tapped, noAnimal);
    }
}

void tradeBallForAnimal(Cue& cue)
{
    Prop slot = cue.clip("sup_%d_clip_ball.png");
    Prop tray = cue.clip("sup_%d_clip_animal.png");
    Prop ball = slot.hidden("sup_%d_ball.png");
    // The animal waits above the middle of its clip and drops to the centre once the machine has
    // run.
    Prop animal = tray.shown(cue.number() == 0 ? "sup_%d_elephant.png" : "sup_%d_giraffe.png").placeY(0.6);

    cue.put(ball, 0.5, 0.7)
        .moveBy(ball, 0.3, cue.at(0, -0.3), Ease::in(1.5))
        .sound("goto.mp3")
        .fadeOut(ball, 0.3)
        .sound("weeen.mp3")
        .wait(1.5)
        .moveTo(animal, 0.2, cue.center(), Ease::in(1.5))
        .then(stock::swingAction(cue.at(0, 0.02), 0.1, animal, 1.3, Swing::OneSided))
        .sound("goto.mp3")
        .wait(1.0)
        .fadeOut(animal, 0.5);
}

void wipeWithTowel(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop towel = cue.hidden("sup_%d_towel.png");
    const SwipeWork wipe{
        .path = zigzag({0.5, 0.5}, {0.075, 0}, {0, -0.22}, 10),
        .shown = {clean},
        .hidden = {towel},
        .sounds = "goshigoshi.mp3",
        .step = 0.175,
    };

    // The towel follows the zigzag while the clean view is brought out, and is itself among the
    // pictures to hide.
    cue.then(stock::swipeAction(towel, cue, wipe));
}

void openShelfWithKey(Cue& cue)
{
    Prop shelf = cue.hidden("sup_%d_1_1.png");
    shelf.shown("sup_%d_key.png");
    cue.put(shelf, 0.5, 0.7, "su.mp3");
}

void openDriverBox(Cue& cue)
{
    Prop opened = cue.hidden("sup_%d_0_1.png");
    opened.shown("sup_%d_driver.png");
    cue.sound("box_1.mp3").put(opened, 0.5, 0.7);
}

void dropHandle(Cue& cue)
{
    // The handle is in sight from the start, a little above the centre, and the eased move makes
    // it fall faster and faster.
    Prop handle = cue.clip("sup_%d_clip.png").shown("sup_%d_handle.png").placeY(0.65);

    cue.moveTo(handle, 0.2, cue.center(), Ease::in(1.5))
        .sound("koto.mp3")
        .then(stock::swingAction(cue.at(0, 0.01), 0.1, handle, 1.2, Swing::OneSided))
        .wait(0.5)
        .fadeOut(handle, 0.5);

    // With the mate already found, item 5 is taken away and item 11 given in its place; otherwise
    // the player gets the single handle, item 6.
    if (flag(handleMateFoundFlag)) {
        queueItemRemoval(handleMateItem);
        queueItem(joinedHandleItem);
    } else {
        queueItem(handleItem);
    }
}

void openFrontDoor(Cue& cue)
{
    // The door's view is dressed to match the state of back 2, but without its gadgets.
    Prop view = cue.hidden("back_%d.png", doorBack).dressWithoutGadgets(doorBack);
    Prop opened = view.hidden("back_%d_1.png", doorBack);

    cue.put(view, 0.7, 0.5).sound("door_1.mp3").put(opened, 0.7, 0.5);
}

void shiftPicture(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", pictureBack);
    Prop shifted = view.hidden("back_%d_1.png", pictureBack);

    cue.put(view, 0.7, 0.5).sound("goto.mp3").put(shifted, 0.7, 0.5);
}

} // namespace obrin::rooms
