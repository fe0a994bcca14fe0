/*
 * Keeps the ids of the sounds in play, each with its finish callback, and passes requests on to a
 * back end. `play` enters an id only once the back end has started it, and `stop` and `update`
 * take it out, so that requests for other ids go no further. `update` first moves the back end's
 * time on, then ends what has finished and calls back.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/SilentAudio.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileNames.h"

#include <algorithm>
#include <map>
#include <vector>

namespace obrin {

namespace {

// Written so that a volume that is not a number fails the comparison and becomes 0.
double clamped(double volume)
{
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

/// A sound is named by its file alone, among the game's own: a path could open any file of the machine.
bool isPlayable(const std::string& name)
{
    if (name.empty())
        return false;
    if (!isPlainName(name)) {
        logWarning("The sound %s is not played: a sound is named by its file alone", name);
        return false;
    }
    return true;
}

} // namespace

struct Audio::State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudio>();
    /// The sounds that play or are paused, each with its finish callback.
    std::map<SoundId, std::function<void()>> sounds;
    SoundId lastId = 0;
};

Audio::Audio() : state_(std::make_unique<State>()) {}

Audio::~Audio() = default;

void Audio::setBackend(std::unique_ptr<AudioBackend> backend)
{
    // The old back end must end its sounds before it goes, as the new one does not know their ids.
    stopAll();
    state_->backend = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}

void Audio::preload(const std::string& name)
{
    if (isPlayable(name)) {
        state_->backend->preload(name);
    }
}

SoundId Audio::play(const std::string& name, bool loop, double volume)
{
    // The id is used up even if the sound is then refused, so ids are not reused. The first is 1.
    const SoundId id = ++state_->lastId;
    if (!isPlayable(name) || !state_->backend->start(id, name, loop, clamped(volume))) {
        return noSound;
    }
    state_->sounds[id] = nullptr;
    return id;
}

bool Audio::isPlaying(SoundId id) const
{
    return state_->sounds.contains(id);
}

void Audio::setVolume(SoundId id, double volume)
{
    if (isPlaying(id)) {
        state_->backend->setVolume(id, clamped(volume));
    }
}

void Audio::pause(SoundId id)
{
    if (isPlaying(id)) {
        state_->backend->setPaused(id, true);
    }
}

void Audio::resume(SoundId id)
{
    if (isPlaying(id)) {
        state_->backend->setPaused(id, false);
    }
}

void Audio::stop(SoundId id)
{
    // Taking the entry out first makes a second stop do nothing, and drops the callback uncalled.
    if (state_->sounds.extract(id)) {
        state_->backend->stop(id);
    }
}

void Audio::resumeAll()
{
    for (const auto& [id, callback] : state_->sounds) {
        resume(id);
    }
}

void Audio::stopAll()
{
    // Each stop removes an entry, which would invalidate the iterator of a plain loop over the
    // map.
    while (!state_->sounds.empty()) {
        stop(state_->sounds.begin()->first);
    }
}

void Audio::onFinished(SoundId id, std::function<void()> callback)
{
    if (isPlaying(id)) {
        state_->sounds[id] = std::move(callback);
    }
}

void Audio::update(double seconds)
{
    state_->backend->advance(seconds);
    std::vector<SoundId> finished;
    for (const auto& [id, callback] : state_->sounds) {
        if (state_->backend->hasFinished(id)) {
            finished.push_back(id);
        }
    }
    // The ids were gathered beforehand because a callback may start or stop sounds, which changes
    // the map.
    for (const SoundId id : finished) {
        // An earlier callback may have stopped it.
        if (const auto sound = state_->sounds.extract(id)) {
            // Both the entry and the back end's sound are gone before the callback runs, so it
            // finds the id no longer playing and may start another sound.
            state_->backend->stop(id);
            if (sound.mapped()) {
                sound.mapped()();
            }
        }
    }
}

} // namespace obrin
