// The painter's workshop: brushes, paint and cloths, a rope to cut, bolts, a hammer, a key that will not turn, and a
// picture that opens.

#include "Classes/Stages/Shared/FurnitureElsewhere.h"
#include "Classes/Stages/Shared/PanelAndDrawer.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Trunk.h"

namespace obrin::rooms {
namespace {

// Builds the steps for the painter's workshop, where most touches show a tool at work and then the
// changed picture. The tables pair keys with local functions or with ready-made handlers, and the
// script registered as "atelier" takes them over in its constructor. The stubborn key is shared
// work: tryKey and takeKey both run disableKeyAction, one on a key it brings in, the other on a
// key already in the lock. Only flashBarHint looks at flags.
constexpr double barPlacedFlag = 19;
constexpr double barHintSeenFlag = 20;

// Once the bar is in, its hint flashes once each time the back is seen.
void flashBarHint(Cue& cue)
{
    // Flag 19 must be set and flag 20 still clear, and the view must be live; otherwise no picture
    // is added at all. Both flags are only read here.
    if (flag(barPlacedFlag) && !flag(barHintSeenFlag) && cue.isLive())
        cue.flash(cue.hidden("sup_%d_hint.png"), 0.5, 1.0, 0.5);
}

const KeyTable backKeys{
    exact("bar", flashBarHint),
};

// The key will not turn: it jolts, and goes back to how it was.
Steps disableKeyAction(const Prop& view, const Prop& key, int back)
{
    Prop refused = view.hidden("sup_%d_key_disable.png", back);
    // The swap to the refused picture and the jolt run side by side, so the key is seen to move as
    // it sticks. The height is a share of the view: at 1000 high the jolt is -10. The last change
    // names the same two pictures the other way round, so the caller gets its key back on show.
    return together({
                        stock::createChangeAction(0.2, 0.1, key, refused, "doc.mp3"),
                        stock::jumpAction(-0.01 * view.height(), 0.1, refused, 1.5, 2),
                    })
        .wait(0.2)
        .change(0.2, 0.1, refused, key);
}

// The brush dips into the water behind the lock.
void dipBrush(Cue& cue)
{
    // As a child of the clip the brush is cut to its shape. It starts at 0.55 of the height, dips
    // to the centre, and the later move by 0.05 brings it back to where it began.
    Prop brush = cue.clip("sup_%d_clip.png").hidden("sup_%d_brush.png").placeY(0.55);
    cue.put(brush)
        .moveTo(brush, 0.5, cue.center(), Ease::inOut(1.5))
        .sound("bubble_short.mp3")
        .wait(0.3)
        .moveBy(brush, 0.5, cue.at(0, 0.05))
        .fadeOut(brush, 0.5);
}

void cutRope(Cue& cue)
{
    Prop cut = cue.hidden("back_%d_1.png");
    Prop nipper = cue.hidden("sup_%d_nipper.png");
    // The rope is looked up as a picture already on the view, while the cut view and the nipper
    // are brought in for this action.
    Prop rope = cue.child("sup_%d_rope.png");

    cue.put(nipper)
        .together({
            stock::jumpAction(0.01 * cue.height(), 0.1, nipper, 1.5),
            sound("sword_2.mp3"),
            fadeOut(rope, 0.5),
        })
        .fadeOut(nipper, 0.5)
        .wait(0.3)
        .put(cut, 0.5, 0.5, "koto.mp3");
}

const SoundList brushStrokes{"brush.mp3", "brush_1.mp3"};

// The brush paints the picture in, and the whole workshop rattles.
void paintPicture(Cue& cue)
{
    Prop painted = cue.anchored("sup_%d_4_2.png", {0.5, 0.425});
    Prop brush = cue.hidden("sup_%d_brush.png");
    const SwipeWork strokes{
        .path = zigzag({0.5, 0.5}, {0.03, 0}, {0, -0.1}, 5),
        .shown = {painted},
        .hidden = {brush},
        .sounds = brushStrokes,
        .every = 1,
        .step = 0.2,
    };

    ActionList rattling{stock::createSoundAction("gata.mp3")};
    // Even children swing by 12 and odd ones by -12, so neighbours lean opposite ways. The sound
    // is in the list once, ahead of them, and so plays once for the whole room.
    for (int i = 0; const Prop& child : cue.children())
        rattling.push_back(stock::swingAction(i++ % 2 == 0 ? 12 : -12, 0.1, child, 1.3, Swing::TwoSided));

    cue.then(stock::swipeAction(brush, cue, strokes))
        .discard(brush)
        .discard(cue.child("sup_%d_white.png"))
        .wait(0.7)
        .together(rattling);
}

void tryKey(Cue& cue)
{
    // This key is made for the try and discarded after its fade, so no unseen key stays behind
    // under the clip.
    Prop key = cue.clip("sup_%d_clip.png").hidden("sup_%d_key.png");
    cue.put(key, 0.5, 0.5, "kacha.mp3").then(disableKeyAction(cue, key, cue.back())).fadeOut(key, 0.5).discard(key);
}

// The key jolts in the lock, and then slides out of it.
void takeKey(Cue& cue)
{
    // Here the key must already be in the lock, since it is looked up and not added. It slides
    // left and down, and the clip cuts off what leaves its shape.
    Prop key = cue.child("sup_%d_clip.png").child("sup_%d_key.png");
    cue.then(disableKeyAction(cue, key, cue.back())).wait(0.5).moveBy(key, 0.5, cue.at(-0.1, -0.05));
}

void openPicture(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    // The apple is a child of the opened picture, so it comes into view together with it.
    opened.shown("sup_%d_apple.png");
    cue.wait(0.5).put(opened, 0.5, 0.5, "su.mp3");
}

const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("brush", dipBrush),
    use("nipper", cutRope),
    use("picture", putPicture("sup_%d_1_3.png", 0.5, 0.7, "koto.mp3")),
    use("paint", paintPicture),
    use("disable", tryKey),
    use("wrench", unboltPanel),
    use("bolt", putPicture("back_%d_1.png", 0.7, 0.7, "goto.mp3")),
    usePrefix("button", putNumberedPicture("sup_%d_%d.png", 0.5, 0.5, "koto.mp3")),
    use("hammer", breakPanelOverHint),
    use("handle", fitDrawerHandle("box_1.png")),
    use("apple", placeAppleInDrawer("box_1.png")),
    use("cloth", scrubKeyFree),
    use("towel", wipeStainOffHint),
    use("bar", putPicture("sup_%d_bar_0.png", 0.5, 0.5, "goro.mp3")),
    exact("openBox", openFurnitureOnBack(11, 0.5, "su.mp3")),
    exact("getKey", takeKey),
    exact("openPicture", openPicture),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("paint", turnPicture(-90)),
    exact("dish", [](Cue& cue) { cue.shown("back_1400_1.png").setRotation(-180); }),
    exact("card", flashMark("card_hint.png")),
};

const KeyTable answerKeys{
    exact("trunk", showTrunkAnswer),
};

const KeyTable itemKeys{
    exact("paper", turnItemInto("paper_1.png", "paper_round.mp3")),
};

struct AtlierActionManager final : RoomScript {
    AtlierActionManager()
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

const StageRegistration<AtlierActionManager> registration{"atelier"};

} // namespace
} // namespace obrin::rooms
