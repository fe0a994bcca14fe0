#pragma once

#include "Engine/Base/Singleton.h"

#include <functional>
#include <memory>
#include <string>

namespace obrin {

class AudioBackend;

/// One playing of a sound.
using SoundId = int;
inline constexpr SoundId noSound = -1;

/// Plays sound files. An empty or missing name is silent and no error, a name with a path is refused with a logged
/// line, volumes clamp to 0..1, and an id that is no longer playing is ignored. Until a back end is set nothing is
/// heard. Main thread only.
class Audio : public Singleton<Audio> {
public:
    Audio();
    ~Audio();

    void setBackend(std::unique_ptr<AudioBackend> backend);

    void preload(const std::string& name);
    SoundId play(const std::string& name, bool loop = false, double volume = 1);
    bool isPlaying(SoundId id) const;
    void setVolume(SoundId id, double volume);
    void pause(SoundId id);
    void resume(SoundId id);
    void stop(SoundId id);
    void resumeAll();
    void stopAll();

    /// Called when the sound has played to its end; not when it is stopped.
    void onFinished(SoundId id, std::function<void()> callback);

    /// Delivers the finish callbacks. The director calls it once a frame, also while paused.
    void update(double seconds);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace obrin
