/*
 * Opens a lid, a shelf and an item box by fading pictures in over the view, and cycles a switch's
 * states as a hint. The finds hang on the opened pictures and come into view with them.
 */
#include "Classes/Stages/Shared/CoinLidAndTrunk.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Hints.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

void openLidOnCoin(Cue& cue)
{
    constexpr int lidBack = 1211;
    Prop view = cue.hidden("back_%d.png", lidBack);
    Prop opened = cue.hidden("back_%d_1.png", lidBack);
    opened.shown("sup_%d_coin.png", lidBack);
    cue.wait(0.3).put(view, 0.7, 0.7).sound("kapa.mp3", {.volume = 0.5}).put(opened, 0.7, 0.7).sound(mysterySound);
}

void openShelfOnTrunk(Cue& cue)
{
    // The cue belongs to the close-up, so the shelf's pictures and data all go by the number of
    // its parent back.
    const int back = parentBack(cue.back());
    Prop shelf = cue.hidden("back_%d.png", back).z(2);
    const ValueMap& entry = DataManager::getInstance()->getBackData(back);
    // The supplements are put on the shelf while it is still hidden, so it fades in with them
    // already in place.
    SupplementsManager::getInstance()->addOrderSupplements(shelf, back, false, entry, ShowType::Live);
    Prop opened = shelf.hidden("sup_%d_2_1.png", back);
    opened.shown("sup_%d_trunk.png", back);

    cue.wait(0.3).put(shelf, 1.0, 0.7).sound("su.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

void liftLidOfItemBox(Cue& cue)
{
    Prop opened = cue.hidden("box_open.png");
    cue.sound("kapa.mp3").put(opened, 0.7, 1.0);
}

void cycleCountedStates(Cue& cue)
{
    // The count comes from the back's data, so a switch with more states needs no change here.
    cycleStates(cue, backGadgetData("switchSprites", cue.id())["count"].asInt());
}

} // namespace obrin::rooms
