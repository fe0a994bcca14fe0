// The doll's house: three pigs that stand for one another, pillows that rise, a balloon and a needle, two bears, a
// closet, papers that make a whole, and a crow that hops round a ring of ten places.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/CrowAndPaper.h"
#include "Classes/Stages/Shared/CrowArrowsAndCloset.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr int crowAnswerBack = 151;
constexpr int closetBack = 13;
constexpr int bearBack = 10;

/// The flags of the two other pigs, for pigs 1 to 3.
bool otherPigsInPlace(int pig)
{
    switch (pig) {
    case 1:
        return allFlags({8, 9});
    case 2:
        return allFlags({7, 9});
    case 3:
        return allFlags({8, 7});
    default:
        return false;
    }
}

// The first pillow lifts by half the view, any other by four tenths. While the view is built it is only placed there.
Steps pillowAction(int pillow, const Prop& parent, const Prop& picture, bool animate)
{
    const double lift = pillow == 0 ? 0.5 : 0.4;
    if (!animate) {
        picture.placeY(0.5 + lift);
        return {};
    }
    return together({moveBy(picture, 0.2, parent.at(0, lift), Ease::inOut(1.3)), sound("bohu.mp3")});
}

// The crow hops two places round its ring of ten, past the picture between. On the way back from 0 it lands on 8.
// In play, where it lands is remembered, and the tap goes on with the input of that place.
Steps crowAction(int position, int direction, int back, const Prop& parent, ShowType view)
{
    Prop scaleBefore = parent.child("sup_%d_scale_0.png", back);
    Prop scaleAfter = parent.reused("sup_%d_scale_1.png", back);

    const int target = direction != 0 ? position + 2 : position - 2;
    const int between = target < 0 ? 9 : (target + position) / 2;
    const int landing = target < 0 ? 8 : target % 10;
    logInfo("crow index %d : %d : %d", position, between, landing);

    Prop from = parent.reused("sup_%d_%d.png", back, position);
    Prop via = parent.reused("sup_%d_%d.png", back, between);
    Prop to = parent.reused("sup_%d_%d.png", back, landing);

    if (view == ShowType::Live) {
        setTemporaryFlag("crow", landing);
        AnswerManager::getInstance()->setCustomActionKey_1(formatText("input_%d", landing));
    }

    return sound("gear.mp3", {.view = view})
        .together({change(0.15, 0.15, scaleBefore, scaleAfter), change(0.15, 0.15, from, via)})
        .change(0.15, 0.15, via, to);
}

void raisePillows(Cue& cue)
{
    for (int pillow = 0; pillow < 2; ++pillow) {
        if (temporaryFlag(formatText("pillow_%d", pillow), cue.view()) == 1)
            pillowAction(pillow, cue, cue.child("sup_%d_pillow_%d.png", pillow), false);
    }
}

// With the two other pigs in place, pigs 0, 1 and 3 turn round together.
void placePig(Cue& cue)
{
    const int pig = cue.number();
    cue.put(cue.hidden("sup_%d_pig_%d_0.png", pig), 0.5, 0.5);
    if (!otherPigsInPlace(pig))
        return;

    ActionList turning{sound("pop.mp3")};
    for (int i : {0, 1, 3}) {
        Prop standing = cue.child("sup_%d_pig_%d_0.png", i);
        Prop turned = cue.hidden("sup_%d_pig_%d_1.png", i);
        turning.push_back(change(0.5, 0.5, standing, turned));
    }
    cue.wait(0.5).together(turning);
}

// Three bites, and the plate is empty.
void eatCake(Cue& cue)
{
    cue.wait(0.3);
    for (int bite = 0; bite < 3; ++bite) {
        Prop eaten = bite < 2 ? cue.hidden("sup_111_cake_%d.png", bite) : cue.hidden("back_112.png");
        cue.put(eaten, 0.3, 0.7, "paku.mp3");
    }
}

// The needle pricks the balloon, and the heart inside drops to the middle.
void pierceBalloon(Cue& cue)
{
    Prop balloon = cue.child("sup_%d_balloon.png");
    Prop needle = cue.hidden("sup_%d_needle.png");
    Prop heart = cue.hidden("sup_%d_heart.png");
    heart.setPosition(heart.position() + cue.at(0, 0.01));
    const double thrust = 0.02 * cue.width();

    cue.put(needle, 0.5, 0.5)
        .moveBy(needle, 0.15, {thrust, -thrust}, Ease::inOut(1.3))
        .wait(0.3)
        .moveBy(needle, 0.15, {-thrust, thrust}, Ease::inOut(1.3))
        .sound("pan.mp3")
        .fadeOut(balloon, 0.1)
        .wait(0.2)
        .together({fadeIn(heart, 0.2), moveTo(heart, 0.2, cue.center())})
        .sound("kon.mp3")
        .fadeOut(needle, 0.5)
        .fadeOut(heart, 0.5);
}

// A numbered button goes in with its number on it.
void pressNumberedButton(Cue& cue)
{
    const int button = cue.number();
    Prop pressed = cue.hidden("sup_%d_button_%d.png", button);
    pressed.shown("sup_%d_%d.png", button);
    cue.put(pressed, 0.5, 0.5, "koto.mp3");
}

void liftPillow(Cue& cue)
{
    const int pillow = cue.number();
    cue.then(pillowAction(pillow, cue, cue.child("sup_%d_pillow_%d.png", pillow), true));
}

void openPicture(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png").dressWithoutGadgets(cue.back()).z(1);
    cue.wait(0.5).put(opened, 0.5, 0.5, "goto.mp3");
}

// The bear of back 10 turns round, and is gone.
void turnBear(Cue& cue)
{
    Prop view = cue.hidden("back_10.png").dressWithoutGadgets(bearBack);
    cue.put(view, 0.7, 0.5);
    Prop turned = cue.hidden("back_10_1.png").dressWithoutGadgets(bearBack);
    Prop bear = turned.shown("sup_10_bear_1.png");
    cue.put(turned, 0.5, 0.7, "weeen.mp3").fadeOut(bear, 0.5);
}

// The bear by the closet moves aside. Both its pictures carry the closet's buttons to press in order.
void moveBearAside(Cue& cue)
{
    Prop view = cue.hidden("back_13.png").dress(closetBack);
    cue.put(view, 0.7, 0.5);

    const ValueMap& closet = DataManager::getInstance()->getBackData(closetBack);
    SupplementsManager& supplements = *SupplementsManager::getInstance();
    Prop bear = cue.hidden("sup_13_bear_1.png");
    supplements.addOrderSupplements(bear, closetBack, false, closet, ShowType::Live);
    Prop moved = cue.hidden("back_13_1.png");
    supplements.addOrderSupplements(moved, closetBack, false, closet, ShowType::Live);

    cue.put(bear, 0.5, 0.7, "weeen.mp3").put(moved, 0.5, 0.7, "weeen.mp3");
}

void moveCrow(Cue& cue)
{
    cue.then(crowAction(temporaryFlag("crow"), cue.number(), cue.back(), cue, ShowType::Live));
}

// The crow hops through the places of the answer, with the arrow of each hop.
void demonstrateCrow(Cue& cue)
{
    const std::vector<int> places = answerDigits(crowAnswerBack);
    Prop backward = cue.hidden("sup_%d_arrow_0.png", crowAnswerBack);
    Prop forward = cue.hidden("sup_%d_arrow_1.png", crowAnswerBack);
    const auto hop = [&](int from, int direction) {
        return together({crowAction(from, direction, crowAnswerBack, cue, cue.view()),
                         stock::flashAction(direction != 0 ? forward : backward, 0.1, 0.1, 0.1)});
    };

    cue.wait(1.0).then(hop(0, 1)).wait(0.7);
    for (std::size_t k = 0; k + 1 < places.size(); ++k) {
        const int step = places[k + 1] - places[k];
        const int direction = step == 2 || step == -8 ? 1 : 0;
        logInfo("direction %d :%d", static_cast<int>(k), direction);
        cue.then(hop(places[k], direction)).wait(k == 0 || k == 3 || k == 5 ? 1.5 : 0.7);
    }
}

const KeyTable backKeys{
    exact("pillow", raisePillows),
    exact("crow", flashCrowArrows),
};

const KeyTable touchKeys{
    use("key", turnKey(0)),
    usePrefix("pig", placePig),
    use("cutlery", eatCake),
    use("button", putPicture({"sup_%d_button_%d.png", 0}, 0.5, 0.3, "koto.mp3")),
    use("needle", pierceBalloon),
    use("handle", putPicture("sup_%d_handle.png", 0.7, 0.7, "koto.mp3")),
    usePrefix("button", pressNumberedButton),
    use("driver", unscrewCover),
    use("knob", putPicture("sup_%d_knob.png", 0.5, 0.7, "koto.mp3")),
    prefix("pillow", liftPillow),
    exact("openPicture", openPicture),
    exact("bear", turnBear),
    exact("bear_1", moveBearAside),
    exact("openCloset", openCloset),
    prefix("getPaper", takeHalfOfPaper),
    prefix("crow", moveCrow),
    exact("openCrow", openCrowBox),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("paper", turnItemInto("paper_1.png", "paper_round.mp3")),
};

const KeyTable hintKeys{
    exact("hanger", flashMark("hanger_hint.png")),
    exact("plate", turnPicture(-180)),
};

const KeyTable answerKeys{
    exact("crow", demonstrateCrow),
};

struct DollActionManager final : RoomScript {
    DollActionManager()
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

const StageRegistration<DollActionManager> registration{"doll"};

} // namespace
} // namespace obrin::rooms
