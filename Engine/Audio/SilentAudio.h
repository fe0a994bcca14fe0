#pragma once

#include "Engine/Audio/AudioBackend.h"

#include <map>

namespace obrin {

/// Stands in where there is no sound device. Every sound "plays" for a fixed time, and a loop until it is stopped.
class SilentAudio : public AudioBackend {
public:
    static constexpr double soundSeconds = 0.5;

    void preload(const std::string&) override {}
    bool start(SoundId id, const std::string& name, bool loop, double volume) override;
    void setVolume(SoundId, double) override {}
    void setPaused(SoundId id, bool paused) override;
    void stop(SoundId id) override;
    bool hasFinished(SoundId id) const override;
    void advance(double seconds) override;

private:
    struct Sound {
        bool loops = false;
        bool isPaused = false;
        double secondsPlayed = 0;
    };

    std::map<SoundId, Sound> sounds_;
};

} // namespace obrin
