// The rainy-day room: rain that falls over the views, frogs in a box, a window wiped clean, a hole dug with a scoop,
// buttons, pictures that dip when they are pulled, a shelf with an arm, and a bus that drives off with the cat.

#include "Classes/Stages/Shared/PanelAndDrawer.h"
#include "Classes/Stages/Shared/Rain.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Trunk.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin::rooms {
namespace {

constexpr double secondPullFlag = 24;
constexpr int busBack = 10;
constexpr int quietRainBack = 14;
constexpr int shelfBack = 140;

// The rain's picture shows less of itself from the top in four steps, and so seems to fall.
void letRainFall(const Prop& view)
{
    auto* rain = dynamic_cast<Sprite*>(static_cast<Node*>(view.shown("rain.png").z(2)));
    if (!rain)
        return;

    const Size whole = rain->size();
    rain->setTextureRect({{0, 0}, whole});
    Steps falling;
    for (int step : {3, 2, 1, 0}) {
        falling
            .call([rain = Handle<Sprite>(rain), whole, step] {
                const double top = 0.05 * step * whole.height;
                rain->setTextureRect({{0, top}, {rain->size().width, whole.height - top}});
            })
            .wait(0.1);
    }
    view.run(falling.loop());
}

void rainHard(Cue& cue)
{
    if (cue.isLive())
        hearRain(0.75);
    letRainFall(cue);
}

void rainSoftly(Cue& cue)
{
    if (cue.isLive())
        hearRain(cue.back() == quietRainBack ? 0.2 : 0.5);
}

// The key opens the box, and the frogs in it give way to a button.
void openFrogBox(Cue& cue)
{
    turnKey(0.3)(cue);
    Prop open = cue.hidden("sup_%d_0_1.png");
    Prop frogs = open.shown("sup_%d_frogs.png");
    Prop button = open.hidden("sup_%d_button.png");
    cue.put(open, 0.5, 0.7, "box.mp3").change(0.5, 0.5, frogs, button, "flog.mp3");
}

void wipeWindow(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop towel = cue.hidden("sup_%d_towel.png");
    const SwipeWork wipe{
        .path = zigzag({0.5, 0.5}, {0.075, 0}, {0, -0.125}, 10),
        .shown = {clean},
        .hidden = {towel},
        .sounds = "goshigoshi.mp3",
        .step = 0.15,
    };
    cue.then(stock::swipeAction(towel, cue, wipe));
}

void digHole(Cue& cue)
{
    Prop hole = cue.hidden("sup_%d_hole.png");
    Prop plate = hole.shown("sup_%d_plate.png");
    Prop cover = cue.shown("sup_%d_cover.png");
    const DigWork dig{.spot = {0.5, 0.45}, .shown = {hole}, .hidden = {cover}, .zOrder = 1};
    cue.then(stock::scopAction(cue.back(), {0.6, 0.5}, cue, dig)).fadeOut(plate, 0.5);
}

void fitNumberedButton(Cue& cue)
{
    const int number = cue.number();
    Prop button = cue.hidden("sup_%d_button_%d.png", number);
    button.shown("sup_%d_%d.png", number);
    cue.put(button, 0.5, 0.5, "koto.mp3");
}

void rattleDoor(Cue& cue)
{
    Prop locked = cue.hidden("sup_%d_disable.png");
    cue.sound("doc.mp3").flash(locked, 0, 0.1, 0);
}

// One pull dips its picture. The first always goes through, the second only once the way is open, no other.
Steps pullAction(const Prop& view, int index, int back)
{
    Prop pulled = view.child("sup_%d_clip.png", back).child("sup_%d_%d.png", back, index);
    return sound("gear.mp3").then(stock::jumpAction(-0.025 * view.height(), 0.1, pulled, 1.3, 1));
}

// The tap is decided at once, and ends while the picture is still dipping.
void pull(Cue& cue)
{
    const int index = cue.number();
    cue.answer(index == 0 || (index == 1 && flag(secondPullFlag)));
    cue.together({pullAction(cue, index, cue.back()), wait(0.1).then(cue.closingStep())});
}

void openArmShelf(Cue& cue)
{
    Prop shelf = cue.overlay(shelfBack).z(1);
    Prop open = shelf.hidden("sup_140_0_1.png");
    open.shown("sup_140_arm.png");
    cue.wait(0.5).put(shelf, 0.5, 0.5).put(open, 0.5, 0.5, "box_1.mp3");
}

// The bus comes through the rain for the cat, the boots are left behind, and it drives off.
void sendBusOff(Cue& cue)
{
    Prop view = cue.overlay(busBack);
    letRainFall(view);
    Prop cat = view.child("sup_10_cat.png");
    Prop boots = view.child("sup_10_boots.png");
    Prop scoop = view.hidden("sup_10_scop.png");
    Prop arriving = view.hidden("sup_10_bus_0.png");
    Prop waiting = view.hidden("sup_10_bus_1.png");
    Prop leaving = view.hidden("sup_10_bus_2.png");

    cue.put(view, 0.7, 1.0)
        .sound("car_0.mp3")
        .put(arriving, 0.5, 0.7)
        .sound("steam_1.mp3")
        .changeAll(0.7, 0.5, {arriving, cat, boots}, {waiting, scoop})
        .wait(1.5)
        .sound("car_0.mp3")
        .changeAll(0.7, 0.5, {waiting, cat}, {leaving})
        .wait(0.5)
        .fadeOut(leaving, 0.5)
        .wait(0.7)
        .fadeOut(view, 0.7);
}

const KeyTable backKeys{
    exact("rain", rainHard),
    exact("rain_small", rainSoftly),
};

const KeyTable touchKeys{
    use("key", openFrogBox),
    use("boots", putPicture("sup_%d_boots.png", 0.5, 0.5, "pop.mp3")),
    use("towel", wipeWindow),
    use("scop", digHole),
    use("button", putPicture({"sup_%d_button_%d.png", 0}, 0.5, 0.3, "koto.mp3")),
    use("arm", putPicture("sup_%d_m.png", 0.5, 0.5, "koto.mp3")),
    use("bolt", putPicture("back_%d_1.png", 0.7, 0.7, "goto.mp3")),
    usePrefix("button", fitNumberedButton),
    use("hammer", breakPanelOverHint),
    use("handle", fitDrawerHandle("box_1.mp3")),
    use("apple", placeAppleInDrawer("box_1.mp3")),
    use("cloth", scrubKeyFree),
    use("bar", putPicture("sup_%d_bar_0.png", 0.5, 0.5, "goro.mp3")),
    exact("disable_door", rattleDoor),
    prefix("pull", pull),
    exact("openShelf", openArmShelf),
    exact("turtle", putPicture("back_%d_1.png", 0.5, 0.5, "pop.mp3")),
    exact("bus", sendBusOff),
    exact("clear", leaveBySlowDoorOutOfRain("olddoor.mp3")),
    prefix("clear", leaveThroughBackOutOfRain(RainStops::BeforeTheEnd)),
};

const KeyTable itemKeys{
    exact("paper", turnItemInto("paper_1.png", "paper_round.mp3")),
};

const KeyTable hintKeys{
    exact("turtle", flashMark()),
    exact("boots", flashMark()),
    exact("clock", turnPicture(-180)),
};

const KeyTable answerKeys{
    exact("trunk", showTrunkAnswer),
};

struct RainActionManager final : RoomScript {
    RainActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<RainActionManager> registration{"rain"};

} // namespace
} // namespace obrin::rooms
