/*
 * Measures a sound file by its headers, without decoding it, and cuts it to a length. `read` tells
 * the kind by the first bytes and lets `readWave` or `readMpeg` fill in the fields that `frames`,
 * `decodedBytes` and `cut` rely on; other kinds pass without a measure. The result holds views
 * into the bytes given to `read`, which must outlive it.
 */
#include "Engine/Audio/SoundFile.h"

#include <algorithm>
#include <array>

namespace obrin {

namespace {

using namespace std::string_view_literals;

// Goes from the last byte, the highest, down to the first: 0x44 0xac gives 0xac44, or 44100. The
// caller must make sure that the bytes are there.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t number = 0;
    for (int byte = size - 1; byte >= 0; --byte)
        number = number << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(byte)]);
    return number;
}

// Lowest byte first, and only the lower 32 bits: 300 becomes 2c 01 00 00.
std::string littleEndian32(std::size_t number)
{
    std::string bytes(4, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(number & 0xff);
        number >>= 8;
    }
    return bytes;
}

// The sample formats that the decoder of WAVs knows: plain, floating, A-law and mu-law samples of whole bytes, and the
// two kinds of ADPCM of four bits a sample in blocks.
enum WaveFormat : std::uint32_t { pcm = 1, msAdpcm = 2, ieeeFloat = 3, aLaw = 6, muLaw = 7, imaAdpcm = 0x11 };
constexpr std::uint32_t extensible = 0xfffe;

struct MpegFrame {
    std::size_t length = 0;
    int samples = 0;
    int rate = 0;
    /// What must stay the same from frame to frame: version, layer and rate.
    int kind = 0;
};

// The frame header at `at`, by the standard's tables; none where there is none, or one of a free bit rate.
std::optional<MpegFrame> mpegFrameAt(std::string_view bytes, std::size_t at)
{
    // `at` must not lie beyond the end, or this unsigned difference would wrap to a huge number.
    if (bytes.size() - at < 4)
        return std::nullopt;
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
    const int version = byte(1) >> 3 & 3;     // 0: 2.5, 2: 2, 3: 1
    const int layer = 4 - (byte(1) >> 1 & 3); // 1, 2 or 3; 4 is reserved
    const int bitRateIndex = byte(2) >> 4;
    const int rateIndex = byte(2) >> 2 & 3;
    // Eleven set bits mark a header. The other tests turn away reserved values, and also keep the
    // indices within the tables below, which have no entry for bit rate 15 or sample rate 3.
    if (byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0 || version == 1 || layer == 4 || bitRateIndex == 0 ||
        bitRateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    constexpr std::array<std::array<int, 15>, 5> kilobits{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    }};
    constexpr std::array<int, 3> firstRates{44'100, 48'000, 32'000};
    const bool first = version == 3;
    // Version 2 halves the rates of version 1 and version 2.5 quarters them: 44100, 22050, 11025.
    const int rate = firstRates[static_cast<std::size_t>(rateIndex)] >> (first ? 0 : version == 2 ? 1 : 2);
    // The first three rows are the layers of version 1; the fourth is layer 1 of the later
    // versions, and the last serves their layers 2 and 3.
    const int table = first ? layer - 1 : layer == 1 ? 3 : 4;
    const std::size_t bits = static_cast<std::size_t>(kilobits[table][bitRateIndex]) * 1000;
    const std::size_t padding = byte(2) >> 1 & 1;
    // The bit rate is left out of the kind, since it may change from frame to frame.
    MpegFrame frame{.rate = rate, .kind = version << 4 | layer << 2 | rateIndex};
    // Layer 1 counts its length in slots of four bytes, the others in single bytes.
    if (layer == 1) {
        frame.length = (12 * bits / rate + padding) * 4;
        frame.samples = 384;
    } else {
        const bool half = layer == 3 && !first;
        // The length includes the header and is rounded down: layer 3 of version 1 with 128 kbit/s
        // at 44100 Hz has 417 bytes, or 418 with padding.
        frame.length = (half ? 72 : 144) * bits / rate + padding;
        frame.samples = half ? 576 : 1152;
    }
    return frame;
}

// A tag that comes before the frames: "ID3", its version, its flags and its size in 7 bits a byte.
std::size_t tagLength(std::string_view bytes)
{
    if (!bytes.starts_with("ID3") || bytes.size() < 10)
        return 0;
    // The bytes 00 00 02 01 make 2 * 128 + 1 = 257, to which the tag's own header of 10 bytes is
    // added.
    std::size_t size = 0;
    for (std::size_t at = 6; at < 10; ++at)
        size = size << 7 | (static_cast<unsigned char>(bytes[at]) & 0x7f);
    const bool footer = (static_cast<unsigned char>(bytes[5]) & 0x10) != 0;
    // Kept within the file, since `mpegFrameAt` needs a position that is not beyond the end.
    return std::min(bytes.size(), 10 + size + (footer ? 10 : 0));
}

} // namespace

std::optional<SoundFile> SoundFile::read(std::string_view bytes, std::string& fault)
{
    if (bytes.empty()) {
        fault = "it is empty";
        return std::nullopt;
    }
    if (bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") {
        SoundFile file(bytes, Kind::Wave);
        return file.readWave(fault) ? std::optional(file) : std::nullopt;
    }
    if (bytes.starts_with("ID3") || mpegFrameAt(bytes, 0)) {
        SoundFile file(bytes, Kind::Mpeg);
        return file.readMpeg(fault) ? std::optional(file) : std::nullopt;
    }
    return SoundFile(bytes, Kind::Other);
}

bool SoundFile::readWave(std::string& fault)
{
    for (std::size_t at = 12; bytes_.size() - at >= 8;) {
        const std::string_view id = bytes_.substr(at, 4);
        const std::size_t length = littleEndian(bytes_, at + 4, 4);
        const std::string_view body = bytes_.substr(at + 8, length);
        if (id == "fmt " && format_.empty())
            format_ = body;
        else if (id == "data" && data_.empty())
            data_ = body;
        // A chunk of odd length is followed by a padding byte, so one of 5 bytes takes 14 with its
        // header. The limit keeps `at` from passing the end, where the loop's subtraction would
        // wrap.
        at += std::min(bytes_.size() - at, 8 + length + (length & 1));
    }
    // The null pointer tells a missing data chunk from an empty one, which is accepted and has no
    // frames.
    if (format_.size() < 16 || data_.data() == nullptr) {
        fault = "its format or its samples are missing";
        return false;
    }
    std::uint32_t tag = littleEndian(format_, 0, 2);
    // An extensible format names its real kind of samples in the first two bytes of the
    // sub-format, at byte 24.
    if (tag == extensible && format_.size() >= 26)
        tag = littleEndian(format_, 24, 2);
    channels_ = static_cast<int>(littleEndian(format_, 2, 2));
    // Limited so that a huge rate does not turn negative as an int.
    rate_ = static_cast<int>(std::min<std::uint32_t>(littleEndian(format_, 4, 4), 1u << 30));
    blockBytes_ = littleEndian(format_, 12, 2);
    if (channels_ < 1 || rate_ < 1 || blockBytes_ < 1) {
        fault = "its format is impossible";
        return false;
    }
    if (tag == msAdpcm || tag == imaAdpcm) {
        // At most two samples a byte: the block headers hold fewer.
        framesPerBlock_ = blockBytes_ * 2 / channels_;
    } else if (tag != pcm && tag != ieeeFloat && tag != aLaw && tag != muLaw) {
        fault = "its kind of samples is not known";
        return false;
    }
    // A last block cut short is still decoded as far as it goes.
    const auto blocks = static_cast<std::int64_t>((data_.size() + blockBytes_ - 1) / blockBytes_);
    frames_ = blocks * framesPerBlock_;
    return true;
}

bool SoundFile::readMpeg(std::string& fault)
{
    const std::size_t start = tagLength(bytes_);
    const auto first = mpegFrameAt(bytes_, start);
    std::size_t at = start;
    // Stops at the first thing that is no whole frame of the same kind, such as a tag at the end
    // or a frame cut short.
    for (auto frame = first; frame && frame->kind == first->kind && frame->length <= bytes_.size() - at;
         frame = mpegFrameAt(bytes_, at)) {
        at += frame->length;
        ++frames_;
    }
    if (frames_ == 0) {
        fault = "it holds no whole frame of sound";
        return false;
    }
    rate_ = first->rate;
    samplesPerFrame_ = first->samples;
    // Just the frames counted above, so that `cut` can step through them without checking each
    // header again.
    mpegFrames_ = bytes_.substr(start, at - start);
    return true;
}

std::optional<std::int64_t> SoundFile::frames() const
{
    if (kind_ == Kind::Other)
        return std::nullopt;
    // For MPEG, `frames_` counts coded frames: 100 of 1152 samples make 115200.
    return kind_ == Kind::Mpeg ? frames_ * samplesPerFrame_ : frames_;
}

std::optional<std::int64_t> SoundFile::decodedBytes(int outputRate, int outputBytesPerFrame) const
{
    const auto decoded = frames();
    if (!decoded)
        return std::nullopt;
    // Rounds up, so a single frame at 48000 Hz still counts as one at 44100. The rate is at least
    // 1 for each kind that has frames.
    const std::int64_t outputFrames = (*decoded * outputRate + rate_ - 1) / rate_;
    return outputFrames * outputBytesPerFrame;
}

// Keeps only whole coded frames or blocks, so the result may fall short of `most`: 5000 with 1152
// samples a frame keeps 4 frames, or 4608.
std::string SoundFile::cut(std::int64_t most) const
{
    if (kind_ == Kind::Mpeg) {
        // The decoder knows an MP3 by its tag, whatever its first frame. This one holds only padding: a tag of no
        // length at all is one that the decoder warns of.
        std::string file("ID3\x04\0\0\0\0\0\x0a"sv);
        // The ten bytes that the tag's size announces; if the two differed, the decoder would look
        // for the first frame in the wrong place.
        file.append(10, '\0');
        std::size_t at = 0;
        for (std::int64_t frame = 0; frame < frames_ && (frame + 1) * samplesPerFrame_ <= most; ++frame)
            at += mpegFrameAt(mpegFrames_, at)->length;
        return file.append(mpegFrames_.substr(0, at));
    }
    if (kind_ == Kind::Wave) {
        const auto blocks = std::max<std::int64_t>(most, 0) / framesPerBlock_;
        const std::string_view data =
            data_.substr(0, static_cast<std::size_t>(
                                std::min<std::int64_t>(blocks * blockBytes_, static_cast<std::int64_t>(data_.size()))));
        const std::string_view padding = format_.size() % 2 == 1 ? "\0"sv : ""sv;
        // The outer size counts "WAVE", two chunk headers of 8 bytes and their contents: 16 bytes
        // of format and 100 of samples make 136. Other chunks of the file are dropped.
        return "RIFF" + littleEndian32(4 + 8 + format_.size() + padding.size() + 8 + data.size()) + "WAVEfmt " +
               littleEndian32(format_.size()) + std::string(format_) + std::string(padding) + "data" +
               littleEndian32(data.size()) + std::string(data);
    }
    return {};
}

} // namespace obrin
