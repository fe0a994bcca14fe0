// The tea house: running lantern lights, a row of cat figures, a coin drawer and a trunk.

#include "Classes/Stages/Shared/PanelAndDrawer.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Trunk.h"

namespace obrin::rooms {
namespace {

constexpr double firstLanternsFlag = 11;
constexpr double secondLanternsFlag = 12;
constexpr double catOneFlag = 20;
constexpr double catThreeFlag = 21;

Steps runLightAlong(const Prop& view, int row)
{
    Steps steps;
    for (int lantern = 0; lantern < 4; ++lantern) {
        Prop light = view.hidden("sup_%d_light_%d_%d.png", row, lantern);
        steps.fadeTo(light, 0.3, 150).wait(0.3).fadeOut(light, 0.3).wait(0.3);
    }
    return steps;
}

void lightLanterns(Cue& cue)
{
    logInfo("らんたん");
    const bool seesBothRows = cue.back() == 1 || cue.back() == 13;
    const bool seesOnlyFirstRow = cue.back() == 130 || cue.back() == 1300;

    ActionList rows;
    if ((seesBothRows || seesOnlyFirstRow) && flag(firstLanternsFlag))
        rows.push_back(runLightAlong(cue, 0));
    if (!seesOnlyFirstRow && flag(secondLanternsFlag))
        rows.push_back(runLightAlong(cue, 1));
    cue.wait(0.3).together(rows).wait(0.5).loop();
}

void unscrewPanel(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).put(opened, 0.5, 0.5, "goto.mp3");
}

void insertCoin(Cue& cue)
{
    Prop coin = cue.hidden("sup_%d_coin.png");
    Prop view = cue.hidden("back_120.png");
    Prop drawer = view.hidden("sup_120_0_1.png");
    drawer.shown("sup_120_paper.png");

    cue.put(coin, 0.5, 0.5, "koto.mp3")
        .sound("coin_insert.mp3")
        .fadeOut(coin, 0.5)
        .put(view)
        .put(drawer, 0.5, 0.5, "box_1.mp3");
}

void placeCherry(Cue& cue)
{
    const int back = cue.back() == 1301 ? 130 : 132;
    Prop cherry = cue.hidden("sup_1301_cherry.png");
    Prop view = cue.overlay(back);
    view.shown("sup_%d_cherry.png", back);
    cue.put(cherry, 0.5, 0.7, "koto.mp3").put(view, 0.7, 0.5);
}

// When the row is full, all the cats but one change their pose.
void placeCat(Cue& cue)
{
    const int placed = cue.number();
    cue.put(cue.hidden("sup_%d_cat_%d_0.png", placed), 0.5, 0.3, "koto.mp3");
    const bool fillsRow = (placed == 1 && flag(catThreeFlag)) || (placed == 3 && flag(catOneFlag));
    if (!fillsRow)
        return;

    ActionList poses{sound("cat_1.mp3")};
    for (int cat : {0, 2, 3, 4}) {
        Prop posed = cue.hidden("sup_%d_cat_%d_1.png", cat);
        poses.push_back(change(0.5, 0.3, cue.child("sup_%d_cat_%d_0.png", cat), posed));
    }
    cue.wait(0.3).together(poses);
}

void unrollHanger(Cue& cue)
{
    Prop view = cue.overlay(140);
    Prop unrolled = view.hidden("sup_140_hanger_1.png");
    cue.put(view).change(0.7, 0.5, view.child("sup_140_hanger_0.png"), unrolled, "page.mp3");
}

void turnPage(Cue& cue)
{
    Prop lifted = cue.hidden("sup_%d.png");
    Prop turned = cue.hidden("back_%d_1.png");
    Prop view = cue.hidden("back_1401_1.png");
    cue.put(lifted, 0.5, 0.2, "page.mp3").put(turned, 0.5, 0.5, "paper-take1.mp3").put(view, 0.7, 0.3);
}

void showDishUpsideDown(Cue& cue)
{
    cue.shown("back_1400_1.png").setRotation(-180);
}

const KeyTable backKeys{
    exact("lanterns", lightLanterns),
};

const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("driver", unscrewPanel),
    use("coin", insertCoin),
    use("cherry", placeCherry),
    usePrefix("cat", placeCat),
    use("wrench", unboltPanel),
    use("bolt", putPicture("back_%d_1.png", 0.7, 0.7, "goto.mp3")),
    usePrefix("button", putNumberedPicture("sup_%d_%d.png", 0.5, 0.5, "koto.mp3")),
    use("hammer", breakPanelOverHint),
    use("handle", fitDrawerHandle("box_1.mp3")),
    use("apple", placeAppleInDrawer("box_1.mp3")),
    use("cloth", scrubKeyFree),
    use("towel", wipeStainOffHint),
    use("bar", putPicture("sup_%d_bar_0.png", 0.5, 0.5, "goro.mp3")),
    exact("openHanger", unrollHanger),
    exact("paging", turnPage),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("paper", turnItemInto("paper_1.png", "paper_round.mp3")),
};

const KeyTable hintKeys{
    exact("hanger", flashMark()),
    exact("dish", showDishUpsideDown),
    exact("card", flashMark("card_hint.png")),
};

const KeyTable answerKeys{
    exact("trunk", showTrunkAnswer),
};

struct TeaHouseActionManager final : RoomScript {
    TeaHouseActionManager()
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

const StageRegistration<TeaHouseActionManager> registration{"teahouse"};

} // namespace
} // namespace obrin::rooms
