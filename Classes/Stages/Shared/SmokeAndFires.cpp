/*
 * Plays the arrows and lights that depend on flags, and the scenes in which smoke thins out or a
 * fire is lit. The two looping effects check their flags when they are set up and add nothing if
 * these don't allow it. The smoke and fire scenes each have one worker that takes the sound of the
 * view, and the plain functions and the handler factories both lead to it.
 */
#include "Classes/Stages/Shared/SmokeAndFires.h"

#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

constexpr double arrowsShownFlag = 7;
constexpr double arrowsFollowedFlag = 8;
constexpr double lightsOnFlag = 23;
constexpr double firstFireFlag = 29;
constexpr double secondFireFlag = 33;

constexpr int firesBack = 3;
constexpr int smokeBack = 132;

// Acts on the particle systems that are live when it runs, so the smoke must have been added by
// then.
void thinOutSmoke()
{
    for (ParticleSystem* smoke : liveParticles()) {
        const Color4F tint = smoke->settings().endColor;
        // The tint comes from the running smoke and just the alpha is new: an end colour of (0.8,
        // 0.8, 0.8) now starts at alpha 0.3 and goes to 0.
        const Particles thin{
            .duration = 1,
            .life = 2,
            .startColor = {tint.r, tint.g, tint.b, 0.3},
            .endColor = {tint.r, tint.g, tint.b, 0},
        };
        adjustParticles(smoke, nullptr, thin);
    }
}

} // namespace

void flashGuidingArrows(Cue& cue)
{
    // The arrows need flag 7 set and flag 8 still clear.
    if (!flag(arrowsShownFlag) || flag(arrowsFollowedFlag))
        return;

    Prop arrows = cue.hidden("sup_%d_arrows.png").z(1);
    arrows.run(flash(arrows, 0.5, 0.5, 0.5).loop());
}

void chaseLights(Cue& cue)
{
    constexpr int lightCount = 8;
    if (!flag(lightsOnFlag))
        return;

    ActionList lights;
    for (int i = 0; i < lightCount; ++i) {
        Prop light = cue.hidden("sup_%d_light_%d.png", i);
        // Light 0 starts after 1 second and light 7 after 8. The last one also waits 1 second at
        // its end, which holds back the next round of the loop.
        lights.push_back(wait(i + 1).flash(light, 0.7, 0.5, 0.7).wait(i == lightCount - 1 ? 1 : 0));
    }
    cue.together(lights).loop();
}

namespace {

void stopSmokeWith(Cue& cue, std::string_view viewSound)
{
    Prop view = cue.reused("back_%d.png", smokeBack);
    Prop hint = view.hidden("sup_%d_hint.png", smokeBack);
    view.dressWithoutGadgets(smokeBack);
    // Captures by value, because the step runs after this function has returned.
    const auto addSmoke = [=] {
        SupplementsManager::getInstance()->addParticle(view, smokeBack, false, ShowType::Live);
    };

    // The smoke is added in the first group and thinned in the second. In one group, the thinning
    // could run before there is any smoke to find.
    cue.wait(0.5)
        .together({put(view, 1.0, 1.0, viewSound), wait(0.5).call(addSmoke)})
        .together({put(hint, 1.0, 1.0), call(thinOutSmoke)})
        .sound(mysterySound);
}

void lightFireWith(Cue& cue, std::string_view viewSound)
{
    constexpr int torchParticles = 2;
    // The number picks both the glow and the particle entry, 0 or 1. Entry 2 is the torch, which
    // comes in with the view for fire 1.
    const int fire = cue.number();
    Prop view = cue.reused("back_%d.png", firesBack).dress(firesBack);
    Prop glow = view.reused("sup_%d_fire_%d.png", firesBack, fire).z(1);

    ActionList arrival{put(view, 0.7, 1.0, viewSound)};
    if (fire == 1) {
        view.shown("sup_%d_fire_torch.png", firesBack);
        arrival.push_back(emitEntry(view, firesBack, torchParticles));
    }
    cue.wait(0.3)
        .together(arrival)
        .sound("fire_short.mp3")
        .together({emitEntry(view, firesBack, fire), put(glow, 0.5, 0.7)});

    // Each fire checks the flag of the other, so the order of lighting doesn't matter: fire 1
    // brings the change if flag 29 is set, fire 0 if flag 33 is.
    if ((fire == 0 && flag(secondFireFlag)) || (fire == 1 && flag(firstFireFlag))) {
        Prop moving = view.reused("anim_%d.png", firesBack);
        Prop changed = view.reused("back_%d_1.png", firesBack);
        cue.wait(1.0).sound("gogogo.mp3").put(moving, 1.0, 0.7).put(changed, 1.0, 0.7);
    }
    cue.sound(mysterySound);
    // Called directly while the cue is being built, not queued as one of its steps.
    moveSilentlyTo(firesBack);
}

} // namespace

void stopSmoke(Cue& cue)
{
    stopSmokeWith(cue, {});
}

void lightFire(Cue& cue)
{
    lightFireWith(cue, {});
}

Handler stopSmokeFadingInWith(std::string viewSound)
{
    // The handler owns the string, since the worker takes a mere view of it.
    return [viewSound = std::move(viewSound)](Cue& cue) { stopSmokeWith(cue, viewSound); };
}

Handler lightFireFadingInWith(std::string viewSound)
{
    return [viewSound = std::move(viewSound)](Cue& cue) { lightFireWith(cue, viewSound); };
}

} // namespace obrin::rooms
