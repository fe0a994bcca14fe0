#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace obrin {

/// A sound file as its headers tell it, before anything of it is decoded: its kind and, for a WAV or an MP3, how many
/// sample frames it decodes to and at what rate. The kinds whose length only decoding tells (a tracker module may loop
/// for ever) are played only as streams.
class SoundFile {
public:
    enum class Kind { Wave, Mpeg, Other };

    /// None for a file that is empty, or a WAV or MP3 whose headers are cut short or damaged; `fault` says why.
    static std::optional<SoundFile> read(std::string_view bytes, std::string& fault);

    Kind kind() const { return kind_; }
    /// For a WAV or an MP3: at most as many as it decodes to, and near it.
    std::optional<std::int64_t> frames() const;
    int rate() const { return rate_; }
    /// What it decodes to at `outputRate` with `outputBytesPerFrame`, and so what a clip of it holds; none for a kind
    /// that does not tell.
    std::optional<std::int64_t> decodedBytes(int outputRate, int outputBytesPerFrame) const;
    /// A WAV or an MP3 of its first `most` frames at most, and of nothing else that the decoder could take for sound:
    /// the very file that was measured, cut at a bounded length.
    std::string cut(std::int64_t most) const;

private:
    SoundFile(std::string_view bytes, Kind kind) : bytes_(bytes), kind_(kind) {}

    bool readWave(std::string& fault);
    bool readMpeg(std::string& fault);

    std::string_view bytes_;
    Kind kind_;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
    // A WAV: its format chunk, and its data with the frames of each block.
    std::string_view format_;
    std::string_view data_;
    std::int64_t blockBytes_ = 1;
    std::int64_t framesPerBlock_ = 1;
    // An MP3: its frames, each of one length of samples.
    std::string_view mpegFrames_;
    std::int64_t samplesPerFrame_ = 0;
};

} // namespace obrin
