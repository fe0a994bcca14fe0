/*
 * Makes no sound but keeps time for each one, so that finish callbacks still come: `advance` adds
 * to the time played, and `hasFinished` compares it with a fixed length.
 */
#include "Engine/Audio/SilentAudio.h"

namespace obrin {

bool SilentAudio::start(SoundId id, const std::string& /*name*/, bool loop, double /*volume*/)
{
    sounds_[id] = {.loops = loop};
    return true;
}

void SilentAudio::setPaused(SoundId id, bool paused)
{
    sounds_.at(id).isPaused = paused;
}

void SilentAudio::stop(SoundId id)
{
    sounds_.erase(id);
}

bool SilentAudio::hasFinished(SoundId id) const
{
    const Sound& sound = sounds_.at(id);
    return !sound.loops && sound.secondsPlayed >= soundSeconds;
}

void SilentAudio::advance(double seconds)
{
    for (auto& [id, sound] : sounds_) {
        // A pause puts off the end, as no time is added meanwhile.
        sound.secondsPlayed += sound.isPaused ? 0 : seconds;
    }
}

} // namespace obrin
