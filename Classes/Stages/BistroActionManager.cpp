// The bistro: three dishes to serve, salt and pepper, a ladle and a turner, a wine bottle, ducks on switches, a sign,
// water sprays that play a code, and a bell that sends the waiter running.

#include "Classes/Core/AudioManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/DucksAndBoxes.h"
#include "Classes/Stages/Shared/LidAndDevice.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Wiping.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

constexpr double spraysOnFlag = 7;
constexpr double pepperFlag = 15;
constexpr double saltFlag = 16;
constexpr double saladFlag = 34;
constexpr double soupFlag = 35;
constexpr double steakFlag = 36;
constexpr double bellRungFlag = 30;

constexpr int seasonedDishItem = 7;

constexpr int spraysAnswerBack = 2020;
constexpr int bellBack = 231;
constexpr int firstScrewBack = 2100;
constexpr int secondScrewBack = 2101;
constexpr int screwsBack = 210;

const Particles sprayTint{
    .texture = "particle_fire.png",
    .blend = ParticleBlend::Additive,
    .startColor = {0.5, 0.5, 1.0, 1.0},
    .endColor = {0.5, 0.5, 1.0, 0.0},
};

// Two jets fly apart from the back's first particle entry. The first spray of the code is faster, longer and fuller.
void sprayWater(Node* view, int back, int spray)
{
    const ValueMap entry = backParticleData(back, 0);
    ParticleSystem* first = view ? SupplementsManager::getParticle(view, entry) : nullptr;
    ParticleSystem* second = view ? SupplementsManager::getParticle(view, entry) : nullptr;
    if (!first || !second)
        return;

    adjustParticles(first, view, sprayTint);
    view->addChild(first);
    adjustParticles(second, view, sprayTint);
    second->settings().gravity = {-first->settings().gravity.x, first->settings().gravity.y};
    view->addChild(second);

    if (spray != 0)
        return;
    ParticleSettings& faster = first->settings();
    faster.speed.value *= 2;
    faster.duration *= 1.5;
    faster.count = static_cast<int>(faster.count * 1.5);
    second->settings().speed.value = faster.speed.value;
    second->settings().duration = faster.duration;
}

// The sprays play the code, and are heard only close by.
void sprayInOrder(Cue& cue)
{
    if (!flag(spraysOnFlag))
        return;

    const int back = cue.back();
    const char* sound = back == 12 || back == 120 ? "watering.mp3" : "";
    const double volume = back == 120 ? 1.0 : 0.5;
    ActionList sprays;
    for (int spray = 0; spray < 2; ++spray) {
        sprays.push_back(call([view = cue.node(), back, spray] {
                             sprayWater(view, back, spray);
                         }).sound(sound, {.view = cue.view(), .volume = volume}));
    }
    cue.then(stock::backActionForAnswer(spraysAnswerBack, "useInput", 2.0, 2.0, sprays));
}

// The handle is turned, and the view two levels out changes.
void turnTap(Cue& cue)
{
    const int back = cue.back() / 100;
    Prop turning = cue.hidden("anim_%d_0.png");
    Prop turned = cue.hidden("anim_%d_1.png");
    Prop view = cue.overlay(back);
    cue.put(turning, 0.5, 0.7, "ba.mp3")
        .sound("twist.mp3")
        .put(turned, 0.5, 1.5, "jaa.mp3")
        .put(view, 1.0, 0.7, ".mp3")
        .sound(mysterySound);
}

void pourWine(Cue& cue)
{
    Prop lifting = cue.hidden("anim_%d_0.png");
    cue.put(lifting, 0.7, 0.5, "glass-wine1.mp3");
    Prop pouring = cue.hidden("anim_%d_1.png");
    cue.put(pouring, 0.7, 0.7, ".mp3");
    Prop poured = cue.hidden("back_%d_1.png");
    cue.put(poured, 0.7, 0.7, ".mp3").sound(mysterySound);
}

// The screws come out of both close-ups of back 210, and its panel opens.
void unscrewPanel(Cue& cue)
{
    const int twin = cue.back() == firstScrewBack ? secondScrewBack : firstScrewBack;
    Prop unscrewed = cue.hidden("anim_%d.png");
    Prop twinView = unscrewed.hidden("back_%d.png", twin);
    Prop twinUnscrewed = cue.hidden("anim_%d.png", twin);
    Prop opening = cue.hidden("anim_%d_0.png", screwsBack);
    Prop opened = opening.hidden("anim_%d_1.png", screwsBack);

    cue.sound("kacha_2.mp3")
        .put(unscrewed, 0.7, 0.7, ".mp3")
        .put(twinView, 0.7, 0.7, ".mp3")
        .sound("kacha_2.mp3")
        .put(twinUnscrewed, 0.7, 0.7, ".mp3")
        .put(opening, 0.7, 0.7, ".mp3")
        .sound("goto.mp3")
        .put(opened, 0.7, 0.7, ".mp3")
        .sound(mysterySound);
}

// The salt goes with flag 16 and the pepper with flag 15. Once the dish is seasoned its switch counts as turned, and
// the seasoned dish is given.
void season(Cue& cue)
{
    const bool seasoned = (cue.word() == "salt" && flag(saltFlag)) || (cue.word() == "pepper" && flag(pepperFlag));
    Prop shaker = seasoned ? cue.hidden("back_%d_1.png") : cue.hidden("sup_%d_%s.png", cue.word());
    cue.put(shaker, 0.7, 0.7, "koto.mp3");
    if (!seasoned)
        return;

    setTemporaryFlag(cue.name("switch_sup_%d_0"), 1);
    queueItem(seasonedDishItem);
    const ValueMap& switches = DataManager::getInstance()->getCustomSupplementsMap("switchSprites", cue.back(), false);
    Prop seasoning = cue.hidden("anim_%d.png");
    Prop done = cue.hidden("sup_%d_0_1.png");
    cue.sound(switches["playSE"].asString()).put(seasoning, 0.3, 0.7).put(done, 0.7, 0.7);
}

// Six strokes of the cloth, sinking a little each time, wipe the table clean.
void wipeTable(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop cloth = cue.anchored("sup_%d_cloth.png", {0.5, 0.5}).placeX(0.6);
    cue.put(cloth, 0.7, 0.7);
    wipeClean(cue, cloth, clean, {0, -0.2 / 6}, {-0.4, 0});
    cue.sound(mysterySound);
}

void ladleSoup(Cue& cue)
{
    Prop dipping = cue.hidden("anim_%d_0.png");
    Prop ladled = cue.hidden("anim_%d_1.png");
    cue.put(dipping, 0.5, 0.7, "bubble_short.mp3").put(ladled, 0.5, 0.7, "pop.mp3");
    Prop served = cue.hidden("back_%d.png");
    cue.put(served, 0.7, 0.7, ".mp3");
}

// The steak is turned and flares up; the sizzle stops with it.
void turnSteak(Cue& cue)
{
    Prop lifting = cue.hidden("anim_%d_0.png");
    cue.put(lifting);
    Prop turning = cue.hidden("anim_%d_1.png");
    cue.sound("pop.mp3").put(turning, 0.5, 0.5, ".mp3");
    Prop flaring = cue.hidden("anim_%d_2.png");
    cue.sound("bohu_short.mp3").put(flaring, 0.3, 1.5, "shuuu.mp3");
    Prop turned = cue.hidden("back_%d_1.png");
    cue.put(turned, 1.0, 0.7, ".mp3").call([] { AudioManager::getInstance()->stopAllSE(); });
}

/// A dish is eaten once the two other dishes have been served.
bool othersServed(const std::string& dish)
{
    if (dish == "salad")
        return allFlags({soupFlag, steakFlag});
    if (dish == "soup")
        return allFlags({saladFlag, steakFlag});
    return allFlags({saladFlag, soupFlag});
}

// The dish is served; with the third dish the meal is carved and eaten while the view goes dark.
void serveDish(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_%s.png", cue.word()), 0.7, 0.7, "goto.mp3");
    if (!othersServed(cue.word()))
        return;

    Prop carving = cue.hidden("anim_%d_1.png").z(1);
    Prop eaten = carving.hidden("back_%d_1.png");
    Prop dark = carving.curtain();
    cue.put(carving, 0.7, 1.0, "sword_2.mp3")
        .put(dark, 2.0, 2.0, "eat.mp3")
        .put(eaten, 0, 0)
        .fadeOut(dark, 2.0)
        .sound(mysterySound);
}

// The bell is rung, the close-up fades, and on the room the waiter runs past; the room is then seen as it will be
// once the bell has been rung.
void ringBell(Cue& cue)
{
    Prop bell = cue.hidden("bell_anim.png");
    cue.put(bell, 0.7, 1.0, "bell_3.mp3");
    if (PopUpLayer* popUp = cue.popUp())
        cue.then(popUp->fadeOutAll(1.0));

    Prop main = cue.prop(SupplementsManager::getMainSprite());
    Prop coming = main.hidden("anim_%d_0.png", bellBack).z(2);
    cue.put(coming, 1.0, 0.7);
    Prop running = coming.hidden("anim_%d_1.png", bellBack);
    cue.sound("pop_accend.mp3").put(running, 0.7, 0.7, ".mp3");
    Prop passing = coming.hidden("anim_%d_2.png", bellBack);
    cue.put(passing, 0.7, 0.7, "goto.mp3");
    Prop gone = coming.hidden("back_%d.png", bellBack);
    cue.sound("run_small.mp3").put(gone, 0.7, 1.0, ".mp3");

    // The flag is set only for as long as the picture is drawn. One that the player has earned already stays.
    DataManager& data = *DataManager::getInstance();
    const int back = data.getNowBack();
    const bool rungBefore = flag(bellRungFlag);
    if (!rungBefore)
        data.setEnableFlag(bellRungFlag);
    Prop after = main.hidden("%s", data.getBackName(back)).z(2).dress(back);
    if (!rungBefore)
        data.setDisableFlag(bellRungFlag);
    cue.put(after, 1.0, 0.7).sound(mysterySound);
}

const KeyTable backKeys{
    exact("water", sprayInOrder),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("signboard", withMystery(putPicture("anim_%d.png", 0.7, 0.7, "goto.mp3"))),
    use("handle", turnTap),
    use("bottle", pourWine),
    usePrefix("duck", placeDuck),
    use("driver", unscrewPanel),
    use("salt", season),
    use("pepper", season),
    use("cloth", wipeTable),
    use("ladle", ladleSoup),
    use("turner", turnSteak),
    use("salad", serveDish),
    use("soup", serveDish),
    use("steak", serveDish),
    prefix("cloud", speechBubble({0.7, 0.59})),
    exact("disable", refuse()),
    exact("openBox", openUnlockedBox),
    exact("open_book",
          withMystery(revealBack({.before = 0.5, .fade = 0.5, .sound = "put_book.mp3", .changedFade = 0.5}))),
    exact("device", switchOnDevice),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_slide.mp3")),
    prefix("clear", leaveThroughBack({.sound = "gii.mp3"})),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "ice_box.png", "ice_box_open.png")),
    exact("bottle", smashBottle),
    exact("bell", ringBell),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("hints_item", flashCardMarks),
    prefix("rotation", turnByKey()),
    exact("hints", flashSixMarks),
    exact("switches", cycleSwitchStates()),
    exact("switches_item", cycleCubeFaces),
    // The bucket's hint shows nothing.
    exact("bucket", [](Cue&) {}),
};

const KeyTable answerKeys{
    exact("handle", demonstrateWithoutPictures(1.0, 0.5)),
};

struct BistroActionManager final : RoomScript {
    BistroActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<BistroActionManager> registration{"bistro"};

} // namespace
} // namespace obrin::rooms
