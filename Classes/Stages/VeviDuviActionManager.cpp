// The snow dome: a fireplace, a snowman, a pig in the ice, a pond with fish, and a hungry penguin.

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingMan.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

// Runs the snow dome for two titles, snowdome_1 and snowdome_2, which share handlers and tell
// themselves apart by title name or column. Back handlers rebuild a view from the saved flags and
// the fire switch, while touch handlers queue the scene that answers a tap. Smoke and fish loop on
// the view under one tag, and the scenes that end them must stop that loop before fading its
// pictures. A fire is found again by its name, "fire", when it has to burn out.
constexpr double pondOpenFlag = 5;
/// In the first title the fire has been put out; in the second the fish has been caught.
constexpr double goneQuietFlag = 8;
constexpr double firstSnowBallFlag = 10;
constexpr double secondSnowBallFlag = 11;
constexpr double fireLitFlag = 13;

constexpr int iceBack = 2;
constexpr int fireplaceBack = 5;
/// The smoke and the fish run under this tag, so that a tap can stop them.
constexpr int ambienceTag = 1;
// Both fish scenes read this order, so a change here alters them together. 0 picks the fish
// picture numbered 0 and 1 the one numbered 1.
constexpr int fishCode[] = {0, 1, 1, 1, 0, 0, 1};

bool isPlaying(std::string_view title)
{
    return EscapeDataManager::getInstance()->getPlayTitleName() == title;
}

// The steps are made to loop here, so callers pass a single round, including the pause that
// separates it from the next.
void runAmbience(Node* view, Steps steps)
{
    if (view)
        view->run(steps.loop(), ambienceTag);
}

// Stops only the tagged loop; the pictures it was moving stay as they were at that moment, and the
// caller has to fade them.
void stopAmbience(Node* view)
{
    if (view)
        view->stopAction(ambienceTag);
}

// In this room a step whose picture is missing takes no time either.
Steps ifPresent(Node* picture, const Steps& steps)
{
    // The steps are built by the caller before this test is made, so building them must cope with
    // an empty picture; only playing them is skipped.
    return picture ? steps : Steps();
}

// The fire

Particles flames(LengthPair position, Length spread, Length size, ParticlePlacing placing)
{
    // Particles grow to one and a half times their starting size: 0.04 of the width becomes 0.06.
    // The spread is horizontal only, which keeps the base of the fire level. The name is what
    // limitFire looks for, so the two must agree.
    return {
        .base = ParticleBase::PlainFile,
        .file = "fire.plist",
        .placing = placing,
        .count = 50,
        .position = position,
        .positionVariance = {spread, 0},
        .speed = {0.02_h, 0.015_h},
        .startSize = size,
        .endSize = 1.5 * size,
        .name = "fire",
    };
}

void addFireOnFirePlace(Node* view)
{
    addParticles(view, flames({0.5_w, 0.36_h}, 0.03_w, 0.04_w, ParticlePlacing::Relative));
}

void limitFire(Node* view, double seconds)
{
    // The fire is not removed but given a length of time to run. Without a view, or without a
    // child of that name, nothing happens.
    if (auto* fire = view ? view->childNamed<ParticleSystem>("fire") : nullptr)
        fire->settings().duration = seconds;
}

// The live room, the hints and the photo each keep their own switch flag, so one does not show the
// state of another. The two hint views share a flag, and other kinds of view count as switched
// off. A caller that passes no view reads the live switch.
bool isFireSwitchOn(ShowType view = ShowType::Live)
{
    switch (view) {
    case ShowType::Live:
        return temporaryFlag("switch_sup_5_0") == 1;
    case ShowType::HintPreview:
    case ShowType::HintDialog:
        return temporaryFlag("switch_sup_5_0hint") == 1;
    case ShowType::Photo:
        return temporaryFlag("switch_sup_5_0photo") == 1;
    default:
        return false;
    }
}

void burnUntilPutOut(Cue& cue)
{
    // The view's own switch is read here, so a hint or photo shows the fire according to its own
    // flag.
    if (!flag(goneQuietFlag) && isFireSwitchOn(cue.view()))
        addFireOnFirePlace(cue);
}

void burnOnceLit(Cue& cue)
{
    if (flag(fireLitFlag) && isFireSwitchOn())
        addFireOnFirePlace(cue);
}

void switchFireOn(Cue& cue)
{
    // Flag 8 means a fire put out in the first title but a caught fish in the second, so the title
    // has to be checked along with the flag. The second title relies on flag 13 instead.
    if ((isPlaying("snowdome_1") && !flag(goneQuietFlag)) || (isPlaying("snowdome_2") && flag(fireLitFlag)))
        addFireOnFirePlace(cue);
}

// The puff drifts up and fades, and only then goes back to the chimney and takes this width. Without its picture
// the puff keeps its time and its sound.
Steps puffOnce(const Cue& cue, Node* puff, Vec2 chimney, double width)
{
    Vec2 start;
    double scale = 1;
    if (puff) {
        // The scale brings the picture to the wanted width: a picture 200 wide that should be 50
        // gets 0.25. A picture of no width keeps scale 1, which avoids a division by zero.
        puff->setScale(puff->width() > 0 ? width / puff->width() : 1);
        puff->setRotation(-35);
        // The bounding box is measured after scaling and turning, so those two calls must come
        // first for the lift of half its height to be right.
        puff->setPosition(chimney + Vec2{0, puff->boundingBox().size.height / 2});
        start = puff->position();
        scale = puff->scale();
    }

    const double drift = 0.1 * cue.width();
    const act::Bezier path{{-2 * drift, drift}, {0.2 * drift, drift}, {0.3 * drift, 2 * drift}};
    // The two fades of one second each fill the same two seconds as the drift, the turn and the
    // growth. The puff is therefore invisible when the zero-length steps put it back. The pop is
    // heard only in the live room with the fireplace seen close.
    return together({
                        on(puff, act::bezierBy(2.0, path)),
                        rotateBy(puff, 2.0, randomInt(0, 15), Ease::inOut(1.5)),
                        scaleBy(puff, 2.0, 1.25),
                        sound(cue.back() == fireplaceBack && cue.isLive() ? "pop_short.mp3" : ""),
                        fadeTo(puff, 1.0, 50).fadeOut(puff, 1.0),
                    })
        .moveTo(puff, 0, start)
        .rotateTo(puff, 0, 0)
        .scaleTo(puff, 0, scale);
}

// The sizes of the puffs are a code.
void puffSmoke(Cue& cue)
{
    if (flag(goneQuietFlag))
        return;
    burnUntilPutOut(cue);
    const bool isClose = cue.back() == fireplaceBack;
    if (isClose && isFireSwitchOn())
        addFireOnFirePlace(cue);

    Node* puff = cue.child("smoke");
    // The name lets a later call reuse the same puff, and lets putOutFire find it.
    if (!puff)
        puff = cue.shown("smoke.png").named("smoke");
    if (puff) {
        // The puff starts invisible because each flight fades it in by itself.
        puff->setOpacity(0);
        puff->setColor({50, 50, 50});
    }

    const Vec2 chimney = isClose ? cue.at(0.35, 0.7) : cue.at(0.575, 0.65);
    // Sizes 0, 1 and 2 become 0.075, 0.125 and 0.175 of the width when close, and 0.05, 0.1 and
    // 0.15 from farther away.
    const double smallest = isClose ? 0.075 : 0.05;
    Steps puffs;
    // Each call places the puff at once, so after this loop it stands at the last size, 1. A
    // listed width is applied only when its own flight ends, so the flights are seen as 1, 2, 1,
    // 0, 1, 2. The last flight sets size 1 again, which makes every round alike.
    for (int size : {2, 1, 0, 1, 2, 1})
        puffs.then(puffOnce(cue, puff, chimney, cue.width() * (smallest + 0.05 * size)));
    runAmbience(cue, puffs.wait(1.0));
}

Steps leaveIceView(const Prop& view)
{
    // Limiting the fire is wrapped in a call so that it happens when the sequence gets here, not
    // while the steps are being built.
    return call([view] { limitFire(view, 1.0); }).fadeOut(view, 0.5).wait(0.5);
}

void meltIce(Cue& cue)
{
    playNow("pa.mp3");
    cue.then(stock::matchAction(cue, cue.back(), backParticleData(cue.back(), 0))).wait(0.5);

    Prop view = cue.overlay(iceBack).z(1);
    Prop ice = view.child("sup_2_ice_0.png");
    Prop melted = view.hidden("sup_2_ice_1.png");
    // The particles are named "fire" as they are added, since leaveIceView ends them by that name.
    // If the ice picture is missing, the swap and its sound are skipped, but the view still fades
    // in and leaves.
    cue.fadeIn(view, 0.5)
        .call([view] { Prop(addBackParticles(view, iceBack, 0), iceBack).named("fire"); })
        .wait(0.5)
        .then(ifPresent(ice, change(1.0, 0.7, ice, melted, "ice.mp3")))
        .wait(0.5)
        .then(leaveIceView(view));
}

// The fireplace is lit, and its warmth frees the pig from the ice.
void thawPig(Cue& cue)
{
    playNow("pa.mp3");
    Prop match = cue.hidden("sup_5_match.png");
    Prop view = cue.overlay(iceBack).z(1);
    view.shown("sup_2_0_1.png");
    Prop ice = view.child("sup_2_ice.png");
    Prop pig = view.hidden("sup_2_pig.png");

    // The room's fire is lit from inside a call, once the match has swung, and without asking the
    // switch. The second fire belongs to the overlay and gets its name from flames, so
    // leaveIceView can end it. The call holds the node, not the cue, because it runs later than
    // this handler.
    cue.fadeIn(match, 0.5)
        .repeat(2, stock::swingAction(cue.at(0, 0.01), 0.1, match, 1.5, Swing::OneSided))
        .wait(0.3)
        .call([room = cue.node()] { addFireOnFirePlace(room); })
        .fadeOut(match, 0.5)
        .wait(0.5)
        .emit(view, flames({0.645_w, 0.427_h}, 0.02_w, 0.03_w, ParticlePlacing::AsLoaded), cue)
        .fadeIn(view, 0.5)
        .wait(0.5)
        .then(ifPresent(ice, change(1.0, 0.7, ice, pig, "ice.mp3")))
        .wait(0.5)
        .sound("pig.mp3")
        .fadeOut(pig, 0.5)
        .wait(0.5)
        .then(leaveIceView(view));
}

// Water and snow

struct Spray {
    LengthPair position;
    double duration = 0.2;
    // The default of 0 gives no drops, so each spray has to state its own count.
    int count = 0;
    Varied<double> angle{90, 10};
    Varied<Length> startSize{0.02_w, 0.005_w};
    Varied<Length> endSize{0.03_w, 0.01_w};
    Color4F color{0.5, 0.5, 1, 1};
};

// Thrown straight up at half a height per second against a gravity of one height per second
// squared, a drop rises 0.125 of the height in half a second and is back where it started after
// one second, the middle of its life. The end colour differs only in its zero alpha, so drops fade
// out in their own colour.
Particles particlesOf(const Spray& spray)
{
    return {
        .base = ParticleBase::PlainFile,
        .file = "particle_shower.plist",
        .texture = "particle_fire.png",
        .blend = ParticleBlend::Additive,
        .count = spray.count,
        .duration = spray.duration,
        .position = spray.position,
        .angle = spray.angle,
        .speed = {0.5_h, 0.05_h},
        .gravity = {0, -1.0_h},
        .life = {1.0, 0.25},
        .startSize = spray.startSize,
        .endSize = spray.endSize,
        .startColor = spray.color,
        .endColor = {spray.color.r, spray.color.g, spray.color.b, 0},
    };
}

constexpr Spray pouredWater{
    .position = {0.5_w, 0.3_h},
    .duration = 0.75,
    .count = 200,
    .startSize = {0.04_w, 0.02_w},
    .endSize = {0.08_w, 0.02_w},
};

constexpr Spray thrownSnow{
    .position = {0.65_w, 0.5_h},
    .count = 30,
    .angle = {70, 15},
    .startSize = {0.03_w, 0.02_w},
    .endSize = {0.02_w, 0.01_w},
    .color = {1, 1, 1, 1},
};

constexpr Spray splash{.position = {0.5_w, 0.465_h}, .count = 60};

void putOutFire(const Prop& view)
{
    // The loop must stop first, or its next fade would bring the smoke back while it is being
    // faded out here.
    stopAmbience(view);
    limitFire(view, 0.5);
    view.child("smoke").run(act::fadeOut(0.3));
}

void pourWaterOnFire(Cue& cue)
{
    playNow("pa.mp3");
    Prop full = cue.hidden("sup_5_bucket_0.png");
    Prop tipped = cue.hidden("sup_5_bucket_1.png").z(1);
    // The fire and smoke begin to die half a second after the water starts, while the 0.75 seconds
    // of pouring are still going on.
    const Steps douse =
        emit(cue, particlesOf(pouredWater)).wait(0.5).call([view = cue.node()] { putOutFire(view); }).wait(1.0);

    cue.then(tipBucket(cue, full, tipped, 0.5, douse)).wait(0.5);
}

void digInSnow(Cue& cue)
{
    playNow("pa.mp3");
    Prop scoop = cue.anchored("sup_16_scop.png", {0.716, 0.65});
    Prop cover = cue.hidden("sup_16_cover.png");
    Prop dugOut = cue.hidden("back_17.png");
    const Vec2 reach{0.05 * cue.width(), 0.05 * cue.width()};
    const Steps dig = together({rotateBy(scoop, 0.5, -30, Ease::inOut(1.5)), moveBy(scoop, 0.5, reach)});
    // The toss undoes the dig exactly, turning 30 degrees back and moving by the opposite reach in
    // half the time. After one dig and two rounds of toss and dig, the scoop rests in its dug-in
    // position.
    Steps toss = together({rotateBy(scoop, 0.25, 30, Ease::in(2.0)), moveBy(scoop, 0.25, -reach)});

    // The scoop is raised to z 1 just before the dug-out picture fades in, so that it stays in
    // front of it until it fades away.
    cue.fadeIn(scoop, 0.5)
        .wait(0.3)
        .then(dig)
        .fadeIn(cover, 0.5)
        .repeat(2, toss.sound("dig.mp3").emit(cue, particlesOf(thrownSnow)).wait(0.5).then(dig))
        .call([scoop] { scoop.z(1); })
        .fadeIn(dugOut, 0.5)
        .wait(0.5)
        .fadeOut(scoop, 0.5);
}

void showFinishedSnowman(Cue& cue)
{
    // With only one ball placed, the unfinished snowman is left as it is. With both, the pictures
    // are swapped at once, without a fade, because the view is only being set up.
    if (!allFlags({firstSnowBallFlag, secondSnowBallFlag}))
        return;
    cue.child("sup_%d_snowman_0.png").removeNow();
    cue.shown("sup_%d_snowman_1.png");
}

void placeSnowBall(Cue& cue)
{
    playNow("pa.mp3");
    const int ball = cue.digit();
    cue.put(cue.hidden("sup_5_snow_%d.png", ball), 1.0, 0.5, "ice.mp3");
    // Only the other ball's flag is asked for: ball 0 looks at flag 11 and ball 1 at flag 10. The
    // first ball placed therefore ends with its own picture, and the second goes on to finish the
    // snowman.
    if ((ball == 0 && flag(secondSnowBallFlag)) || (ball == 1 && flag(firstSnowBallFlag))) {
        Prop unfinished = cue.child("sup_5_snowman_0.png");
        Prop finished = cue.hidden("sup_5_snowman_1.png");
        cue.wait(0.5).then(ifPresent(unfinished, change(1.0, 0.5, unfinished, finished, "pop.mp3")));
    }
    cue.wait(0.5);
}

// The pond

// The picture sits inside the grid that makes it sway, and both bear its name.
Prop pondWater(const Prop& view)
{
    return view.child("sup_11_water.png").child("sup_11_water.png");
}

// The fish swims to the left and to the right in the order of the code.
void swimFishAnim(const Prop& view, ShowType type)
{
    // Without the water there is no fish to swim, but the bubbles are still heard.
    Prop water = pondWater(view);
    Prop resting = water ? water.reusedPicture("sup_11_fish.png", Start::Shown) : Prop();

    // One second here and one after the last swim make a pause of two seconds between rounds,
    // which shows where the code begins again.
    Steps swim = wait(1.0);
    for (int side : fishCode) {
        Prop away = water ? water.reused("sup_11_fish_%d.png", side) : Prop();
        swim.sound("bubble.mp3", {.view = type})
            .then(ifPresent(water, change(1.0, 0.5, resting, away)))
            .wait(0.7)
            .then(ifPresent(water, change(1.0, 0.5, away, resting)))
            .wait(0.7);
    }
    runAmbience(view, swim.wait(1.0));
}

void swayPond(Cue& cue)
{
    stock::createWave3DSprite(cue, "sup_11_water.png", 15.0, {0.075, 0.075}, 5, 0.025, endless);
    cue.shown("sup_11_cover.png");
    // The fish swims only in the second title, after the pond has been opened and before the fish
    // is caught.
    if (EscapeDataManager::getInstance()->getPlayTitleColumn() == 2 && !flag(goneQuietFlag) && flag(pondOpenFlag))
        swimFishAnim(cue, cue.view());
}

// Two fish poke their heads out in the order of the code.
void surfaceFish(Cue& cue)
{
    if (flag(goneQuietFlag))
        return;
    Prop left = cue.anchored("sup_11_fish_0.png", {0.371, 0.415});
    Prop right = cue.anchored("sup_11_fish_1.png", {0.54, 0.415});
    // The full scale has to be read before the fish are shrunk. It is taken from the left fish and
    // used for both, so the two pictures are expected to share one scale.
    const double fullScale = left.scale();
    left.setScale(0.03);
    right.setScale(0.03);
    // The splash is heard in the live room and in the hint dialog; the hint preview and the photo
    // stay silent.
    const bool isHeard = cue.isLive() || cue.view() == ShowType::HintDialog;

    Steps dance = wait(0.5);
    // Each fish grows out of the water, sways and sinks again before the next one moves. The drops
    // take their x from the fish's anchor, 0.371 or 0.54 of the width, so they rise where that
    // fish surfaces.
    for (int side : fishCode) {
        const Prop& fish = side == 0 ? left : right;
        dance.together({scaleTo(fish, 0.3, fullScale), fadeIn(fish, 0.3), stock::swingAction(10, 0.15, fish, 1.0)})
            .sound(isHeard ? "pochan.mp3" : "")
            .emit(cue, particlesOf({.position = {fish.anchor().x * 1.0_w, 0.465_h}, .count = 30}))
            .then(stock::swingAction(cue.at(0, 0.01), 0.3, fish, 1.3, Swing::OneSided, 2))
            .together({scaleTo(fish, 0.4, 0.1), fadeOut(fish, 0.4), stock::swingAction(10, 0.2, fish, 1.0)})
            .wait(0.5);
    }
    runAmbience(cue, dance.wait(1.5));
}

void fillBucket(Cue& cue)
{
    playNow("pa.mp3");
    Prop empty = cue.hidden("sup_11_bucket_0.png");
    Prop dipped = cue.hidden("sup_11_bucket_1.png");
    Prop full = cue.hidden("sup_11_bucket_2.png");

    cue.fadeIn(empty, 1.0)
        .moveBy(empty, 0.5, cue.at(0, -0.05))
        .sound("bubble.mp3")
        .change(0.7, 0.3, empty, dipped)
        .wait(0.5)
        .change(1.0, 0.5, dipped, full, "pop.mp3")
        .wait(0.5);
}

// Four bolts are undone, and under the board swims a fish.
void unboltPond(Cue& cue)
{
    playNow("pa.mp3");
    // The resting fish is put into the water before the board goes, so it is already there when
    // the board fades.
    pondWater(cue).shown("sup_11_fish.png");
    const Vec2 twist{0.005 * cue.width(), 0.005 * cue.width()};

    // The bolts come out one after another, from 0 to 3. If a bolt's picture is missing, the
    // wrench still turns and only the fading of the bolt is left out.
    for (int i = 0; i < 4; ++i) {
        Prop bolt = cue.child("sup_11_%d.png", i);
        Prop wrench = cue.hidden("sup_11_wrench_%d.png", i).z(1);
        cue.fadeIn(wrench, 0.5)
            .sound("kacha_2.mp3")
            .together({
                stock::swingAction(twist, 0.2, wrench, 1.5, Swing::OneSided),
                ifPresent(bolt, fadeOut(bolt, 0.5)),
            })
            .fadeOut(wrench, 0.5);
    }
    Prop board = cue.child("sup_11_board.png");
    cue.wait(0.5).sound("pop.mp3").then(ifPresent(board, fadeOut(board, 0.5))).wait(0.5);
    // Swimming starts from a call, once the board has gone. When the view is built again, swayPond
    // starts it instead, if flag 5 is set.
    cue.call([view = cue.node()] { swimFishAnim(view, ShowType::Live); });
}

void catchFish(Cue& cue)
{
    playNow("pa.mp3");
    // The loop has to end first, or it would go on swapping the fish pictures during the catch.
    stopAmbience(cue);
    Prop water = pondWater(cue);
    // The loop may have been stopped at any point, with either side picture showing. Both are
    // faded out and the resting fish is brought in, so the catch starts from the same picture each
    // time. These fades run at once, alongside the queued steps.
    water.child("sup_11_fish_0.png").run(act::fadeOut(0.7));
    water.child("sup_11_fish_1.png").run(act::fadeOut(0.7));
    Prop fish = water.child("sup_11_fish.png").run(act::fadeIn(1.0));
    Prop cast = cue.hidden("sup_11_fishing_0.png");
    Prop pulled = cue.hidden("sup_11_fishing_1.png");

    cue.fadeIn(cast, 0.5)
        .sound("pochan.mp3")
        .then(stock::swingAction(cue.at(0, -0.005), 1.0, cast, 1.2, Swing::OneSided, 2))
        .together({
            change(0.2, 0.1, cast, pulled),
            fadeOut(fish, 0.1),
            sound("bashaa.mp3").vibrate().emit(cue, particlesOf(splash)),
        })
        .wait(0.5)
        .fadeOut(pulled, 0.5)
        .wait(0.5);
}

void feedPenguin(Cue& cue)
{
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_14_fish.png"), 1.0, 0, "pop.mp3").wait(0.5);

    const bool isSecondTitle = isPlaying("snowdome_2");
    // The penguin is fed on back 8 in the second title and on back 7 otherwise, and the number
    // also fills the picture names.
    const int penguinBack = isSecondTitle ? 8 : 7;
    Prop view = cue.overlay(penguinBack);
    view.shown("sup_%d_fish.png", penguinBack);
    Prop penguin = view.hidden("sup_%d_penguin.png", penguinBack);

    cue.fadeIn(view, 1.0).wait(1.0);
    // In the second title the waiting penguin is exchanged for the fed one and the view stays up.
    // In the other case the penguin fades in and the view then fades away.
    if (isSecondTitle) {
        Prop waiting = view.child("sup_8_penguin_0.png");
        cue.then(ifPresent(waiting, change(1.0, 1.0, waiting, penguin, "pop.mp3"))).wait(0.5);
    } else {
        cue.sound("pop.mp3").fadeIn(penguin, 0.5).wait(0.5).fadeOut(view, 0.5).wait(0.5);
    }
}

// The way out

void placePlate(Cue& cue)
{
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_9_plate.png"), 1.0, 1.0, "kacah.mp3");
}

void leave(Cue& cue)
{
    joltDoorOpen(cue, cue.hidden("sup_%d_open.png"), "gacha.mp3", 0.5);
    cue.endTitle();
}

// "fireplace8" and "fireplace" follow opposite rules: the first burns until flag 8 is set, the
// second only after flag 13 is set.
const KeyTable backKeys{
    exact("snowman", showFinishedSnowman), exact("smoke", puffSmoke), exact("fish", surfaceFish),
    exact("fireplace8", burnUntilPutOut),  exact("wave", swayPond),   exact("fireplace", burnOnceLit),
};

// "snow" is matched as a prefix because placeSnowBall reads the ball's digit from the cue, while
// "match" and "match_1" are separate scenes with exact keys.
const KeyTable touchKeys{
    exact("cloud", letManSpeak),
    exact("match", meltIce),
    exact("match_1", thawPig),
    exact("key", turnKey(0)),
    exact("plate", placePlate),
    prefix("snow", placeSnowBall),
    exact("fire", switchFireOn),
    exact("putfish", feedPenguin),
    exact("bucket", fillBucket),
    exact("water", pourWaterOnFire),
    exact("scop", digInSnow),
    exact("wrench", unboltPond),
    exact("fishing", catchFish),
    exact("clear", leave),
    prefix("clear", leaveThroughBack({.fade = 0.5, .beforeDoor = 0.5, .afterDoor = 0.5})),
};

struct VeviDuviActionManager final : RoomScript {
    VeviDuviActionManager()
    {
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
    }
};

// One registration serves both titles, and the handlers check which of them is being played.
const StageRegistration<VeviDuviActionManager> registration{"snowdome"};

} // namespace
} // namespace obrin::rooms
