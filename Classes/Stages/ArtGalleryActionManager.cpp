// The art gallery: a turning cube, and exhibits that change when they are painted, wiped, cut or fed.

#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/DucksAndBoxes.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Wiping.h"

namespace obrin::rooms {
namespace {

// The faces are numbered 0 to 3, and a full round takes four turns.
constexpr int cubeFaces = 4;

// The cube turns from this face to the next. Face 0 is the plain back.
Steps cubeAction(const Prop& picture, int face, ShowType view)
{
    Prop turning = picture.hidden("anim_%d_%d.png", face);
    // From face 1 the cube goes to the picture of face 2. From face 3 it goes to the plain back,
    // which has no face picture of its own.
    Prop next = face == cubeFaces - 1 ? picture.hidden("back_%d.png")
                                      : picture.hidden("sup_%d_0_%d.png", (face + 1) % cubeFaces);
    // The view affects only the sound; the pictures are the same in a photo, a hint and live play.
    return sound("pop.mp3", {.view = view}).put(turning, 0.15, 0.15).put(next, 0.15, 0.15);
}

void turnCubeRound(Cue& cue)
{
    // The last turn ends on the plain back, so the round leaves the cube as it was at face 0.
    for (int face = 0; face < cubeFaces; ++face)
        cue.then(cubeAction(cue, face, cue.view())).wait(1.0);
}

// A photo cannot be tapped, so there the cube shows its faces by itself.
void turnCubeInPhoto(Cue& cue)
{
    if (cue.view() == ShowType::Photo)
        turnCubeRound(cue);
}

void turnCubeInHint(Cue& cue)
{
    cue.wait(1.0);
    turnCubeRound(cue);
}

void turnCubeOnce(Cue& cue)
{
    // Turns on from the face that the live switch holds, so the state has to be within 0 to 3.
    // State 3 leads back to the plain view.
    cue.then(cubeAction(cue, liveSwitchState(), ShowType::Live));
}

// The roller paints a stripe, and the wall rumbles aside.
void rollPaint(Cue& cue)
{
    Prop paint = cue.hidden("sup_%d_paint.png");
    Prop roller = cue.hidden("sup_%d_roller.png");
    Prop moving = cue.hidden("anim_%d.png");
    // A child of the moving picture, so it can appear only once that one is there, and lies on it.
    Prop changed = moving.hidden("back_%d_1.png");

    cue.put(roller, 0.7, 0.5)
        .sound("brush.mp3")
        .together({moveBy(roller, 1.0, cue.at(0.5, 0), Ease::inOut(1.5)), put(paint, 1.0, 0.5)})
        .fadeOut(roller, 0.7)
        .wait(0.5)
        .sound("gogogo.mp3")
        .put(moving, 1.0, 0.7)
        .put(changed, 0.7, 0.7, "doon.mp3")
        .sound(mysterySound);
}

void offerFish(Cue& cue)
{
    Prop mouth = cue.hidden("sup_%d_mouth.png");
    Prop changed = cue.hidden("back_%d_1.png");
    Prop fish = cue.hidden("sup_%d_fish.png");
    cue.put(fish, 0.7, 1.0, "koto.mp3").sound("pop.mp3").put(mouth, 0.7, 0.7).put(changed, 0.7, 0.7);
}

// With the ring in place the view steps back, and the exhibit rumbles aside.
void fitRing(Cue& cue)
{
    // Only the first ring picture belongs to the close view. All the others are taken from the
    // parent back, where the exhibit is seen moving.
    const int back = parentBack(cue.back());
    Prop ring = cue.hidden("sup_%d_ring.png");
    Prop view = cue.hidden("back_%d.png", back);
    // The ring is already on the wider view before that fades in, so it does not seem to vanish
    // when the view steps back.
    view.shown("sup_%d_ring.png", back);
    Prop moving = cue.hidden("anim_%d_0.png", back);
    Prop changed = cue.hidden("back_%d_1.png", back);

    cue.put(ring, 0.7, 0.7, "kacha.mp3")
        .put(view, 0.7, 0.7)
        .sound("gogogo.mp3")
        .put(moving, 0.7, 0.7)
        .put(changed, 0.7, 0.7, "doon.mp3")
        .sound(mysterySound);
}

void wipeWithCloth(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop cloth = cue.anchored("sup_%d_cloth.png", {0.5, 0.5}).placeX(0.6);

    // The cloth has to be in view before wipeClean moves it. The closing sound is added
    // afterwards, so that it follows the wiping.
    cue.put(cloth, 0.7, 0.7);
    wipeClean(cue, cloth, clean, {0, -0.2 / 6}, {0.4, 0});
    cue.sound(mysterySound);
}

void snipWithScissors(Cue& cue)
{
    Prop cut = cue.hidden("back_%d_1.png");
    // Both pictures of the scissors have the same anchor, so that changing from one to the other
    // looks like a snip on the spot. The cut view waits 0.3 seconds and then appears.
    Prop open = cue.anchored("sup_%d_scissors_0.png", {0.5, 0.5});
    Prop closed = cue.anchored("sup_%d_scissors_1.png", {0.5, 0.5});

    cue.put(open, 0.7, 0.7)
        .together({sound("scissors.mp3"), change(0.5, 0.3, open, closed), wait(0.3).put(cut, 0.3, 0.7)})
        .sound("goto.mp3")
        .wait(0.7);
}

// The apple is eaten, and paid for with a coin.
void offerApple(Cue& cue)
{
    Prop apple = cue.hidden("sup_%d_apple.png");
    Prop coin = cue.hidden("sup_%d_coin.png");
    Prop biting = cue.hidden("anim_%d_0.png");
    Prop chewing = cue.hidden("anim_%d_1.png");

    // The apple and the bite are discarded only when the chewing picture is in view. They would
    // otherwise show again when it fades and the coin appears.
    cue.put(apple, 0.5, 0.7, "koto.mp3")
        .put(biting, 0.7, 0.3, "eat.mp3")
        .put(chewing, 0.7, 0.7)
        .discard(apple)
        .discard(biting)
        .together({fadeOut(chewing, 0.5), put(coin, 0.5, 1.0), sound("stone.mp3")})
        .fadeOut(coin, 0.5);
}

// The disk slides in, and the robot starts.
void insertDisk(Cue& cue)
{
    Prop held = cue.hidden("anim_%d_0.png");
    Prop inserted = cue.hidden("anim_%d_1.png");

    // The held disk is discarded after the inserted one has appeared, so there is no moment
    // without a disk.
    cue.put(held, 0.5, 0.5).put(inserted, 0.5, 0.5, "gacha_3.mp3").discard(held).fadeOut(inserted, 0.5);
    // revealBack returns an action, which is called at once with the same cue. Its steps therefore
    // come after the disk's and before the last sound.
    revealBack({.before = 0.7, .sound = "robot_start.mp3"})(cue);
    cue.sound(mysterySound);
}

// The paint leaves towards the left and is pulled down. In its life of 0.4 seconds a drop goes
// about 0.28 × 0.4 = 0.11 of the width sideways and falls 0.5 × 1.0 × 0.4² = 0.08 of the height.
// The end colour differs only in its alpha, so drops fade without changing hue.
const Particles redPaint{
    .base = ParticleBase::Water,
    .count = 150,
    .position = {0.67_w, 0.56_h},
    .positionVariance = {0.01_w, 0.01_h},
    .angle = {180, 10},
    .speed = {0.28_w, 0.02 * 0.28_w},
    .gravity = {0, -1.0_h},
    .life = 0.4,
    .startColor = {1.0, 0.2, 0.3, 1.0},
    .endColor = {1.0, 0.2, 0.3, 0.0},
};

void pourPaint(Cue& cue)
{
    Prop painted = cue.hidden("back_%d_1.png");
    // Raised above the painted view, which fades in while the can is still pouring.
    Prop can = cue.hidden("sup_%d_canned.png").z(1);

    cue.put(can, 0.5, 0.5)
        .sound("jobojobo.mp3")
        .emit(cue, redPaint)
        .wait(1.0)
        .put(painted, 0.7, 0.5)
        .fadeOut(can, 0.7)
        .sound(mysterySound);
}

// The view steps back from the trees, and a rose drops out of them.
void dropRose(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop view = cue.overlay(back).z(1);
    // The clip hides what lies outside it, so the rose comes into sight as it drops from 0.6 of
    // the height to the centre.
    Prop rose = view.clip({"sup_%d_clip.png", back}).shown("sup_%d_rose.png", back).placeY(0.6);

    // The easing starts the drop slowly and speeds it up, as a fall does.
    cue.wait(0.5)
        .put(view, 1.0, 0.7)
        .moveTo(rose, 0.2, view.center(), Ease::in(1.5))
        .sound("bohu_short.mp3")
        .wait(0.7)
        .fadeOut(rose, 0.7);
}

// "cube" stands in three tables with three actions: here it plays by itself in photos, a touch
// turns it by one face, and a hint shows the full round after a pause.
const KeyTable backKeys{
    exact("cube", turnCubeInPhoto),
};

// "input" lays a part over the view, while "rose" replaces the whole back; both get the mystery
// sound from the wrapper.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("roller", rollPaint),
    use("fish", offerFish),
    use("ring", fitRing),
    use("cloth", wipeWithCloth),
    use("scissors", snipWithScissors),
    use("apple", offerApple),
    use("input", withMystery(putPicture("sup_%d_1.png", 0.5, 0.7, "kacha_3.mp3"))),
    use("rose", withMystery(putPicture("back_%d_1.png", 0.5, 0.7, "bohu.mp3"))),
    use("disk", insertDisk),
    use("canned", pourPaint),
    usePrefix("duck", placeDuck),
    use("driver", unscrewBothSides),
    use("knife", slashDownwards),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("openBox", openUnlockedBox),
    exact("cube", turnCubeOnce),
    exact("trees", dropRose),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_slide.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

// "hint", "hints", "hint_item" and "hints_item" begin alike but lead to different actions, so they
// have to stay exact keys.
const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("hints_item", flashCardMarks),
    prefix("rotation", turnByKey()),
    exact("hints", flashSixMarks),
    exact("switches", cycleSwitchStates()),
    exact("switches_item", cycleCubeFaces),
    exact("cube", turnCubeInHint),
};

const KeyTable answerKeys{
    exact("handle", demonstrateWithoutPictures(1.0, 0.5)),
};

struct ArtGalleryActionManager final : RoomScript {
    ArtGalleryActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        // The only table taken from a function and not defined above, so this room's item keys
        // have to be looked up there.
        tables.item = iceBoxAndBottleKeys();
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Defined after the tables, because they must be initialised before the room is registered under
// its name.
const StageRegistration<ArtGalleryActionManager> registration{"artgallery"};

} // namespace
} // namespace obrin::rooms
