#pragma once

#include "Engine/Audio/SilentAudio.h"

#include <vector>

namespace obrin {

/// A silent back end that notes every sound started. Every name exists, and lasts `soundSeconds` unless it loops.
class RecordingAudio : public SilentAudio {
public:
    struct Sound {
        SoundId id = noSound;
        std::string name;
        bool loop = false;
        /// The latest volume.
        double volume = 1;
        /// Seconds from the installation, or the last `clear`, to the start.
        double time = 0;
        bool isPaused = false;
        /// Stopped, or played to its end.
        bool isOver = false;
    };

    /// Makes a new one the back end of Audio, which owns it.
    static RecordingAudio& install();

    const std::vector<Sound>& sounds() const { return recorded_; }
    std::vector<std::string> names() const;
    const std::vector<std::string>& preloaded() const { return preloaded_; }
    /// Forgets what was recorded, and starts the time again.
    void clear();

    void preload(const std::string& name) override;
    bool start(SoundId id, const std::string& name, bool loop, double volume) override;
    void setVolume(SoundId id, double volume) override;
    void setPaused(SoundId id, bool paused) override;
    void stop(SoundId id) override;
    void advance(double seconds) override;

private:
    Sound* find(SoundId id);

    std::vector<Sound> recorded_;
    std::vector<std::string> preloaded_;
    double time_ = 0;
};

} // namespace obrin
