/*
 * Keeps a list of started sounds beside the silent back end it derives from. Starting, pausing,
 * stopping and advancing are passed on to that base, while the list follows the state by sound id.
 * Start times come from `time_`, which grows only in `advance`.
 */
#include "Tests/Support/Engine/RecordingAudio.h"

#include <algorithm>

namespace obrin {

RecordingAudio& RecordingAudio::install()
{
    auto backend = std::make_unique<RecordingAudio>();
    // Taken before the move: the object stays where it is when its ownership passes to Audio.
    RecordingAudio& recorder = *backend;
    Audio::getInstance()->setBackend(std::move(backend));
    return recorder;
}

std::vector<std::string> RecordingAudio::names() const
{
    std::vector<std::string> names;
    for (const Sound& sound : recorded_) {
        names.push_back(sound.name);
    }
    return names;
}

void RecordingAudio::clear()
{
    recorded_.clear();
    preloaded_.clear();
    time_ = 0;
}

void RecordingAudio::preload(const std::string& name)
{
    preloaded_.push_back(name);
}

bool RecordingAudio::start(SoundId id, const std::string& name, bool loop, double volume)
{
    // Noted before the base answers, so a start that it refuses is listed too.
    recorded_.push_back({.id = id, .name = name, .loop = loop, .volume = volume, .time = time_});
    return SilentAudio::start(id, name, loop, volume);
}

void RecordingAudio::setVolume(SoundId id, double volume)
{
    if (Sound* sound = find(id)) {
        sound->volume = volume;
    }
}

void RecordingAudio::setPaused(SoundId id, bool paused)
{
    SilentAudio::setPaused(id, paused);
    if (Sound* sound = find(id)) {
        sound->isPaused = paused;
    }
}

void RecordingAudio::stop(SoundId id)
{
    SilentAudio::stop(id);
    if (Sound* sound = find(id)) {
        sound->isOver = true;
    }
}

void RecordingAudio::advance(double seconds)
{
    SilentAudio::advance(seconds);
    time_ += seconds;
}

// Null for an id not listed, as after `clear`, so callers skip it. The pointer holds only until
// the list next changes.
RecordingAudio::Sound* RecordingAudio::find(SoundId id)
{
    const auto sound = std::ranges::find(recorded_, id, &Sound::id);
    return sound == recorded_.end() ? nullptr : &*sound;
}

} // namespace obrin
