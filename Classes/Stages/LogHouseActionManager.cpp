// The log house: ladders, a snoring pig, a marimba, a turning picture and a shelf. It also serves any unknown stage.

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/BlinkingArrows.h"
#include "Classes/Stages/Shared/DustCloud.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Base/Format.h"

namespace obrin::rooms {
namespace {

// Scripts one room by turning string keys into handlers: five tables at the end map each key to a
// function, and the room script carries those tables into the stage registry. A handler looks up
// or creates pictures on its view, then queues timed steps on the cue it was given; work started
// with run or playNow goes on apart from that queue. Handlers that dress a back read the numbered
// flags to decide how it looks, while the taps keep their own short-lived state in temporary
// flags. The board and marimba motions are built by functions shared between live taps and the
// looping demonstrations, so both move alike.
constexpr double laddersDownFlag = 1;
constexpr double pigAwakeFlag = 2;
constexpr double arrowsFollowedFlag = 11;

constexpr int marimbaBack = 11;
constexpr int laddersBack = 15;
constexpr int stoveBack = 34;
constexpr int pictureBack = 41;
constexpr int wheelAsideBack = 45;

// Also the number of the turn that brings the boards back, so a full cycle is boardCount + 1
// turns.
constexpr int boardCount = 4;

// The views

void raiseLadders(const Prop& view, int back)
{
    // Once the ladders are down they stay where the view put them, and no clip is made.
    if (flag(laddersDownFlag))
        return;
    Prop ladders = view.child("sup_%d_ladders.png", back);
    // Only this back gets a clip, which cuts off what sticks out above. Its name matters:
    // lowerLadders finds the ladders again through "clip".
    if (back == laddersBack)
        ladders.placeY(0.75).moveInto(view.clip().named("clip"));
    else
        ladders.placeY(0.575);
}

// The big and small breaths are a code.
void snore(Cue& cue)
{
    // An awake pig gets no steps at all, so nothing loops.
    if (flag(pigAwakeFlag))
        return;
    Prop balloon = cue.anchored("sup_30_balloon.png", {0.755, 0.381});
    // The scale is read before the balloon is shrunk to 0.01; read afterwards, every breath would
    // be a fraction of that tiny size.
    const double fullScale = balloon.scale();
    balloon.setScale(0.01);

    cue.wait(1.0).fadeIn(balloon, 0.1);
    // True is a big breath, to 0.75 of full scale, and false a small one, to 0.4. Each grows for
    // 1.5 seconds and shrinks for 1.5, so the order here reads big, small, big, small, big, big,
    // small, small. Changing it changes the code the player sees.
    for (bool isBig : {true, false, true, false, true, true, false, false}) {
        cue.sound("snoring.mp3", {.view = cue.view()})
            .scaleTo(balloon, 1.5, fullScale * (isBig ? 0.75 : 0.4), Ease::inOut(1.5))
            .scaleTo(balloon, 1.5, 0.01, Ease::inOut(1.5));
    }
    // The balloon is faded out and back at 0.01, as it began, so the loop restarts without a jump.
    cue.fadeOut(balloon, 0.1).wait(1.0).loop();
}

void turnWheel(Cue& cue)
{
    // The pivot has to be the wheel's own hub, or the picture would swing round in a circle
    // instead of spinning. Back 45 shows the wheel off to the left.
    const Vec2 hub = cue.back() == wheelAsideBack ? Vec2{0.189, 0.513} : Vec2{0.5, 0.565};
    cue.child("sup_%d_wheel.png").pivotAt(hub).run(act::forever(act::rotateBy(10, 360)));
}

void pointAtBothSides(Cue& cue)
{
    if (flag(pigAwakeFlag))
        return;
    // The first finger stands at x 0.15 with side Right, the second at 0.15 + 0.7 = 0.85 with side
    // Left. callPigeon looks them up by the names finger_0 and finger_1 to fade them.
    for (int i = 0; i < 2; ++i) {
        const FingerDirectionX side = i == 0 ? FingerDirectionX::Right : FingerDirectionX::Left;
        Node* finger = SupplementsManager::addFinger(cue, {0.15 + 0.7 * i, 0.5}, true, side, FingerDirectionY::Above);
        cue.prop(finger).z(0).named({"finger_%d", i});
    }
}

// The items

Particles wideDustCloud()
{
    return dustCloud(200, {0.5_w, 0.5_h}, {0.225_w, 0.175_h});
}

// The hammer lifts by 0.2 of the height while turning 15 and then -30, which leaves it at -15. The
// blow drops it by 0.1 and turns it 50, to end at 35. Dust comes before the lid changes into
// blocks, so it covers the exchange.
void smashLid(Cue& cue)
{
    Prop blocks = cue.hidden("sup_9_blocks.png");
    Prop hammer = cue.anchored("sup_9_hammer.png", {0.2, 0.45}).placeX(0.1);

    cue.fadeIn(hammer, 1.0)
        .together({
            moveBy(hammer, 1.0, cue.at(0, 0.2)),
            rotateBy(hammer, 0.5, 15, Ease::out(1.5)).rotateBy(hammer, 0.5, -30, Ease::out(1.5)),
        })
        .wait(0.5)
        .together({
            moveBy(hammer, 0.3, cue.at(0, -0.1), Ease::in(1.5)),
            sound("swing_1.mp3"),
            rotateBy(hammer, 0.3, 50, Ease::in(1.5)),
        })
        .emit(cue, wideDustCloud())
        .together({fadeOut(hammer, 0.7), change(0.7, 0.5, cue.child("sup_9_lid.png"), blocks), sound("firewood.mp3")});
}

// The knife lies inside a clip, so it shows only within that shape as it crosses 0.8 of the width.
// Both ropes wait 0.25 seconds, half the time of the stroke, and part together; only the first
// carries the sound, so it is heard once.
void cutRopes(Cue& cue)
{
    Prop knife = cue.clip("sup_41_clip.png").hidden("sup_41_knife.png");
    cue.fadeIn(knife, 0.7)
        .together({
            moveBy(knife, 0.5, cue.at(0.8, 0), Ease::out(1.3)),
            wait(0.25).fadeOut(cue.child("sup_41_rope_0.png"), 0.1).sound("sword.mp3"),
            wait(0.25).fadeOut(cue.child("sup_41_rope_1.png"), 0.1),
        })
        .wait(0.2)
        .together({moveBy(knife, 0.5, cue.at(0, 0.1)), fadeOut(knife, 0.5)})
        .wait(0.3);
}

// Returns steps rather than queuing them, so the caller chooses when the view shakes. The sway is
// a hundredth of the height.
Steps shakeBack(const Prop& view)
{
    return together({sound("gogogo.mp3"), stock::swingAction(view.at(0, 0.01), 0.1, view, 1.0, Swing::OneSided, 10)});
}

void throwLever(Cue& cue)
{
    Prop fitted = cue.hidden("sup_31_bar_0.png");
    Prop thrown = cue.hidden("sup_31_bar_1.png");
    cue.put(fitted, 0.5, 0.5, "kacha.mp3")
        .change(0.7, 0.7, fitted, thrown, "gacha_1.mp3")
        .wait(0.5)
        .then(shakeBack(cue));
}

void undoBolts(Cue& cue)
{
    // Both parts are taken from the width, so the hop goes diagonally at 45 degrees whatever the
    // shape of the view. Wrench and bolt share it and stay together.
    const Vec2 twist{0.01 * cue.width(), 0.01 * cue.width()};
    // The steps of both rounds go on one queue, so the second bolt is undone only after the first
    // has faded.
    for (int i = 0; i < 2; ++i) {
        Prop bolt = cue.child("sup_41_bolt_%d.png", i);
        Prop wrench = cue.hidden("sup_41_wrench_%d.png", i).z(1);
        cue.fadeIn(wrench, 0.7)
            .wait(0.5)
            .together({
                sound("kacha_2.mp3"),
                stock::jumpAction(twist, 0.1, wrench, 1.2),
                stock::jumpAction(twist, 0.1, bolt, 1.2),
            })
            .together({fadeOut(wrench, 0.5), fadeOut(bolt, 0.5)});
    }
}

void wipeHintClean(Cue& cue)
{
    // A zigzag to the right, starting from the towel's place at 0.5, 0.45. Five strokes of 0.25
    // seconds take 1.25 seconds, and the hint begins to appear at 0.75, when three strokes are
    // done.
    constexpr Vec2 strokes[] = {{0.55, 0.55}, {0.67, 0.45}, {0.8, 0.55}, {0.94, 0.45}, {1.0, 0.55}};
    Prop towel = cue.hidden("sup_44_towel.png").z(1).placeAt(0.5, 0.45);
    Prop hint = cue.hidden("sup_44_hint.png");

    Steps wipe = sound("goshigoshi.mp3");
    for (Vec2 point : strokes)
        wipe.moveTo(towel, 0.25, cue.at(point));
    wipe.wait(0.3).fadeOut(towel, 0.3);
    cue.fadeIn(towel, 0.4).wait(0.5).together({wipe, wait(0.75).fadeIn(hint, 0.15)});
}

// The axe turns 15 and 30 to stand at 45, then -60 in the blow, ending at -15 as it comes down and
// to the left. The split wood fades at the end because it is taken.
void splitLog(Cue& cue)
{
    Prop log = cue.child("sup_17_firewood_0.png");
    Prop split = cue.hidden("sup_17_firewood_1.png");
    Prop axe = cue.anchored("sup_17_axe.png", {0.8, 0.66});

    cue.fadeIn(axe, 0.5)
        .together({
            moveBy(axe, 0.5, cue.at(0, 0.1)),
            rotateBy(axe, 0.5, 15, Ease::out(1.5)).rotateBy(axe, 0.5, 30, Ease::out(1.5)),
        })
        .wait(0.5)
        .together({
            moveBy(axe, 0.2, cue.at(-0.1, -0.33), Ease::in(1.5)),
            sound("swing_1.mp3"),
            rotateBy(axe, 0.2, -60, Ease::in(1.5)),
        })
        .emit(cue, wideDustCloud())
        .together({fadeOut(axe, 0.5), change(0.7, 0.5, log, split), sound("firewood.mp3")})
        .wait(0.5)
        .fadeOut(split, 0.5);
}

void lightStove(Cue& cue)
{
    // The flame is described by the first particle entry of back 34, so its look is set in the
    // stage data and not here.
    cue.then(stock::matchAction(cue, stoveBack, backParticleData(stoveBack, 0)));
}

// The taps

// The first four turns each lift a board away; the fifth brings them all back.
Steps boardAction(const Prop& view, int turn, ShowType type)
{
    // Turns 0 to 3 raise the board of the same number by a tenth of the height while it fades. The
    // type is handed to the sound, so that a live tap and a demonstration can be told apart.
    if (turn < boardCount) {
        Prop board = view.child("sup_41_board_%d.png", turn);
        return together({sound("pop.mp3", {.view = type}), moveBy(board, 0.3, view.at(0, 0.1)), fadeOut(board, 0.3)});
    }
    // The last board lifted comes back first: i = 0 is board 3, i = 3 is board 0. They start 0.2
    // seconds apart and move for 0.15, so each lands before the next sets off. The move goes to
    // the centre of the view, which must therefore be the boards' resting place.
    ActionList returns;
    for (int i = 0; i < boardCount; ++i) {
        Prop board = view.child("sup_41_board_%d.png", boardCount - 1 - i);
        returns.push_back(wait(0.2 * i)
                              .together({moveTo(board, 0.15, view.center()), fadeIn(board, 0.15)})
                              .sound("goto.mp3", {.view = type}));
    }
    return together(returns);
}

void liftNextBoard(Cue& cue)
{
    // The turn is read when the steps are built and the next one stored only after they have run.
    // After turn 3 comes (3 + 1) % 5 = 4, the return, and after that (4 + 1) % 5 = 0.
    const int turn = temporaryFlag("board");
    cue.then(boardAction(cue, turn, ShowType::Live));
    cue.call([turn] { setTemporaryFlag("board", (turn + 1) % (boardCount + 1)); });
}

void rattleShelf(Cue& cue)
{
    playNow("doc.mp3");
    // The title decides which shelf is stuck: shelf 1 in loghouse_2, shelf 4 otherwise. The
    // picture and the knock come at once, and the picture is taken away after 0.2 seconds.
    const bool isSecondTitle = EscapeDataManager::getInstance()->getPlayTitleName() == "loghouse_2";
    cue.wait(0.2).discard(cue.shown(isSecondTitle ? "sup_6_1_disable.png" : "sup_6_4_disable.png"));
}

void openShelfWithPaper(Cue& cue)
{
    Prop shelf = cue.hidden("sup_6_4_1.png");
    // The paper hangs on the hidden shelf, so it comes into view with it and needs no step of its
    // own.
    shelf.shown("sup_6_paper.png");
    cue.wait(1.0).sound("gacha.mp3").fadeIn(shelf, 0.2).wait(0.5);
    cue.chime();
}

// Unlike openShelfWithPaper, this first fades in back 6 over the current view, so the player sees
// the shelf open from elsewhere.
void openShelfWithKey(Cue& cue)
{
    Prop view = cue.overlay(6);
    Prop shelf = cue.hidden("sup_6_1_1.png");
    shelf.shown("sup_6_key.png");
    cue.fadeIn(view, 1.0).wait(1.0).sound("su.mp3").fadeIn(shelf, 0.2).wait(0.5);
    cue.chime();
}

// A paper drops from behind the picture and flutters out of the view.
void dropPaper(Cue& cue)
{
    // Raised above the paper, which would otherwise be drawn in front of the picture it falls
    // from.
    cue.child("sup_41_picture.png").z(1);
    Prop paper = cue.clip().anchored("sup_41_paper.png", {0.5, 0.4}, Start::Shown);
    // The path leans to the left, then to the right, and ends 0.15 of the height below the bottom
    // edge, where the clip hides the paper.
    const act::Bezier path{cue.at(0.25, 0.25), cue.at(0.75, 0.1), cue.at(0.5, -0.15)};

    cue.wait(1.0)
        .together(
            {rotateBy(paper, 1.0, 360), sound("fall.mp3"), on(paper, act::easeOut(act::bezierTo(1.0, path), 1.5))})
        .wait(0.5);
}

// The overlay has to start with the ladders raised, so raiseLadders runs before the fade. It must
// run while the ladders flag is still unset, since only then does it make the clip that the move
// looks in. The ladders slide from 0.75 of the height to the centre.
void lowerLadders(Cue& cue)
{
    Prop view = cue.overlay(laddersBack);
    raiseLadders(view, laddersBack);
    cue.fadeIn(view, 0.7)
        .wait(0.5)
        .sound("zuzuzu.mp3")
        .moveTo(view.child("clip").child("sup_15_ladders.png"), 1.0, cue.center())
        .wait(0.5)
        .fadeOut(view, 0.7);
}

// The pigeon calls twice, and wakes the pig.
void callPigeon(Cue& cue)
{
    // These fades run at once on the fingers themselves, during the first second of waiting. The
    // names come from pointAtBothSides.
    for (int i = 0; i < 2; ++i)
        cue.child("finger_%d", i).run(act::fadeOut(0.5));
    Prop pigeon = cue.hidden("sup_33_pigeon.png");
    // The pig's back is laid over this one at z 1, with the awake pig ready but hidden, so the
    // player watches it wake without leaving the room.
    Prop view = cue.hidden("back_30.png").z(1).dressWithoutGadgets(30);
    Prop awake = view.hidden("sup_30_pig_1.png");

    cue.wait(1.0)
        .repeat(2, sound("pigeon.mp3").fadeIn(pigeon, 0.7).wait(0.5).fadeOut(pigeon, 0.7))
        .fadeIn(view, 0.7)
        .wait(2.0)
        .change(0.7, 0.5, view.child("sup_30_pig_0.png"), awake, "pop.mp3")
        .wait(0.5)
        .fadeOut(view, 0.7);
}

// Bar 0 puts the stick at x 0.62, and each further bar 0.12 to the right, so bar 2 is at 0.86. The
// stick turns -30 and back by 30, and on the way back the sound plays and the bar dips by a
// hundredth of the height. Only a live strike makes the device vibrate.
Steps stickAction(const Prop& view, int bar, ShowType type)
{
    Prop stick = view.anchored("sup_11_stick.png", {0.5, 0.5}).placeX(0.62 + 0.12 * bar);
    return fadeIn(stick, 0.15)
        .rotateBy(stick, 0.15, -30)
        .together({
            rotateBy(stick, 0.15, 30),
            sound("marimba.mp3", {.view = type}),
            type == ShowType::Live ? vibrate(false) : Steps(),
            stock::jumpAction(-0.01 * view.height(), 0.075, view.child("sup_11_%d.png", bar), 1.2),
        })
        .fadeOut(stick, 0.2);
}

void strikeMarimba(Cue& cue)
{
    cue.then(stickAction(cue, cue.number(), ShowType::Live));
}

void shutDrawers(Cue& cue)
{
    constexpr int drawerCount = 9;
    // Clears the switches of drawers 0 to 8 on the current back; on back 6 the first is
    // switch_sup_6_0. There is nothing to animate, so the cue is completed straight away.
    for (int i = 0; i < drawerCount; ++i)
        setTemporaryFlag(formatText("switch_sup_%d_%d", cue.back(), i), 0);
    cue.completeAtOnce();
}

// Hints and answers

void flashMarkOnTop(const Prop& view, int id)
{
    // Runs on the view and not on a cue, so the mark keeps flashing while other steps play. At z 2
    // it stays above a picture shown later.
    view.run(flash(view.hidden("sup_%d_hint.png", id).z(2), 0.5, 1.0, 0.5).loop());
}

void liftBoardsInTurn(Cue& cue)
{
    cue.wait(0.7);
    // The bound includes boardCount, so the round ends with the boards brought back and the loop
    // starts from a full set.
    for (int turn = 0; turn <= boardCount; ++turn)
        cue.then(boardAction(cue, turn, cue.view())).wait(0.5);
    cue.loop();
}

// All three flash while the two outer books slide onto the middle one.
void slideBooksOntoMiddle(Cue& cue)
{
    // Books 0 and 1 are the outer ones, placed at 0.66 and 0.34 of the height; book 2 stays where
    // it is. The slide happens once, after two seconds, while the flashing goes on.
    for (int i = 0; i < 3; ++i) {
        Prop book = cue.hidden("sup_%d_hint_%d.png", i);
        book.run(flash(book, 0.5, 1.0, 0.5).loop());
        if (i < 2)
            book.placeY(i == 0 ? 0.66 : 0.34).run(wait(2.0).moveTo(book, 1.0, cue.center()));
    }
}

// A finger tips the picture at its corners in the order of the answer.
void tipPictureInOrder(Cue& cue)
{
    constexpr Vec2 corners[] = {{0.15, 0.66}, {0.85, 0.66}, {0.15, 0.3}, {0.85, 0.3}};
    flashMarkOnTop(cue, pictureBack);
    Prop picture = cue.shown("sup_41_picture.png");
    const Value& puzzle = DataManager::getInstance()->getBackData(pictureBack)["useInputRotate"];
    // Timing, angles and sound all come from the puzzle's own data, so the hint follows any change
    // made there.
    const double seconds = puzzle["duration"].asDouble();

    cue.wait(1.0);
    for (int digit : answerDigits(pictureBack, "useInputRotate")) {
        // A corner the table lacks shows no finger, but the picture still tips in its time.
        Prop finger;
        // Digit 2, for example, is the corner at 0.15, 0.3. Each finger is made now, while the
        // steps are being built, so it starts invisible and is shown only for its own turn.
        if (digit < std::ssize(corners))
            finger = cue.prop(SupplementsManager::addFinger(cue, corners[digit], false)).setOpacity(0);
        const double angle = valueAt(puzzle["supplement"]["angles"].asVector(), digit).asDouble();
        cue.together({
                         fadeIn(finger, 0).wait(2 * seconds).fadeOut(finger, 0),
                         stock::swingAction(angle, seconds, picture, 1.5),
                         sound(puzzle["playSE"].asString(), {.view = cue.view()}),
                     })
            .wait(0.5);
    }
    cue.wait(2.0).loop();
}

void playMarimbaInOrder(Cue& cue)
{
    cue.wait(1.0);
    // The strokes follow each other without a pause; the stick's fading in and out is what
    // separates them.
    for (int bar : answerDigits(marimbaBack))
        cue.then(stickAction(cue, bar, cue.view()));
    cue.wait(0.5).loop();
}

// The two arrow keys share one handler and differ only in the flag that ends the blinking.
const KeyTable backKeys{
    exact("ladders", [](Cue& cue) { raiseLadders(cue, cue.back()); }),
    exact("balloon", snore),
    exact("wheel", turnWheel),
    exact("arrows", blinkArrowsUntil(arrowsFollowedFlag)),
    exact("arrows1", blinkArrowsUntil(laddersDownFlag)),
    exact("fingers", pointAtBothSides),
};

// The exact keys keep near names apart: openShelf gives the paper and openShelf_1 the key.
const KeyTable touchKeys{
    use("ladders", putPicture("sup_30_ladders.png", 0.5, 0.5, "goto.mp3")),
    use("hammer", smashLid),
    use("knife", cutRopes),
    use("bar", throwLever),
    use("key", turnKey(0)),
    use("wrench", undoBolts),
    use("towel", wipeHintClean),
    use("axe", splitLog),
    use("firewood", putPicture("sup_34_firewood.png", 0.5, 0.5, "firewood.mp3")),
    use("match", lightStove),
    exact("board", liftNextBoard),
    exact("disableShelf", rattleShelf),
    exact("openShelf", openShelfWithPaper),
    exact("fallPaper", dropPaper),
    exact("fallLadders", lowerLadders),
    exact("pigeon", callPigeon),
    prefix("marimba", strikeMarimba),
    exact("openShelf_1", openShelfWithKey),
    exact("clear", leaveByDoor("gacha.mp3")),
    prefix("clear", leaveThroughBack({.fade = 0.7, .beforeDoor = 0.7})),
};

const KeyTable hintKeys{
    exact("hint", [](Cue& cue) { flashMarkOnTop(cue, cue.id()); }),
    exact("hint_item", flashItemMark()),
    prefix("rotation", turnPicture(90)),
    exact("switches", liftBoardsInTurn),
    exact("books", slideBooksOntoMiddle),
};

const KeyTable answerKeys{
    exact("picture", tipPictureInOrder),
    exact("marimba", playMarimbaInOrder),
};

const KeyTable arrowKeys{
    exact("shelf", shutDrawers),
};

// Holds no state of its own beyond the settings and tables; no item table is set, as this room has
// no item handlers.
struct LogHouseActionManager final : RoomScript {
    LogHouseActionManager()
    {
        repair = Repair::OnFirstUse;
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
        tables.arrow = arrowKeys;
    }
};

// Registered under the default key and not a name of its own. It stands after the tables because
// objects in one source file are initialised in order, so they are ready before the script can be
// made.
const StageRegistration<LogHouseActionManager> registration{StageRegistry::defaultKey};

} // namespace
} // namespace obrin::rooms
