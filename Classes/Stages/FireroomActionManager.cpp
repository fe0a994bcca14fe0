// The fire room: two fires that burn until they are put out, a volcano whose puffs of smoke spell a code, a red and a
// blue eye, a hot stone, a falling stone, a seed that grows, a fence and a bird that open, and a device whose button
// lights the view of back 21.

#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/FireEyes.h"
#include "Classes/Stages/Shared/HiddenFinds.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

// Looks up handlers under string keys in five tables, which the script's constructor hands to
// RoomScript. Each handler chains pictures, moves and sounds onto the Cue it receives, and work
// that must wait its turn goes into a call step whose lambda captures by value. Flags decide what
// is shown, and the temporary flag "fire" limits the flare-up to the first live sight. putOutFire
// acts on particle systems that are already burning, while turnDeviceScrew and pressDeviceButton
// act on the item pop-up.
constexpr double firstFireOutFlag = 7;
// Must stay one above firstFireOutFlag, because burnFires tests firstFireOutFlag + fire: 7 + 0 =
// 7, then 7 + 1 = 8.
constexpr double secondFireOutFlag = 8;
constexpr double volcanoSmokesFlag = 13;
constexpr double eyesFromRightFlag = 25;
constexpr double eyesFromLeftFlag = 26;

constexpr const char* firesShownKey = "fire";
constexpr const char* eyesSwitchKey = "switch_sup_21_0";

constexpr int fenceBack = 11;
constexpr int eyesBack = 21;
constexpr int farVolcanoBack = 23;
constexpr int nearVolcanoBack = 230;
constexpr int leftEyeBack = 210;
constexpr int rightEyeBack = 212;
constexpr int birdBack = 222;
constexpr int smokeAnswerBack = 1030;
constexpr int gardenBack = 1220;
constexpr Vec2 middle{0.5, 0.5};

const ValueVector& particlesOf(int back)
{
    return DataManager::getInstance()->getParticleVector(false, back);
}

// The fires burn, each until it is put out. The first time they are seen they flare up with a sound.
void burnFires(Cue& cue)
{
    if (allFlags({firstFireOutFlag, secondFireOutFlag}))
        return;

    // Read before the flag is set below, so the loop still knows that this is the first sight.
    const bool isFirstSight = temporaryFlag(firesShownKey) == 0;
    if (isFirstSight) {
        cue.wait(0.5);
        // A cue that is not live leaves the flag at 0, so the next live sight still gets the
        // flare-up.
        if (cue.isLive())
            setTemporaryFlag(firesShownKey, 1);
    }
    // The fire's number picks both its flag and its particle entry, so the two must keep the same
    // order. With flag 7 set and flag 8 clear, fire 0 is skipped and entry 1 burns.
    for (int fire = 0; fire < 2; ++fire) {
        if (flag(firstFireOutFlag + fire))
            continue;
        if (isFirstSight)
            cue.sound("fire.mp3", {.view = cue.view(), .volume = 0.1});
        cue.emitEntry(cue, cue.back(), fire);
    }
}

// Puffs of three sizes rise from the crater in the order of the code of back 1030.
void puffSmoke(Cue& cue)
{
    if (!flag(volcanoSmokesFlag))
        return;

    constexpr double nearRises[]{0.2, 0.36, 1.0};
    constexpr double farRises[]{0.04, 0.17, 0.33};
    // The two choices test different backs: 23 gets the far rises with the crater at 0.66, 230 the
    // near rises with 0.505, and another back the near rises with 0.66.
    const double* rises = cue.back() == farVolcanoBack ? farRises : nearRises;
    const Vec2 crater = cue.at(0.5, cue.back() == nearVolcanoBack ? 0.505 : 0.66);

    Prop clip = cue.clip("sup_%d_clip.png");
    ActionList puffs;
    for (int i = 0; i < 3; ++i) {
        Prop puff = clip.shown("sup_%d_smoke.png");
        // For a picture whose own scale is 1, the puffs grow to 1.0, 1.2 and 1.4, each from a
        // tenth of that.
        const double scale = puff.scale() + 0.2 * i;
        // A puff ends high, large and transparent, so each run first puts it back on the crater,
        // small and opaque. The step is also run once straight away, so that the puffs are in
        // place before the code starts.
        const Steps backToCrater = call([=] { puff.setScale(0.1 * scale).setPosition(crater).setOpacity(255); });
        puff.run(backToCrater);
        puffs.push_back(Steps(backToCrater)
                            .together({
                                moveBy(puff, 2.0, cue.at(0, rises[i]), Ease::out(1.3)),
                                scaleTo(puff, 2.0, scale, Ease::in(1.3)),
                                fadeOut(puff, 2.0),
                            }));
    }
    cue.then(stock::backActionForAnswer(smokeAnswerBack, "useInput", 1.5, 0.5, puffs));
}

// The fire stops, and smoke rises where it burnt.
void smotherFire(const Prop& view, const Prop& fire)
{
    // A null node, or one that is no particle system, gives null here, and then no smoke is made.
    auto* flames = dynamic_cast<ParticleSystem*>(static_cast<Node*>(fire));
    if (!flames)
        return;

    flames->settings().duration = 0.5;
    const Vec2 place = flames->position();
    addParticles(view, {
                           .file = "smoke.plist",
                           .count = 50,
                           .duration = 2.0,
                           .position = {inPoints(place.x), inPoints(place.y)},
                           .positionVariance = {0.02_w, 0.01_w},
                           .angle = {flames->settings().angle.value},
                           .speed = 0.02_w,
                           .gravity = {0, 0.2_h},
                           .startSize = 0.05_w,
                           .endSize = 0.1_w,
                       });
}

void putOutFire(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.7, 0.5, "koto.mp3");
    // The fire is chosen while the cue is being built, not when the call runs, and it is the first
    // of the live systems. With none, the smoke and its wait are left out, but the sound still
    // plays.
    const std::vector<ParticleSystem*> live = liveParticles();
    if (!live.empty() && live.front())
        cue.call([view = cue.node(), fire = cue.prop(live.front())] { smotherFire(view, fire); }).wait(1.0);
    cue.sound(mysterySound);
}

void lookWithBlueEye(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.7, 0.5, "koto.mp3");
    // Only matching pairs flare: back 210 with flag 26, or back 212 with flag 25. Otherwise the
    // picture is all there is.
    if ((cue.back() == leftEyeBack && flag(eyesFromLeftFlag)) ||
        (cue.back() == rightEyeBack && flag(eyesFromRightFlag)))
        flareFiresBehindEyes(cue, eyesBack);
}

void liftHotStone(Cue& cue)
{
    Prop tongs = cue.anchored("sup_%d_tongs.png", middle);
    cue.put(tongs, 0.7, 0.7)
        .wait(0.5)
        .together({fadeOut(cue.child("sup_%d_hotStone.png"), 0.5), fadeOut(tongs, 0.5)})
        .wait(0.5);
}

// The stone drops out of sight, and the room shakes.
void dropStone(Cue& cue)
{
    Prop stone = cue.clip("sup_%d_clip.png").hidden("sup_%d_stone.png");
    cue.put(stone, 0.7, 0.7)
        .sound("pop_3.mp3")
        .moveBy(stone, 0.3, cue.at(0, -0.5), Ease::in(1.3))
        .wait(1.0)
        .sound("gogogo.mp3")
        .then(quake(cue, cue.at(0, -0.01), 0.05, 10, 1.1))
        .wait(0.5)
        .sound(mysterySound);
}

void strikeMatch(Cue& cue)
{
    const ValueMap flame = valueAt(particlesOf(cue.back()), 0).asMap();
    cue.then(stock::matchAction(cue, cue.back(), flame)).wait(0.7).sound(mysterySound);
}

// The T goes onto the dial, where the dial's data places its second piece.
void fitT(Cue& cue)
{
    Prop fitted = cue.hidden("back_%d_1.png");
    // As a child of the fitted picture, the T comes in with it in one put, so its place is set
    // before that.
    Prop t = fitted.shown("sup_%d_t.png");
    stock::setPositionWithMap(cue, t, backGadgetData("rotateSprites", cue.back(), 1));
    cue.put(fitted, 0.5, 1.0, "kacha_4.mp3");
}

// The seed is sown, and the plant of back 1220 grows in three pops.
void sowSeed(Cue& cue)
{
    // The null entry leaves the third stage silent. The array needs one entry for each turn of the
    // loop.
    constexpr const char* popSounds[]{"pop.mp3", "pop_accend.mp3", nullptr};
    cue.put(cue.hidden("sup_%d_seed.png"), 0.5, 1.0);
    cue.put(cue.hidden("back_%d.png", gardenBack), 1.0, 0.7);
    for (int i = 0; i < 3; ++i) {
        Prop grown = cue.hidden("anime_%d_%d.png", gardenBack, i);
        if (popSounds[i])
            cue.sound(popSounds[i]);
        cue.put(grown, 0.7, i == 0 ? 1.0 : 0.5);
    }
    cue.sound(mysterySound);
}

void breakGlass(Cue& cue)
{
    smashWithHammer(cue, cue.anchored("back_%d_1.png", middle), {0.9, 0.3}, "glass-break2.mp3");
    cue.wait(0.7);
}

void insertCoin(Cue& cue)
{
    constexpr const char* frameSounds[]{nullptr, "gasagoso.mp3", "pop.mp3"};
    for (int i = 0; i < 3; ++i) {
        Prop frame = cue.hidden("anim_%d_%d.png", i);
        if (frameSounds[i])
            cue.sound(frameSounds[i]);
        cue.put(frame, 0.7, 1.0);
    }
}

// The fence of back 11 opens on its eye, which has fires of its own. The player is left there.
void openFence(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", fenceBack);
    Prop opened = cue.hidden("back_%d_1.png", fenceBack);
    opened.shown("sup_%d_eye.png", fenceBack);

    cue.wait(0.3)
        .put(view, 0.7, 0)
        .call([view] {
            if (view)
                SupplementsManager::getInstance()->addParticle(view, fenceBack, false, ShowType::Live);
        })
        .wait(1.0)
        .sound("ween_short.mp3")
        .call([opened] {
            const ValueVector& list = particlesOf(fenceBack);
            for (const Value& entry : list) {
                // Entries whose removeFlagID is 1 are not carried over to the opened picture. The
                // others become its children, so they belong to it and not to the closed view
                // beneath.
                if (!opened || entry.asMap()["removeFlagID"].asDouble() == 1)
                    continue;
                const ValueMap particle = SupplementsManager::getParticleMapFromCopy(entry.asMap(), list);
                if (ParticleSystem* system = SupplementsManager::getParticle(opened, particle))
                    static_cast<Node*>(opened)->addChild(system);
            }
            moveSilentlyTo(fenceBack);
        })
        .put(opened, 0.7, 0.5)
        .sound(mysterySound);
}

void openBird(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png", birdBack).z(1).dress(birdBack);
    Prop wideOpen = opened.hidden("back_%d_2.png", birdBack);
    Prop eye = wideOpen.shown("sup_%d_eye.png", birdBack);
    cue.wait(0.3).put(opened, 0.7, 0.7).sound("box_1.mp3").put(wideOpen, 0.7, 0.7).fadeOut(eye, 0.7);
}

// In the pop-up: the new driver takes the old one's place, and the device opens.
void turnDeviceScrew(Cue& cue)
{
    Prop screw = cue.child("device_screw.png");
    Prop oldDriver = cue.child("device_driver_0.png");
    Prop newDriver = cue.hidden("device_driver_1.png");
    // Ties the jiggle to the size of the pop-up: a height of 1000 gives a swing of 3.
    const double jiggle = 0.003 * cue.prop(cue.popUp()).height();
    Prop device = cue.hidden("device_1.png");

    cue.sound("pop_short.mp3")
        .change(0.7, 0.7, oldDriver, newDriver)
        .wait(0.5)
        .sound("kacha_2.mp3")
        .together({
            stock::swingAction({0, jiggle}, 0.1, newDriver, 1.2, Swing::OneSided, 2),
            fadeOut(screw, 0.5),
        })
        .wait(0.5)
        .sound("box.mp3")
        .put(device, 0.7, 1.2);
}

// The fires of back 21 burn out after a while.
void burnOut(const Prop& view, bool switchedOn)
{
    // With the switch off, particles are added only at this point. With it on, the fire that
    // pressDeviceButton has emitted is found by its file name and cut to a duration of 1.0; if no
    // such system is there, nothing happens.
    if (!switchedOn) {
        addBackParticles(view, eyesBack, 3);
        return;
    }
    if (auto* fire = dynamic_cast<ParticleSystem*>(static_cast<Node*>(view.child("fire.plist"))))
        fire->settings().duration = 1.0;
}

// In the pop-up: the button shows back 21 in place of the close-up. Once its switch is on, an arrow shows, and a fire
// that burns out.
void pressDeviceButton(Cue& cue)
{
    Prop pressed = cue.hidden("device_1_anim.png");
    const bool switchedOn = temporaryFlag(eyesSwitchKey) != 0;
    // Hung on the main sprite and not on the pop-up, so the view stays when the pop-up fades away.
    Prop view = cue.prop(SupplementsManager::getMainSprite()).hidden("back_%d.png", eyesBack).z(1);
    view.dressWithoutGadgets(eyesBack);
    if (view) {
        SupplementsManager::getInstance()->addSwitchSupplements(
            view, eyesBack, false, DataManager::getInstance()->getBackData(eyesBack), ShowType::HintPreview);
    }
    if (switchedOn)
        view.shown("sup_%d_arrow.png", eyesBack);

    // Built apart so that it can run beside the fading pop-up, with the fire emitted only after
    // the 0.5 fade. In the same group the item frame waits 0.2 and fades for 0.5, so it is gone at
    // 0.7.
    Steps shown = fadeIn(view, 0.5);
    if (switchedOn)
        shown.emitEntry(view, eyesBack, 0);

    cue.sound("keyboard.mp3")
        .put(pressed, 0.7, 0.5)
        .fadeOut(pressed, 0.5)
        .together({wait(0.2).fadeOut(cue.itemFrame(), 0.5), fadeOut(cue.prop(cue.popUp()), 0.5), shown})
        .wait(0.5)
        .sound("shuuu.mp3")
        .call([view, switchedOn] { burnOut(view, switchedOn); })
        .wait(3.0);
    // From a back whose number begins with 21, such as 210 or 212, the player is left at back 21.
    // From another, such as 222, the view fades out again. The number is compared as text, so 2100
    // would count too.
    if (std::to_string(cue.back()).starts_with("21"))
        moveSilentlyTo(eyesBack);
    else
        cue.fadeOut(view, 0.7);
    cue.sound(mysterySound);
}

const KeyTable backKeys{
    exact("dragons", burnFires),
    exact("volcano", puffSmoke),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("redeye", putOutFire),
    use("blueeye", lookWithBlueEye),
    use("tongs", liftHotStone),
    use("stone", dropStone),
    use("match", strikeMatch),
    use("t", fitT),
    use("seed", sowSeed),
    use("hammer", breakGlass),
    use("coin_1", insertCoin),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("openFence", openFence),
    exact("openBird", openBird),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
    exact("driver", turnDeviceScrew),
    exact("button", pressDeviceButton),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("cards", cycleStates(4)),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct FireroomActionManager final : RoomScript {
    FireroomActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Stands below the tables because constants of one file are initialised in order, and the
// manager's constructor reads them.
const StageRegistration<FireroomActionManager> registration{"fireroom"};

} // namespace
} // namespace obrin::rooms
