// The market: blinking lanterns, a shooting gallery, a hungry bear, and a balloon with a propeller.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/MarketStalls.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Maps string keys to handlers for one room and joins two picked-up items into one. Five tables
// cover backs, touches, items, hints and answers; some handlers are written here and the rest come
// from the shared headers. A handler chains its steps on a Cue, and the shooting scene also starts
// actions outside that chain so that two things can move at once. The constructor installs the
// tables, while onPicked works on the inventory directly.
constexpr int curtainBack = 12;
constexpr int bearBack = 103;

// Holding items 4 and 9 together turns them into item 11; see onPicked.
constexpr int firstPartItem = 4;
constexpr int secondPartItem = 9;
constexpr int joinedItem = 11;

// The target rocks for two seconds, while the next shot is drawn.
void rockTarget(const Prop& view, int target)
{
    // Ten frames from six pictures: i % 6 + 1 gives 1 to 6 and then 1 to 4. At 0.1 seconds a
    // frame, played twice, that makes the two seconds.
    constexpr int frameCount = 10;
    std::vector<SpriteFrame*> frames;
    frames.reserve(frameCount);
    for (int i = 0; i < frameCount; ++i)
        frames.push_back(view.frame({"sup_%d_%d_%d.png", target, i % 6 + 1}));

    Prop picture = view.child("sup_%d_%d_1.png", target);
    // Run on the view and not chained to the cue, so the slingshot does not wait for the rocking
    // to end.
    view.run(sound("hit.mp3").sound("gasagoso.mp3").on(picture, act::animate(frames, 0.1, 2)));
}

// The stone flies off into the distance, and is back unseen for the next shot.
Steps flingStone(const Prop& stone, Vec2 flight)
{
    // The jump's height is 1.3 times the rise to the target, so the stone climbs well above the
    // target and drops onto it. It shrinks to 0.3 on the way, which gives the depth.
    const Steps arc = together({
        fadeIn(stone, 0.1),
        on(stone, act::jumpBy(1.0, flight, 1.3 * flight.y, 1)),
        scaleBy(stone, 1.0, 0.3),
        rotateBy(stone, 1.0, 360),
        sound("throw.mp3"),
    });
    // One easing covers the whole group, so flight, spin and shrinking keep pace. Scale and
    // position are read while the steps are being built, with the stone still at rest, and are
    // restored only after it has been hidden.
    return step(Ease::inOut(1.5)(arc))
        .fadeOut(stone, 0)
        .scaleTo(stone, 0, stone.scale())
        .moveTo(stone, 0, stone.position());
}

void shootTargets(Cue& cue)
{
    // Offsets from the stone's resting place as parts of the view: left, middle, right. The index
    // is also the number in the target's picture names, so the order matters.
    constexpr Vec2 targets[]{{-0.28, 0.25}, {0, 0.25}, {0.28, 0.25}};
    Prop released = cue.hidden("sup_%d_slingshot_2.png");
    Prop loaded = cue.hidden("sup_%d_slingshot_0.png");
    Prop drawn = cue.hidden("sup_%d_slingshot_1.png");
    Prop stone = cue.anchored("sup_%d_stone.png", {0.5, 0.24});
    const Vec2 pull = cue.at(0, -0.05);

    cue.put(loaded, 0.5, 0.4);
    for (int target = 0; target < std::ssize(targets); ++target) {
        // Each round leaves the released slingshot showing, and the next one reloads from there.
        // The drawn picture is moved back by the same pull, so every round draws from the same
        // place.
        cue.change(0.3, 0.3, released, loaded)
            .change(0.3, 0.3, loaded, drawn)
            .sound("rope.mp3")
            .moveBy(drawn, 0.7, pull, Ease::inOut(1.5))
            .then(stock::swingAction(pull * 0.2, 0.1, drawn, 1.2, Swing::OneSided, 3))
            .together({moveBy(drawn, 0.1, -pull), change(0.1, 0.1, drawn, released)})
            .then(flingStone(stone, cue.at(targets[target])))
            .call([view = cue.node(), target] { rockTarget(view, target); });
    }
    // Only the released picture is left showing after the last shot.
    cue.fadeOut(released, 0.7).wait(2.0);
}

// The bear eats the pretzel, trembles, and changes with a pop.
void feedBear(Cue& cue)
{
    Prop pretzel = cue.hidden("sup_%d_pretzel.png");
    Prop view = cue.hidden("back_%d.png", bearBack);
    // Shown inside a view that is itself still hidden, so the hungry bear arrives with the view.
    Prop hungry = view.shown("sup_%d_bear_0.png", bearBack);
    Prop trembling = view.hidden("sup_%d_bear_1.png", bearBack);
    Prop fed = view.hidden("sup_%d_bear_2.png", bearBack);
    // The changed picture is for the cue's own back, not for the bear's, and comes last, once the
    // bear is fed.
    Prop changed = cue.hidden("back_%d_1.png");

    cue.put(pretzel, 0.7, 0.7)
        .put(view, 0.7, 1.0)
        .change(0.7, 0.5, hungry, trembling, "dogara.mp3")
        .wait(0.5)
        .sound("shuuu.mp3")
        .then(stock::swingAction(cue.at(0.02, 0), 0.1, trembling, 1.5, Swing::TwoSided, 3, 0.3))
        .wait(1.0)
        .together({change(0.7, 0.5, trembling, fed, "pop.mp3"), emitEntry(cue, cue.back(), 0)})
        .wait(1.0)
        .put(changed, 0.7, 0.5);
}

void fitLever(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_lever_%d.png", cue.attachedNumber()), 0.5, 0.5, "kata.mp3");
}

void openCurtain(Cue& cue)
{
    Prop view = cue.overlay(curtainBack);
    Prop halfOpen = view.hidden("sup_%d_half.png", curtainBack);
    Prop opened = view.hidden("back_%d_1.png", curtainBack);
    // The half-open picture goes in before the open one, so the curtain parts in two stages.
    cue.put(view, 0.5, 0.7).sound("bohu.mp3").put(halfOpen, 0.3, 0.3).put(opened, 0.5, 0.5);
}

void showCupsInTurn(Cue& cue)
{
    // Clears what is there first, so the cups are not drawn over older pictures.
    cue.removeChildren();
    Prop first = cue.reused("sup_%d_0_%d.png", 1);
    Prop second = cue.reused("sup_%d_0_%d.png", 2);

    // nullptr stands for no picture on that side of a change. The round ends with both cups faded
    // out, so the loop starts again from an empty view.
    cue.put(first, 0.5, 0)
        .change(0.5, 0.3, nullptr, first)
        .wait(1.0)
        .change(0.5, 0.3, first, second)
        .wait(1.0)
        .fadeOut(second, 0.5)
        .change(0.5, 0.3, second, nullptr)
        .wait(1.0)
        .loop();
}

const KeyTable backKeys{
    exact("lanterns", blinkLanterns),
};

// Entries with parentheses, such as turnKey(), build their handler when the table is made; bare
// names are the handlers themselves.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("slingshot", shootTargets),
    use("pretzel", feedBear),
    use("board", putPicture("back_%d_1.png", 0.5, 0.5, "goto.mp3")),
    usePrefix("lever", fitLever),
    use("watering", waterPlants),
    usePrefix("candy", placeCandy),
    exact("openCarten", openCurtain),
    exact("bird", startleBirds),
    exact("lanterns", hangLanterns),
    prefix("button", blinkButton),
    exact("drawer", refuse()),
    exact("get_cable", takeCable),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("key", putPicture("key3.png", 0.5, 0.5, "kapo.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("cups", showCupsInTurn),
    exact("apple", alternateTwoStates()),
};

const KeyTable answerKeys{
    exact("handle", beatHandleCode),
};

struct MarketActionManager final : RoomScript {
    MarketActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }

    /// A saved game that holds both parts of an item gets the whole instead.
    void onPicked() override
    {
        // One part alone is left as it is. After the joining both parts are gone, so a further
        // call stops here and adds no second whole.
        if (!holdsItem(firstPartItem) || !holdsItem(secondPartItem))
            return;
        DataManager* data = DataManager::getInstance();
        data->removeItemWithID(firstPartItem);
        data->removeItemWithID(secondPartItem);
        data->addNewItem(joinedItem);
    }
};

// Kept below the tables, which must be initialised before a script's constructor reads them.
const StageRegistration<MarketActionManager> registration{"market"};

} // namespace
} // namespace obrin::rooms
