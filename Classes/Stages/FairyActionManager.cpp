// The fairy's garden: a stick that works four kinds of magic, sleeping birds, and dandelions that blow a code.

#include "Classes/Stages/Shared/BoxIceAndMold.h"
#include "Classes/Stages/Shared/FairyGarden.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Anything other than "rain", "bloom" or "wind" gets the yellow at the end. "light" relies on
// this, and a misspelt kind would turn yellow without any error.
Color4F getMagicColor(std::string_view kind)
{
    if (kind == "rain")
        return {0.5, 0.5, 1.0, 1.0};
    if (kind == "bloom")
        return {1.0, 0.7, 0.7, 1.0};
    if (kind == "wind")
        return {0.5, 1.0, 0.5, 1.0};
    return {1.0, 1.0, 0.3, 1.0};
}

// Little pictures of the magic drift up, without end.
Particles magicAura(std::string_view kind)
{
    // The kind also names the texture, so "rain" loads rain_image.png, and a new kind needs a
    // picture of that form. The end colour is the start colour with alpha 0, so the pictures fade
    // without changing hue.
    return {
        .file = "particle_snow.plist",
        .texture = formatText("%s_image.png", kind),
        .blend = ParticleBlend::Normal,
        .count = 10,
        .duration = -1,
        .position = {0.5_w, 0.5_h},
        .positionVariance = {0.4_w, 0.4_h},
        .angle = {0, 360},
        .speed = {0.01_h},
        .gravity = {0, 0.02_h},
        .startSize = {0.1_w},
        .endSize = {0.2_w},
        .startColor = getMagicColor(kind),
        .endColor = getMagicColor(kind).withAlpha(0),
    };
}

Particles magicBurst(std::string_view kind)
{
    // The burst keeps the aura's texture, colour, sizes and drift. Only the duration, now one
    // second instead of endless, and the count, 60 instead of 10, differ, so a change to the aura
    // changes the bursts too.
    Particles burst = magicAura(kind);
    burst.duration = 1.0;
    burst.count = 60;
    return burst;
}

ParticleSystem* addMagicParticle(Node* node, std::string_view kind)
{
    return addParticles(node, magicAura(kind));
}

// The stick glows with each magic that it holds and has not yet worked.
void glowWithMagic(Cue& cue)
{
    // Each row pairs a kind with two flag numbers, one for having the magic and one for having
    // used it.
    struct Magic {
        const char* kind;
        double gained;
        double worked;
    };
    for (const Magic& magic : {Magic{"rain", 11, 12}, {"bloom", 16, 17}, {"wind", 32, 33}, {"light", 35, 36}}) {
        // Rain, for example, glows while flag 11 is set and flag 12 is not. The loop does not stop
        // at the first match, so several auras can glow at once.
        if (flag(magic.gained) && !flag(magic.worked))
            addMagicParticle(cue, magic.kind);
    }
}

// The stick swings up by 30 degrees, back by 30 and then up by 0.3 * 30 = 9, so it comes to rest 9
// degrees from where it began. It turns about the pivot that the caller sets beforehand, and each
// picture of the stick has its own.
Steps shakeStickAction(const Prop& stick)
{
    constexpr double angle = 30;
    return put(stick, 0.7, 0.7)
        .rotateBy(stick, 0.5, angle)
        .wait(0.7)
        .sound("swing_0.mp3")
        .rotateBy(stick, 0.2, -angle)
        .rotateBy(stick, 0.2, 0.3 * angle);
}

// The conjuring functions all end with this, so the sound of success comes after the stick has
// gone.
Steps putStickAway(const Prop& stick)
{
    return fadeOut(stick, 0.5).wait(0.7).sound(mysterySound);
}

void conjureRain(Cue& cue)
{
    // The drops start at 0.64 of the height and head down, while the gravity pulls slightly
    // upward. In a life of 0.6 seconds they fall about 0.5 * 0.6 - 0.5 * 0.1 * 0.36 = 0.28 of the
    // height, and end near 0.36.
    const Particles shower{
        .file = "particle_shower.plist",
        .texture = "particle_rain.png",
        .count = 100,
        .duration = 2.0,
        .position = {0.5_w, 0.64_h},
        .positionVariance = {0.25_w, 0},
        .angle = {270, 2},
        .speed = {0.5_h},
        .gravity = {0, 0.1_h},
        .life = {0.6},
        .startSize = {0.1_w, 0},
        .endSize = {0.1_w, 0},
        .startColor = getMagicColor("rain"),
        .endColor = getMagicColor("rain").withAlpha(0),
    };
    // The cloud and the stick are raised to z 1 because the watered back is put up after them and
    // must not cover them.
    Prop cloud = cue.hidden("sup_%d_cloud.png").z(1);
    Prop stick = cue.hidden("sup_%d_stick.png").z(1).pivotAt({0.93, 0.28});
    Prop watered = cue.hidden("back_%d_1.png");

    cue.then(shakeStickAction(stick))
        .emit(cue, magicBurst("rain"))
        .sound("clouds.mp3", {.volume = 0.7})
        .put(cloud, 0.7, 0.5)
        .sound("rain.mp3", {.volume = 0.2})
        .emit(cue, shower)
        .wait(1.5)
        .fadeSound("rain.mp3", 1.0)
        .put(watered, 0.7, 0)
        .fadeOut(cloud, 1.0)
        .then(putStickAway(stick));
}

void conjureBloom(Cue& cue)
{
    Prop flowers = cue.hidden("sup_%d_flowers_1.png");
    Prop stick = cue.hidden("sup_%d_stick.png").pivotAt({0.8, 0.5});

    cue.then(shakeStickAction(stick))
        .wait(0.5)
        .sound("magic_bloom.mp3")
        .emit(cue, magicBurst("bloom"))
        .wait(0.5)
        .put(flowers, 1.0, 0.5)
        .then(putStickAway(stick));
}

void conjureWind(Cue& cue)
{
    // The burst is turned into a gust: it starts right of the middle and blows left, within 3
    // degrees of level, at half a width per second. This magic puts up no changed picture, so the
    // particles and the wait of 2.5 seconds are the whole effect.
    Particles gust = magicBurst("wind");
    gust.angle = {180, 3};
    gust.position = {0.6_w, 0.5_h};
    gust.speed = {0.5_w};
    Prop stick = cue.hidden("sup_%d_stick.png").pivotAt({0.85, 0.2});

    cue.then(shakeStickAction(stick))
        .wait(0.5)
        .sound("magic_wind.mp3")
        .emit(cue, gust)
        .wait(2.5)
        .then(putStickAway(stick));
}

void conjureLight(Cue& cue)
{
    Prop lit = cue.hidden("back_%d_1.png");
    // The stick's picture has the fixed number 120, while the lit back takes its number from the
    // cue.
    Prop stick = cue.hidden("sup_120_stick.png").pivotAt({0.93, 0.28});

    cue.then(shakeStickAction(stick))
        .wait(0.5)
        .sound("shine_2.mp3")
        .emit(cue, magicBurst("light"))
        .put(lit, 1.0, 0.5)
        .then(putStickAway(stick));
}

// Powder runs out of the bottle, and the stick glitters.
Steps sparkle(const Prop& picture, std::string_view kind)
{
    // The powder leaves the bottle downward and a little to the left. Second values such as 0.3 *
    // 0.15_w are spreads written as a share of the main value, so the two should be changed
    // together. The kind tints only the powder, and the glitter looks the same for every magic.
    const Particles powder{
        .file = "particle_snow.plist",
        .texture = "particle_light.png",
        .blend = ParticleBlend::Normal,
        .count = 150,
        .duration = 0.5,
        .position = {0.45_w, 0.66_h},
        .positionVariance = {0.01_w, 0},
        .angle = {255, 20},
        .speed = {0.15_w, 0.3 * 0.15_w},
        .gravity = {0, -0.05_h},
        .life = {2.0, 0.5},
        .startSize = {0.005_w, 0.2 * 0.005_w},
        .endSize = {0.005_w},
        .startColor = getMagicColor(kind),
        .endColor = getMagicColor(kind).withAlpha(0),
    };
    // The glitter sinks ever more slowly: it starts at 0.03 of the height per second, and the
    // upward pull of 0.0099 leaves about a third of that after its 2 seconds.
    const Particles glitter{
        .file = "kirakira.plist",
        .count = 200,
        .duration = 0.5,
        .position = {0.4_w, 0.48_h},
        .positionVariance = {0.2_w, 0.2_h},
        .angle = {270, 10},
        .speed = {0.03_h, 0.3 * 0.03_h},
        .gravity = {0, 0.33 * 0.03_h},
        .life = {2.0, 0.1},
        .startSize = {0.05_w, 0.1 * 0.05_w},
        .endSize = {0.1_w, 0.2 * 0.1_w},
        .startColor = {0.7, 0.7, 0, 1},
        .endColor = {1, 1, 1, 0},
    };
    return sound("shine_2.mp3").emit(picture, powder).emit(picture, glitter);
}

// Tries the node itself, then its first child, then that one's first child, and so on. Siblings
// are not searched, and the result is an empty Prop when the chain ends without a match.
Prop firstOnWayDown(Prop node, const Name& name)
{
    while (node && !node.isNamed(name))
        node = node.firstChild();
    return node;
}

// The bottle is taken and shaken over the stick, which gains the magic that the key names.
void chargeStick(Cue& cue)
{
    // The rest of the key after "bottle" does double duty: it completes the picture name
    // stick_%s.png and chooses the powder's colour. It therefore has to be spelled just as
    // getMagicColor expects.
    const std::string kind = cue.suffix();
    cue.sound("pop_short_1.mp3");
    // If no bottle picture is found on the way down, only this fade is left out and the stick is
    // still charged.
    if (Prop taken = firstOnWayDown(cue, "sup_%d_bottle.png"))
        cue.fadeOut(taken, 0.5);

    Prop layer = cue.itemLayer("anime_stick.png");
    // This relies on the stick being the layer's first child. The bottle is looked up under the
    // stick, and the powder is placed by the stick's size.
    Prop stick = layer.firstChild();
    Prop bottle = stick.hidden("stick_%s.png", kind).pivotAt({0.7, 0.7});

    // Each shake tilts the bottle by 20 degrees and back, so it ends upright. The last wait covers
    // the longest-lived powder: 0.5 seconds of pouring plus a life of up to 2.0 + 0.5 makes 3.0.
    cue.wait(0.5)
        .showItem(layer)
        .wait(0.7)
        .put(bottle, 0.7, 0.5)
        .repeat(2, rotateBy(bottle, 0.2, 20).sound("sand.mp3").rotateBy(bottle, 0.2, -20))
        .then(sparkle(stick, kind))
        .wait(3.0);
}

void plantSignboard(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", {0.5, 0.5}), 0.7, 1.0, "goto.mp3");
}

void digUp(Cue& cue)
{
    Prop dug = cue.hidden("back_%d_1.png");
    Prop shovel = cue.anchored("sup_%d_shovel.png", {0.66, 0.75});
    // The dug back is handed over as part of the work and has no put step of its own here.
    const DigWork work{
        .spot = {0.55, 0.55}, .shown = {dug}, .zOrder = 1, .dirt = {0.8, 0.4, 0.4, 0.8}, .fade = 0.7, .times = 2};

    cue.then(stock::scopAction(cue.back(), shovel, cue, work)).sound(mysterySound);
}

// Four blasts, and the birds start up and fly off.
void wakeBirds(Cue& cue)
{
    // The snoring sound and the cue's running actions stop at once, before any of the steps below
    // play. Otherwise the old actions could go on while the z pictures are fading.
    stopSoundNow("snoring.mp3");
    cue.stopActions();
    // The pictures are found by name, "z0" up to snoreCount - 1, so this must match the names that
    // the snoring gives them.
    for (int i = 0; i < snoreCount; ++i)
        cue.child("z%d", i).run(act::fadeOut(0.5));

    Prop bird = cue.anchored("anime_%d_bird_0.png", {0.5, 0.5});
    Prop trumpet = cue.anchored("sup_%d_trumpet.png", {0.5, 0.5});
    Prop emptyNest = cue.anchored("back_%d_1.png", {0.5, 0.5});
    const Action blast = stock::swingAction(cue.at(-0.01, 0.01), 0.1, trumpet, 1.2, Swing::OneSided);

    cue.put(trumpet, 0.7, 0.7)
        .sound("trumpet.mp3")
        .repeat(4, step(blast).wait(0.5))
        .wait(0.7)
        .put(bird, 0.3, 1.0, "pop.mp3")
        .sound("basabasa.mp3")
        .put(emptyNest, 0.7, 0.7)
        .sound(mysterySound);
}

void liftLid(Cue& cue)
{
    // The lid is raised to z 1 so that it covers the knob, which is put in place at once and comes
    // into sight only as the lid fades.
    Prop lid = cue.child("sup_%d_lid.png").z(1);
    cue.shown("sup_%d_knob.png");
    cue.wait(0.3).sound("box_1.mp3").fadeOut(lid, 0.5).wait(0.3).sound(mysterySound);
}

const KeyTable backKeys{
    exact("bird", snoreInNest),
    exact("dandelion", blowDandelions),
};

// The "bottle" entry is a prefix because chargeStick reads the magic from the rest of the key,
// while "rain", "bloom", "wind" and "light" have a function each.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("signboard", plantSignboard),
    use("shovel", digUp),
    use("rain", conjureRain),
    use("bloom", conjureBloom),
    use("wind", conjureWind),
    use("light", conjureLight),
    use("knob", putPicture("back_%d_1.png", 0.7, 1.2, "kacha_3.mp3")),
    use("step", putPicture("back_%d_1.png", 0.7, 0.7, "goto.mp3")),
    use("trumpet", wakeBirds),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("openBox", liftLid),
    prefix("bottle", chargeStick),
    exact("board", joinSignboard),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("stick", glowWithMagic),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("cards", cycleStates(4)),
    exact("board", flashMarksInTurn({.count = 4, .before = 1.0})),
};

// Every answer key gets the same demonstration, so new answers need no entry here.
const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct FairyActionManager final : RoomScript {
    FairyActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        // The item table comes ready-made from a shared function, while the other tables are the
        // ones defined above.
        tables.item = boxIceAndMoldItemKeys();
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<FairyActionManager> registration{"fairy"};

} // namespace
} // namespace obrin::rooms
