/*
 * Builds small sound files byte by byte as strings, with no encoder. The helpers put numbers in
 * the byte order that each format wants, little-endian for WAV and big-endian for the module, and
 * make the square wave that both use as their samples.
 */
#include "Tests/Support/Engine/SoundWriter.h"

#include <array>
#include <cstdint>

namespace obrin::soundWriter {

namespace {

// Lowest byte first: 1000 in 4 bytes gives e8 03 00 00.
std::string littleEndian(std::uint32_t number, int bytes)
{
    std::string text;
    for (int byte = 0; byte < bytes; ++byte, number >>= 8)
        text += static_cast<char>(number & 0xff);
    return text;
}

std::string bigEndian16(int number)
{
    return {static_cast<char>(number >> 8 & 0xff), static_cast<char>(number & 0xff)};
}

// With a half period of 3, samples 0 to 2 are high, 3 to 5 low, and so on.
std::string squareWave(int samples, int halfPeriod, char high, char low)
{
    std::string wave;
    for (int sample = 0; sample < samples; ++sample)
        wave += sample / halfPeriod % 2 == 0 ? high : low;
    return wave;
}

} // namespace

std::string silentMp3(int frames)
{
    std::string frame = "\xff\xfb\x90\x64";
    frame.resize(417);
    std::string file;
    while (frames-- > 0)
        file += frame;
    return file;
}

std::string wave(int rate, int frames)
{
    // With one byte per mono sample, the byte rate equals the sample rate, so `rate` stands twice.
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(rate, 4) + littleEndian(rate, 4) +
                               littleEndian(1, 2) + littleEndian(8, 2);
    // WAV samples of 8 bits are unsigned around 128, so these are 40 above and 40 below silence.
    const std::string data = squareWave(frames, 3, '\xa8', '\x58');
    const std::string body = "WAVEfmt " + littleEndian(16, 4) + format + "data" +
                             littleEndian(static_cast<std::uint32_t>(data.size()), 4) + data;
    // The outer size leaves out its own 8 bytes: 100 samples make a body of 136.
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string endlessModule()
{
    // Lengths in a module count words of two bytes, so the sample data at the end is 2000 bytes.
    constexpr int sampleWords = 1000;
    std::string module = std::string("endless").append(13, '\0');
    // The first of 31 samples, looped whole; the others are empty.
    module += std::string("tone").append(18, '\0') + bigEndian16(sampleWords) + '\0' + '\x40' + bigEndian16(0) +
              bigEndian16(sampleWords);
    for (int sample = 1; sample < 31; ++sample)
        module += std::string(22, '\0') + bigEndian16(0) + '\0' + '\0' + bigEndian16(0) + bigEndian16(1);
    // One position, of pattern 0, in a song of four channels.
    module += std::string{'\x01', '\0'} + std::string(128, '\0') + "M.K.";
    // 64 rows of 4 channels with 4 bytes each, so row 63 starts at byte 1008.
    std::array<char, 64 * 4 * 4> pattern{};
    // Row 0: the tone, at period 428; row 63: a jump back to position 0.
    pattern[0] = static_cast<char>(428 >> 8);
    pattern[1] = static_cast<char>(428 & 0xff);
    pattern[2] = '\x10';
    pattern[63 * 16 + 2] = '\x0b';
    module.append(pattern.data(), pattern.size());
    // Module samples are signed, so the same swing of 40 is written around zero.
    return module + squareWave(sampleWords * 2, 8, '\x28', '\xd8');
}

} // namespace obrin::soundWriter
