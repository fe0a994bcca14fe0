#include "Classes/Stages/Shared/Rain.h"

#include "Classes/Core/AudioManager.h"

namespace obrin::rooms {

void hearRain(double volume)
{
    AudioManager* audio = AudioManager::getInstance();
    if (audio->playSE(rainSound, true, true, volume) < 0)
        audio->changeSEVolume(rainSound, volume);
}

void hearRainByWaterfall(Cue& cue)
{
    constexpr int louderRainBack = 111;
    if (cue.isLive())
        hearRain(cue.back() == louderRainBack ? 0.75 : 0.3);
}

Handler leaveByDoorOutOfRain(std::string sound, DoorTimes times)
{
    return [=](Cue& cue) {
        playNow(sound);
        cue.wait(times.before).put(cue.hidden("sup_%d_open.png"), times.fade, times.hold).stopSound(rainSound);
        cue.endTitle();
    };
}

Handler leaveBySlowDoorOutOfRain(std::string sound)
{
    return leaveByDoorOutOfRain(std::move(sound), {.before = 0.5, .fade = 1, .hold = 1});
}

Handler leaveThroughBackOutOfRain(ExitThroughBack exit)
{
    return [=](Cue& cue) {
        openDoorOfNamedBack(cue, exit);
        cue.stopSound(rainSound);
        cue.endTitle();
    };
}

} // namespace obrin::rooms
