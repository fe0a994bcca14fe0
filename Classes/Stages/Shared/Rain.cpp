/*
 * Keeps one looping rain sound at the volume of the current view, and builds exits that silence
 * it. Each exit plays its own door steps and then hands over to one shared ending, which places
 * the stop on either side of the title's end.
 */
#include "Classes/Stages/Shared/Rain.h"

#include "Classes/Core/AudioManager.h"

namespace obrin::rooms {
namespace {

void endOutOfRain(Cue& cue, RainStops stops)
{
    // Just one of the two tests holds, so the rain is stopped once, whichever order is chosen.
    if (stops == RainStops::BeforeTheEnd)
        cue.stopSound(rainSound);
    cue.endTitle();
    if (stops == RainStops::AfterTheEnd)
        cue.stopSound(rainSound);
}

} // namespace

void hearRain(double volume)
{
    AudioManager* audio = AudioManager::getInstance();
    // A negative result means that no new sound was started, so the volume of the one already
    // playing is changed instead.
    if (audio->playSE(rainSound, true, true, volume) < 0)
        audio->changeSEVolume(rainSound, volume);
}

void hearRainByWaterfall(Cue& cue)
{
    constexpr int louderRainBack = 111;
    if (cue.isLive())
        hearRain(cue.back() == louderRainBack ? 0.75 : 0.3);
}

Handler leaveByDoorOutOfRain(std::string sound, DoorTimes times, RainStops stops)
{
    // The handler runs after this function has returned, so it keeps its own copies of the sound,
    // the times and the order.
    return [=, sound = std::move(sound)](Cue& cue) {
        playNow(sound);
        cue.wait(times.before).put(cue.hidden("sup_%d_open.png"), times.fade, times.hold);
        endOutOfRain(cue, stops);
    };
}

Handler leaveBySlowDoorOutOfRain(std::string sound)
{
    return leaveByDoorOutOfRain(std::move(sound), {.before = 0.5, .fade = 1, .hold = 1});
}

Handler leaveThroughBackOutOfRain(RainStops stops)
{
    return [=](Cue& cue) {
        openDoorOfNamedBack(cue);
        endOutOfRain(cue, stops);
    };
}

} // namespace obrin::rooms
