// The holiday house: yoyos and a wind bell that tell codes, shaved ice with syrup, and a notebook to leaf through.

#include "Classes/Stages/Shared/CageAndRopes.h"
#include "Classes/Stages/Shared/CrowAndPaper.h"
#include "Classes/Stages/Shared/LeverAndBuckets.h"
#include "Classes/Stages/Shared/Rain.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Runs the holiday house's puzzles through key tables whose handlers line up steps on a Cue, with
// some handlers coming from the shared headers. The yoyos and the wind bell build one action per
// symbol and let the answer of another back decide the order. The notebook keeps its open page in
// a temporary flag under this key: `turnPage` changes it and `showOpenPage` reads it to bring the
// page back.
constexpr const char* pageKey = "page";
// Pages run from 0 to 2, and page 0 is the plain picture of the back.
constexpr int lastPage = 2;

constexpr int windBellBack = 200;
constexpr int windBellAnswerBack = 201;
constexpr int yoyoAnswerBack = 211;

// Yoyos bob across the view from right to left, in the order of a code.
void sendYoyosInOrder(Cue& cue)
{
    // A crossing is two view widths to the left: a yoyo starts at 1.25, beyond the right edge, and
    // ends at -0.75, beyond the left.
    const Vec2 crossing = cue.at(-2, 0);
    ActionList crossings;
    for (int i = 0; i < 3; ++i) {
        Prop yoyo = cue.shown("sup_%d_yoyo_%d.png", i).setAnchor({0.25, 0.7}).placeAt(1.25, 0.8);
        const Action bob = act::group({act::jumpBy(3.0, crossing, 0.025 * cue.height(), 4), act::rotateBy(3.0, 30)});
        // The yoyo is put back at its start and its 30 degrees of turn undone, so the same one can
        // cross again when the code repeats it. The captures are copies because this runs after
        // the function has returned.
        crossings.push_back(on(yoyo, bob).call([=] { yoyo.setPosition(yoyo.position() - crossing).setRotation(0); }));
    }
    cue.wait(0.3).then(stock::backActionForAnswer(yoyoAnswerBack, 0.5, 0, crossings));
}

// From across the room the yoyos just go round.
void circleYoyos(Cue& cue)
{
    constexpr int frameCount = 8;
    std::vector<Prop> frames;
    frames.reserve(frameCount);
    for (int i = 0; i < frameCount; ++i)
        frames.push_back(cue.reusedPicture({"sup_%d_%d.png", i}, i == 0 ? Start::Shown : Start::Hidden));

    // The remainder leads frame 7 back to frame 0, the only one shown at the start, so the loop
    // closes without a jump.
    for (int i = 0; i < frameCount; ++i)
        cue.change(0.5, 0.3, frames[i], frames[(i + 1) % frameCount]).wait(0.3);
    cue.loop();
}

// Close up the bell is heard; from afar its resting picture gives way while it swings.
void ringWindBellInOrder(Cue& cue)
{
    // Built once and added to both chimes, so whichever one the code calls for has the same
    // accompaniment.
    const Steps accompaniment = cue.back() == windBellBack ? sound("windbell.mp3", {.view = cue.view()})
                                                           : flash(cue.child("sup_%d_chime.png"), 0.2, 0.3, 0.2);
    ActionList chimes;
    for (int i = 0; i < 2; ++i)
        chimes.push_back(together({flash(cue.hidden("sup_%d_chime_%d.png", i), 0.2, 0.3, 0.2), accompaniment}));
    cue.wait(0.5).then(stock::backActionForAnswer(windBellAnswerBack, 0.5, 0.7, chimes));
}

void showOpenPage(Cue& cue)
{
    // Page 0 needs no change, as the back already shows it. On back 221, page 2 gives
    // "sup_221_0_2.png".
    if (const int page = temporaryFlag(pageKey, cue.view()); page > 0)
        cue.setPicture({"sup_%d_0_%d.png", page});
}

void pourHoney(Cue& cue)
{
    Prop honey = cue.hidden("sup_%d_honey.png");
    Prop changed = cue.hidden("back_%d_1.png");
    cue.put(honey, 0.5, 1.0, "pop_4.mp3").sound("pop.mp3").put(changed, 0.7, 0.5);
}

// The shaded page becomes the view's own picture, so that it does not cover the pages turned to later.
void shadePage(Cue& cue)
{
    constexpr const char* shadedPage = "sup_221_0_2_1.png";
    Prop shading = cue.hidden(shadedPage);
    // The swap waits until the shading is fully visible. The view takes the shaded picture before
    // the overlay goes, so the bare page does not flash up in between.
    cue.sound("pen.mp3").put(shading, 2.0, 0.5).call([view = cue.node(), shading] {
        view.setPicture(shadedPage);
        shading.removeNow();
    });
}

void fitButton(Cue& cue)
{
    // Number 1 is the round button; another number gives the rhombus.
    cue.put(cue.hidden(cue.number() == 1 ? "sup_1321_round.png" : "sup_1321_rhombus.png"), 0.5, 0.5, "koto.mp3");
}

void shaveIce(Cue& cue)
{
    Prop shavedIce = cue.hidden("sup_%d_ice.png");
    Prop loaded = cue.hidden("sup_%d_0.png");
    Prop closed = cue.hidden("sup_%d_1.png");
    Prop cranked = cue.hidden("sup_%d_2.png");

    cue.put(loaded, 0.7, 0.5)
        .put(closed, 0.7, 0.7, "goto.mp3")
        .repeat(3, sound("scrape.mp3").flash(cranked, 0.3, 0.2, 0.3).wait(0.2))
        .together({fadeOut(loaded, 0.5), fadeOut(closed, 0.5), put(shavedIce, 0.3, 0.2)});
}

// The syrup is poured in the dark.
void pourSyrup(Cue& cue)
{
    Prop bottles = cue.hidden("sup_%d_bottles.png");
    Prop glass = cue.hidden("back_204.png");
    glass.shown("sup_204_1.png");
    Prop dark = cue.curtain();

    cue.put(bottles, 0.5, 1.0)
        .wait(0.5)
        .put(dark, 1.0, 0.2)
        .sound("glass-wine1.mp3")
        .put(glass, 0, 1.0)
        .fadeOut(dark, 1.0);
}

// "page_0" turns back and "page_1" forward.
void turnPage(Cue& cue)
{
    // At either end the function returns with no sound and no change. From page 1, "page_1" leads
    // to page 2, and a further "page_1" does nothing.
    int page = temporaryFlag(pageKey);
    if (cue.number() == 0 && page > 0)
        --page;
    else if (cue.number() == 1 && page < lastPage)
        ++page;
    else
        return;

    const Name picture = page == 0 ? Name("back_221.png") : Name("sup_221_0_%d.png", page);
    // The flag changes right away while the picture follows as a step, so a quick second touch
    // counts from the new page.
    setTemporaryFlag(pageKey, page);
    cue.sound("page.mp3").call([view = cue.node(), picture] { view.setPicture(picture); });
}

void openHoneyJar(Cue& cue)
{
    // This sounds at once, ahead of the lined-up steps, so the touch is heard before the lid moves
    // half a second later.
    playNow("pa.mp3");
    Prop lifted = cue.hidden("honey_lid_1.png");
    cue.wait(0.5).change(0.5, 0.3, cue.child("honey_lid_0.png"), lifted, "pon.mp3").wait(0.5);
}

void openIceBox(Cue& cue)
{
    playNow("pa.mp3");
    // The whole item picture is replaced here, so the new one hangs on the item frame and not on
    // the picture that fades.
    cue.wait(0.5).change(0.5, 0.3, cue, cue.itemFrame().hidden("box_1.png"), "box_1.mp3").wait(0.5);
}

const KeyTable backKeys{
    exact("yoyo", sendYoyosInOrder),
    exact("yoyo_10", circleYoyos),
    exact("windbell", ringWindBellInOrder),
    exact("note", showOpenPage),
};

const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("honey", pourHoney),
    use("glass", putPicture("back_1322.png", 0.5, 0)),
    use("pencil", shadePage),
    usePrefix("button", fitButton),
    use("ice", shaveIce),
    use("syrup", pourSyrup),
    use("knife", [](Cue& cue) { cutOneOfTwoRopes(cue, 0.5); }),
    use("driver", unscrewFallingPanel),
    use("wrench", undoSingleBolt),
    use("bucket", hangBucket),
    use("knob", putPicture("sup_%d_knob.png", 0.5, 0.7, "koto.mp3")),
    prefix("page", turnPage),
    prefix("cloud", speechBubble({0.644, 0.705})),
    exact("getDriver", slideOutDriver),
    exact("getEgg", takeEggFromBird),
    exact("openCage", openBirdCage),
    prefix("getPaper", takeHalfOfPaper),
    exact("openCrow", openCrowBox),
    exact("clear", leaveBySlowDoorOutOfRain("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("open", openHoneyJar),
    exact("openIce", openIceBox),
};

struct VacationActionManager final : RoomScript {
    VacationActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = eggHintKeys();
    }
};

// Keep this last: the constructor copies the tables above, which are built in the order they are
// written.
const StageRegistration<VacationActionManager> registration{"vacation"};

} // namespace
} // namespace obrin::rooms
