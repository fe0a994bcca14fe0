/*
 * Starts, tracks and stops sounds through the audio engine. Music has a single id, while effects
 * are recorded twice: every tracked id in a list, so that all can be stopped together, and the
 * latest playing by name, so that one can be found again. An effect that ends by itself is taken
 * off both records by a callback; a loop stays until it is stopped.
 */
#include "Classes/Core/AudioManager.h"

#include "Classes/Core/SettingDataManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"

namespace obrin {

int AudioManager::playBGM(std::string_view name, bool loop, double volume)
{
    if (SettingDataManager::sharedManager()->getStopBgm())
        return 0;
    // A piece counts as playing from its start until stopBgm, even while it is paused. Asking for
    // it again doesn't wake it; resumeBGM does.
    if (bgmId_ != noSound && bgmName_ == name) {
        logInfo("すでにそのbgmは再生中");
        return 0;
    }

    stopBgm();
    bgmName_ = name;
    // The two volumes multiply: at the initial 0.3, a request for 0.5 plays at 0.15. If the start
    // fails, bgmId_ is noSound, so the same name can be tried again.
    bgmId_ = Audio::getInstance()->play(bgmName_, loop, bgmVolume_ * volume);
    if (bgmId_ == noSound)
        return 0;
    logInfo("BGM:%dを再生", bgmId_);
    return bgmId_;
}

void AudioManager::stopBgm()
{
    Audio::getInstance()->stop(bgmId_);
    bgmId_ = noSound;
}

void AudioManager::resumeBGM()
{
    if (!SettingDataManager::sharedManager()->getStopBgm())
        Audio::getInstance()->resume(bgmId_);
}

int AudioManager::playSE(std::string_view name, bool noOverlap, bool loop, double volume)
{
    if (SettingDataManager::sharedManager()->getStopSe())
        return noSound;
    if (noOverlap && effectByName_.contains(name)) {
        logInfo("同じサウンドが再生中");
        return noSound;
    }

    const std::string file(name);
    const SoundId id = Audio::getInstance()->play(file, loop, seVolume_ * volume);
    if (id == noSound)
        return noSound;

    effectIds_.push_back(id);
    // A second playing of the same name takes over the entry. The earlier one is then known only
    // by its id, which stopAllSE still reaches.
    effectByName_[file] = {.id = id, .loops = loop};
    if (!loop)
        Audio::getInstance()->onFinished(id, [id, file] { getInstance()->forgetEffect(id, file); });
    return id;
}

void AudioManager::forgetEffect(int id, const std::string& name)
{
    // An id that is no longer listed was dealt with by a stop, so a late finish callback must not
    // touch a newer entry of that name.
    if (std::erase(effectIds_, id) == 0)
        return;
    // A loop of the same name keeps its entry: nothing else could stop it.
    if (const auto latest = effectByName_.find(name);
        latest != effectByName_.end() && (latest->second.id == id || !latest->second.loops))
        effectByName_.erase(latest);
}

void AudioManager::changeSEVolume(std::string_view name, double volume)
{
    if (const auto effect = effectByName_.find(name); effect != effectByName_.end()) {
        logInfo("%s %s %f", "changeSEVolume", name, volume);
        Audio::getInstance()->setVolume(effect->second.id, volume);
    }
}

void AudioManager::stopSe(std::string_view name)
{
    if (const auto effect = effectByName_.find(name); effect != effectByName_.end()) {
        Audio::getInstance()->stop(effect->second.id);
        forgetEffect(effect->second.id, std::string(name));
    }
}

void AudioManager::stopAllSE()
{
    for (SoundId id : effectIds_)
        Audio::getInstance()->stop(id);
    effectIds_.clear();
    effectByName_.clear();
}

// Nothing sounds until the action runs, hence the copied name. With a duration of 3, 3 steps and
// volume 1, the level drops to 2/3, 1/3 and 0 after 1, 2 and 3 seconds. Zero or fewer steps give
// an action that does nothing, which also avoids dividing by zero.
Action AudioManager::fadeOut(std::string_view name, double duration, int steps, double volume)
{
    if (steps <= 0)
        return act::call([] {});
    logInfo("%s %s %f", "fadeOut", name, duration);

    const std::string file(name);
    ActionList fade{act::call([this, file] { playSE(file, true, true); })};
    for (int stepsLeft = steps - 1; stepsLeft >= 0; --stepsLeft) {
        fade.push_back(act::wait(duration / steps));
        fade.push_back(act::call([this, file, level = volume * stepsLeft / steps] { changeSEVolume(file, level); }));
    }
    // At level 0 the loop would still be running and keep its entry, so it has to be stopped as
    // well.
    fade.push_back(act::call([this, file] { stopSe(file); }));
    return act::sequence(std::move(fade));
}

// The effects are gone for good, but the music keeps its id, which resumeBGM needs.
void AudioManager::allFreeze()
{
    stopAllSE();
    Audio::getInstance()->pause(bgmId_);
}

void AudioManager::preload(std::string_view name)
{
    Audio::getInstance()->preload(std::string(name));
}

} // namespace obrin
