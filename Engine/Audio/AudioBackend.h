#pragma once

#include "Engine/Audio/Audio.h"

namespace obrin {

/// What makes the sound for Audio, which hands it only non-empty names, volumes within 0..1 and ids that it started.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preload(const std::string& name) = 0;
    /// False when the sound cannot be played.
    virtual bool start(SoundId id, const std::string& name, bool loop, double volume) = 0;
    virtual void setVolume(SoundId id, double volume) = 0;
    virtual void setPaused(SoundId id, bool paused) = 0;
    /// Ends the sound and forgets it; also called for one that has finished.
    virtual void stop(SoundId id) = 0;
    virtual bool hasFinished(SoundId id) const = 0;
    /// The game's time, for a back end without a clock of its own.
    virtual void advance(double /*seconds*/) {}
};

} // namespace obrin
