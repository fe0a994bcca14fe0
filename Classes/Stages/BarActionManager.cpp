// The bar: beer taps to pull in order, two plates, a rope to cut, and flags bolted to the wall.

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingMan.h"

namespace obrin::rooms {
namespace {

// Runs the bar, where most touches show a tool or a part at work on a picture with a fixed number
// in its name. The tables send keys to these functions, which chain their steps on the cue; a few
// calls, such as playNow and pushWarp, are made directly instead. The taps share pullBar, used for
// a single pull by the player and for the looping answer. The plates depend on each other through
// two flags, and unlock can call back into the registered script to leave.
constexpr double firstPlateFlag = 13;
constexpr double secondPlateFlag = 14;
constexpr int doorBack = 7;
constexpr int tapsBack = 11;

void showCharacterInPhoto(Cue& cue)
{
    if (cue.view() == ShowType::Photo)
        cue.shown("sup_6_character.png");
}

void wipeHintFree(Cue& cue)
{
    playNow("pa.mp3");
    Prop towel = cue.hidden("sup_4_towel.png").z(1).placeAt(0.25, 0.45);
    Prop hint = cue.hidden("sup_4_hint.png");

    // The five moves of 0.15 take 0.75 in all. Beside them the hint waits 0.6 and fades in for
    // 0.15, so it is fully there at 0.75, just as the last stroke ends and before the towel starts
    // to fade.
    Steps rub = sound("goshigoshi.mp3");
    for (Vec2 point : PointList{{0.35, 0.55}, {0.47, 0.45}, {0.6, 0.55}, {0.74, 0.45}, {0.85, 0.6}})
        rub.moveTo(towel, 0.15, cue.at(point));
    cue.put(towel, 0.4, 0.5).together({rub.wait(0.3).fadeOut(towel, 0.3), wait(0.6).fadeIn(hint, 0.15)});
}

// In the first of the bar's titles the key opens the way out.
void unlock(Cue& cue)
{
    cue.then(stock::keyAction(cue, cue.back()));
    if (EscapeDataManager::getInstance()->getPlayTitleName() != "bar_0")
        return;
    // The call runs as a step, later than this function, so it keeps the node by value and not a
    // reference to the cue. The key "clear_7" is longer than "clear", so it fits the prefix entry
    // of touchKeys and not the exact one.
    cue.call([view = cue.node()] { StageRegistry::getInstance("bar")->touchAction("clear_7", view, [](bool) {}); });
    cue.closingStep(); // Taken and dropped: a tap that ends the title never completes.
}

void unscrewPanel(Cue& cue)
{
    playNow("pa.mp3");
    // The two points mirror each other, 0.14 from either side at the same height. The panel's back
    // fades in after the driver's steps.
    cue.then(stock::driverAction(5, {{0.14, 0.66}, {0.86, 0.66}}, cue));
    cue.sound("pop.mp3").fadeIn(cue.overlay(16), 0.3);
}

// The second plate takes the player to the door.
void placePlate(Cue& cue)
{
    const int plate = cue.number();
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_8_plate_%d.png", plate), 0.5, 0.5, "kacha.mp3");
    // The plate being placed asks for the other's flag: plate 0 needs flag 14 and plate 1 needs
    // flag 13, so the first plate warps nowhere.
    if ((plate == 0 && flag(secondPlateFlag)) || (plate == 1 && flag(firstPlateFlag)))
        WarpManager::getInstance()->pushWarp(doorBack, ReplaceType::Default);
}

void cutRope(Cue& cue)
{
    playNow("pa.mp3");
    Prop knife = cue.anchored("sup_3_knife.png", {0.6, 0.45});

    // The knife lifts by 0.05 and then strikes down by 0.4 in 0.2. The rope waits 0.1, so it
    // starts to go when half the time of the strike has passed.
    cue.put(knife, 1.0, 0.5)
        .moveBy(knife, 0.35, cue.at(0, 0.05))
        .wait(0.5)
        .together({
            moveBy(knife, 0.2, cue.at(0, -0.4), Ease::out(1.5)),
            wait(0.1).sound("sword.mp3").fadeOut(cue.child("sup_3_rope.png"), 0.2),
        })
        .wait(0.3)
        .fadeOut(knife, 0.5)
        .wait(0.5);
}

void attachBar(Cue& cue)
{
    playNow("pa.mp3");
    // This is the resting picture of tap 1, the one pullBar looks up by name. That tap can be
    // pulled only once the picture is on the view.
    cue.put(cue.hidden("sup_11_1_0.png"), 0.5, 0.5, "kacha.mp3").wait(0.5);
}

Steps pullBar(const Prop& view, int bar, ShowType type)
{
    Prop resting = view.child("sup_11_%d_0.png", bar);
    // The pulled picture is reused because one tap may be pulled many times, by the player or by
    // the looping answer.
    Prop pulled = view.reused("sup_11_%d_1.png", bar);
    return sound("goro.mp3", {.view = type})
        .change(0.3, 0.2, resting, pulled)
        .wait(0.2)
        .change(0.3, 0.2, pulled, resting);
}

void pullNamedBar(Cue& cue)
{
    cue.then(pullBar(cue, cue.number(), ShowType::Live));
}

// The balls float up in the glass as it fills.
void pourBeer(Cue& cue)
{
    Prop beer = cue.hidden("sup_11_beer.png");
    // The balls start at 0.4 of the height and rise to the centre while the beer comes and goes.
    // The clip keeps them within its shape.
    Prop balls = cue.clip("sup_11_clip.png").anchored("sup_11_balls.png", {0.5, 0.5}, Start::Shown).placeY(0.4);

    cue.wait(0.5)
        .sound("beer.mp3")
        .together({put(beer, 1.0, 2.0).fadeOut(beer, 0.5), moveTo(balls, 3.0, cue.center())})
        .wait(0.5)
        .fadeOut(balls, 0.5);
}

// One of the two flags by the door comes down, and shows its mark.
void unboltFlag(Cue& cue)
{
    playNow("pa.mp3");
    // Back 18 is side 1 and any other back side 0. The close-up pictures carry 17 on both sides;
    // only the bolt, flag and mark of the door view differ, so back 18 swaps sup_7_flag_1 for
    // sup_7_mark_1.
    const int side = cue.back() == 18 ? 1 : 0;
    Prop wrench = cue.anchored("sup_17_wrench.png", {0.5, 0.675});
    Prop view = cue.overlay(doorBack);
    // The bolt goes at once and not as a step, so the door view is already without it when it
    // comes in.
    view.child("sup_7_bolt_%d.png", side).removeNow();
    Prop mark = view.hidden("sup_7_mark_%d.png", side);

    cue.fadeIn(wrench, 0.7)
        .sound("kacha.mp3")
        .discard(cue.child("sup_17_bolt.png"))
        .wait(0.5)
        .repeat(2, sound("twist.mp3").rotateBy(wrench, 0.5, 45, Ease::inOut(1.5)))
        .fadeOut(wrench, 0.5)
        .wait(0.5)
        .put(view, 0.5, 0.3)
        .change(0.5, 0.3, view.child("sup_7_flag_%d.png", side), mark)
        .wait(0.5);
}

void leave(Cue& cue)
{
    joltDoorOpen(cue, cue.hidden("sup_%d_open.png"), "gacha.mp3", 0.7);
    cue.endTitle();
}

void pullBarsInOrder(Cue& cue)
{
    // A digit of the answer is used directly as the number of a tap, so 1 then 0 pulls tap 1 and
    // then tap 0. The wait after each pull also parts the last one from the next round.
    for (int bar : answerDigits(tapsBack))
        cue.then(pullBar(cue, bar, cue.view())).wait(1.0);
    cue.loop();
}

const KeyTable backKeys{
    exact("picture", showCharacterInPhoto),
};

const KeyTable touchKeys{
    exact("cloud", letManSpeak), exact("towel", wipeHintFree),
    exact("key", unlock),        exact("driver", unscrewPanel),
    prefix("plate", placePlate), exact("knife", cutRope),
    exact("putBar", attachBar),  prefix("bar", pullNamedBar),
    exact("beer", pourBeer),     exact("wrench", unboltFlag),
    exact("clear", leave),       prefix("clear", leaveThroughBack({.fade = 0.7, .beforeDoor = 0.5, .afterDoor = 0.7})),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
};

const KeyTable answerKeys{
    exact("barAnswer", pullBarsInOrder),
};

struct BarActionManager final : RoomScript {
    BarActionManager()
    {
        repair = Repair::OnFirstUse;
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// The function unlock asks the StageRegistry for this same name, so the two must change together.
const StageRegistration<BarActionManager> registration{"bar"};

} // namespace
} // namespace obrin::rooms
