#include "Engine/Audio/MixerAudio.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace obrin {

namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 48;
/// Stands for the mixer's one stream where a channel is expected.
constexpr int streamChannel = -2;

/// Some ten seconds of mp3. Decoding more than that at once would hold up a frame.
constexpr std::uintmax_t longFileBytes = 160 << 10;
constexpr std::uintmax_t largestDecodedFileBytes = 8 << 20;
constexpr std::size_t cacheBytes = 64 << 20;

using Clip = std::shared_ptr<Mix_Chunk>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

std::uintmax_t sizeOf(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

/// Empty when there is no such file.
std::string pathOf(const std::string& name)
{
    FileSystem* files = FileSystem::getInstance();
    return files->fileExists(name) ? files->find(name) : "";
}

Mix_Chunk* decode(const std::string& path)
{
    // Closed here, since the mixer would leave a file open that it cannot make sense of.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), &SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), /*freesrc=*/0) : nullptr;
}

class MixerAudio final : public AudioBackend {
public:
    ~MixerAudio() override
    {
        voices_.clear();
        clips_.clear();
        stream_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(const std::string& name) override
    {
        if (const std::string path = pathOf(name); !path.empty() && sizeOf(path) < longFileBytes) {
            clipAt(path);
        }
    }

    bool start(SoundId id, const std::string& name, bool loop, double volume) override
    {
        const std::string path = pathOf(name);
        if (path.empty()) {
            logInfo("There is no sound %s", name);
            return false;
        }
        const int repeats = loop ? -1 : 0;
        const bool isStreamed = !stream_ && sizeOf(path) >= longFileBytes;
        return isStreamed ? startStream(id, path, repeats, volume) : startClip(id, path, repeats, volume);
    }

    void setVolume(SoundId id, double volume) override
    {
        const int channel = voices_.at(id).channel;
        const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        channel == streamChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
    }

    void setPaused(SoundId id, bool paused) override
    {
        const int channel = voices_.at(id).channel;
        if (channel == streamChannel) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

    void stop(SoundId id) override
    {
        const int channel = voices_.at(id).channel;
        if (channel == streamChannel) {
            stream_.reset();
        } else {
            Mix_HaltChannel(channel);
        }
        voices_.erase(id);
    }

    bool hasFinished(SoundId id) const override
    {
        const int channel = voices_.at(id).channel;
        return (channel == streamChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) == 0;
    }

private:
    struct Voice {
        int channel = 0;
        Clip clip;
    };

    bool startStream(SoundId id, const std::string& path, int repeats, double volume)
    {
        stream_.reset(Mix_LoadMUS(path.c_str()));
        voices_[id] = {.channel = streamChannel};
        setVolume(id, volume);
        if (!stream_ || Mix_PlayMusic(stream_.get(), repeats) != 0) {
            logWarning("Cannot play the sound %s: %s", path, Mix_GetError());
            stop(id);
            return false;
        }
        return true;
    }

    bool startClip(SoundId id, const std::string& path, int repeats, double volume)
    {
        const Clip clip = clipAt(path);
        const int channel = freeChannel();
        if (!clip || channel == channelCount) {
            return false;
        }
        voices_[id] = {channel, clip};
        setVolume(id, volume);
        Mix_PlayChannel(channel, clip.get(), repeats);
        return true;
    }

    /// The mixer's own choice could be the channel of a sound whose end has not been delivered yet.
    int freeChannel() const
    {
        const auto isTaken = [this](int channel) {
            return std::ranges::any_of(voices_, [&](const auto& voice) { return voice.second.channel == channel; });
        };
        int channel = 0;
        while (channel < channelCount && isTaken(channel)) {
            ++channel;
        }
        return channel;
    }

    /// Null for a bad file, which is reported once.
    Clip clipAt(const std::string& path)
    {
        if (const auto known = clips_.find(path); known != clips_.end()) {
            return known->second;
        }
        const bool isTooLarge = sizeOf(path) > largestDecodedFileBytes;
        const Clip clip(isTooLarge ? nullptr : decode(path), &Mix_FreeChunk);
        if (!clip) {
            logWarning("Cannot play the sound %s: %s", path, isTooLarge ? "it is too large" : Mix_GetError());
        }
        if (cachedBytes_ > cacheBytes) {
            clips_.clear(); // Those that are playing live on in their voices.
            cachedBytes_ = 0;
        }
        cachedBytes_ += clip ? clip->alen : 0;
        return clips_[path] = clip;
    }

    std::map<SoundId, Voice> voices_;
    std::map<std::string, Clip> clips_;
    std::size_t cachedBytes_ = 0;
    Stream stream_{nullptr, &Mix_FreeMusic};
};

} // namespace

std::unique_ptr<AudioBackend> openMixerAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("Playing without sound: %s", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0) {
        logInfo("Playing without sound: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    return std::make_unique<MixerAudio>();
}

} // namespace obrin
