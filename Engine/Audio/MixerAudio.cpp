#include "Engine/Audio/MixerAudio.h"

#include "Engine/Audio/SoundFile.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/RegularFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace obrin {

namespace {

constexpr int stereo = 2;
static_assert(mixerBytesPerFrame == stereo * 2, "frames of two samples of 16 bits");
constexpr int bufferSamples = 1024;
constexpr int channelCount = 48;
/// Stands for the mixer's one stream where a channel is expected.
constexpr int streamChannel = -2;

// A file as large as a clip at its longest in plain samples, and its headers, is read whole to be decoded.
constexpr std::uintmax_t largestDecodedFileBytes = mostClipBytes + (1 << 20);
constexpr std::size_t cacheBytes = 64 << 20;
// Decoding happens beside the game, so a clip is bounded by what it holds: one at its longest leaves the cache room
// for as much again, the music and the rest.
static_assert(2 * mostClipBytes < cacheBytes);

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

/// The mixer keeps the file open while it streams it. It is opened here, so that only a regular file is.
Mix_Music* openStream(const std::string& path)
{
    std::error_code error;
    std::FILE* file = RegularFile::open(path, error).releaseAsStream();
    SDL_RWops* source = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    if (!source) {
        if (file)
            std::fclose(file);
        Mix_SetError("%s", error ? error.message().c_str() : SDL_GetError());
        return nullptr;
    }
    return Mix_LoadMUS_RW(source, /*freesrc=*/1);
}

/// Decodes clips one after another on a thread of its own, so that no frame waits for one. The main thread collects
/// them, and only starts them.
class ClipDecoder {
public:
    struct Decoded {
        std::string path;
        Clip clip;
        std::string fault;
    };

    ClipDecoder() : thread_([this] { work(); }) {}

    ~ClipDecoder()
    {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    /// `file` is what is decoded, exactly as measured.
    void decode(std::string path, std::string file)
    {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back({std::move(path), std::move(file)});
        }
        wake_.notify_one();
    }

    std::vector<Decoded> takeDecoded()
    {
        const std::scoped_lock lock(mutex_);
        return std::exchange(decoded_, {});
    }

private:
    struct Job {
        std::string path;
        std::string file;
    };

    void work()
    {
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_)
                return;
            Job job = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();

            SDL_RWops* source = SDL_RWFromConstMem(job.file.data(), static_cast<int>(job.file.size()));
            const Clip clip(source ? Mix_LoadWAV_RW(source, /*freesrc=*/1) : nullptr, &Mix_FreeChunk);
            Decoded decoded{std::move(job.path), clip, clip ? "" : Mix_GetError()};
            lock.lock();
            decoded_.push_back(std::move(decoded));
            lock.unlock();
            // A loop at rest wakes for it, and its next frame starts the sound.
            SDL_Event event{.type = SDL_USEREVENT};
            SDL_PushEvent(&event);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> waiting_;
    std::vector<Decoded> decoded_;
    bool stopping_ = false;
    std::thread thread_;
};

class MixerAudio final : public AudioBackend {
public:
    ~MixerAudio() override
    {
        decoder_.reset();
        voices_.clear();
        clips_.clear();
        stream_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(const std::string& name) override
    {
        if (const std::string path = pathOf(name); !path.empty() && sizeOf(path) < longSoundFileBytes) {
            prepareClip(path);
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
        if (!stream_ && sizeOf(path) >= longSoundFileBytes) {
            return startStream(id, path, repeats, volume);
        }
        switch (prepareClip(path)) {
        case Preparation::Ready:
        case Preparation::Decoding:
            return startClip(id, path, repeats, volume);
        case Preparation::TooLong:
            return startStream(id, path, repeats, volume);
        case Preparation::Refused:
            break;
        }
        return false;
    }

    void setVolume(SoundId id, double volume) override
    {
        const int channel = voices_.at(id).channel;
        const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        channel == streamChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
    }

    void setPaused(SoundId id, bool paused) override
    {
        Voice& voice = voices_.at(id);
        voice.paused = paused;
        if (voice.channel == streamChannel) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else if (voice.clip) {
            paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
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
        const Voice& voice = voices_.at(id);
        if (voice.channel == streamChannel) {
            return Mix_PlayingMusic() == 0;
        }
        return voice.clip ? Mix_Playing(voice.channel) == 0 : !pending_.contains(voice.path);
    }

    std::int64_t largestClip() const { return largestClip_; }

    void advance(double /*seconds*/) override
    {
        for (ClipDecoder::Decoded& decoded : decoder_->takeDecoded()) {
            pending_.erase(decoded.path);
            if (!decoded.clip) {
                logWarning("Cannot play the sound %s: %s", decoded.path, decoded.fault);
            }
            keep(decoded.path, decoded.clip);
            for (auto& [id, voice] : voices_) {
                if (voice.path == decoded.path && !voice.clip && voice.channel != streamChannel && decoded.clip) {
                    play(voice, decoded.clip);
                }
            }
        }
    }

private:
    struct Voice {
        int channel = 0;
        Clip clip;
        /// A clip that is still being decoded.
        std::string path;
        int repeats = 0;
        bool paused = false;
    };

    enum class Preparation { Ready, Decoding, TooLong, Refused };

    bool startStream(SoundId id, const std::string& path, int repeats, double volume)
    {
        stream_.reset(openStream(path));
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
        const int channel = freeChannel();
        if (channel == channelCount) {
            return false;
        }
        Voice& voice = voices_[id] = {.channel = channel, .path = path, .repeats = repeats};
        setVolume(id, volume);
        if (const auto known = clips_.find(path); known != clips_.end()) {
            play(voice, known->second);
        }
        return true;
    }

    void play(Voice& voice, const Clip& clip)
    {
        voice.clip = clip;
        Mix_PlayChannel(voice.channel, clip.get(), voice.repeats);
        if (voice.paused) {
            Mix_Pause(voice.channel);
        }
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

    /// Has the clip decoded unless it is known or under way. Its headers are read first: a bad file is reported once,
    /// and one that decodes to more than a clip may hold is left for the stream, or cut when the stream is taken.
    Preparation prepareClip(const std::string& path)
    {
        if (const auto known = clips_.find(path); known != clips_.end()) {
            return known->second ? Preparation::Ready : Preparation::Refused;
        }
        if (pending_.contains(path)) {
            return Preparation::Decoding;
        }
        std::string fault;
        const auto bytes =
            sizeOf(path) > largestDecodedFileBytes ? std::nullopt : FileSystem::getInstance()->readBytes(path);
        const auto file = bytes ? SoundFile::read(*bytes, fault) : std::nullopt;
        const auto decodedBytes = file ? file->decodedBytes(mixerRate, mixerBytesPerFrame) : std::nullopt;
        if (file && (!decodedBytes || *decodedBytes > mostClipBytes) && !stream_) {
            return Preparation::TooLong;
        }
        if (!decodedBytes) {
            logWarning("Cannot play the sound %s: %s", path,
                       !bytes  ? "it is too large"
                       : !file ? fault
                               : "only a stream plays what its headers do not measure, and the music takes it");
            // A bad file is reported once; a good one may play when the stream is free.
            if (!file) {
                keep(path, nullptr);
            }
            return Preparation::Refused;
        }
        if (*decodedBytes > mostClipBytes) {
            logInfo("The sound %s is cut at %d s: the music takes the stream", path,
                    static_cast<int>(mostClipBytes / (mixerRate * mixerBytesPerFrame)));
        }
        const std::int64_t mostFrames = *file->frames() * mostClipBytes / std::max(*decodedBytes, mostClipBytes);
        pending_.insert(path);
        decoder_->decode(path, file->cut(mostFrames));
        return Preparation::Decoding;
    }

    /// Null for a bad file, which is reported once.
    void keep(const std::string& path, const Clip& clip)
    {
        if (cachedBytes_ > cacheBytes) {
            clips_.clear(); // Those that are playing live on in their voices.
            cachedBytes_ = 0;
        }
        const std::size_t bytes = clip ? clip->alen : 0;
        cachedBytes_ += bytes;
        largestClip_ = std::max(largestClip_, static_cast<std::int64_t>(bytes));
        clips_[path] = clip;
    }

    std::map<SoundId, Voice> voices_;
    std::map<std::string, Clip> clips_;
    std::set<std::string> pending_;
    std::size_t cachedBytes_ = 0;
    std::int64_t largestClip_ = 0;
    Stream stream_{nullptr, &Mix_FreeMusic};
    std::unique_ptr<ClipDecoder> decoder_ = std::make_unique<ClipDecoder>();
};

} // namespace

std::unique_ptr<AudioBackend> openMixerAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("Playing without sound: %s", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(mixerRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0) {
        logInfo("Playing without sound: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    return std::make_unique<MixerAudio>();
}

std::int64_t largestClipBytes(const AudioBackend& mixer)
{
    const auto* mine = dynamic_cast<const MixerAudio*>(&mixer);
    return mine ? mine->largestClip() : 0;
}

} // namespace obrin
