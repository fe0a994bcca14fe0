#include "Engine/Audio/SoundFile.h"

#include "Tests/Support/Engine/SoundWriter.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr int outputRate = 44'100;
constexpr int outputFrameBytes = 4;

std::optional<SoundFile> read(const std::string& bytes)
{
    std::string fault;
    return SoundFile::read(bytes, fault);
}

// Its headers tell what a WAV or an MP3 decodes to at the mixer's rate, before any of it is decoded; a cut keeps that
// kind of file and is as long as asked, or shorter.
TEST(SoundFileTest, TheHeadersTellTheLengthAndACutKeepsTheKind)
{
    const struct {
        const char* what;
        std::string bytes;
        SoundFile::Kind kind;
        std::int64_t frames;
        int rate;
    } cases[]{
        {"a clip", soundWriter::wave(22'050, 22'050), SoundFile::Kind::Wave, 22'050, 22'050},
        {"150 kB at 10 Hz", soundWriter::wave(10, 150'000), SoundFile::Kind::Wave, 150'000, 10},
        {"150 kB at 1 Hz", soundWriter::wave(1, 150'000), SoundFile::Kind::Wave, 150'000, 1},
        {"an mp3", soundWriter::silentMp3(40), SoundFile::Kind::Mpeg, 40 * 1152, 44'100},
        {"an mp3 behind its tag", std::string("ID3\x03\0\0\0\0\0\x05", 10) + "12345" + soundWriter::silentMp3(3),
         SoundFile::Kind::Mpeg, 3 * 1152, 44'100},
    };
    for (const auto& [what, bytes, kind, frames, rate] : cases) {
        const auto file = read(bytes);
        ASSERT_TRUE(file) << what;
        EXPECT_EQ(file->kind(), kind) << what;
        EXPECT_EQ(file->frames(), frames) << what;
        EXPECT_EQ(file->rate(), rate) << what;
        const std::int64_t outputFrames = (frames * outputRate + rate - 1) / rate;
        EXPECT_EQ(file->decodedBytes(outputRate, outputFrameBytes), outputFrames * outputFrameBytes) << what;

        const auto cut = read(file->cut(frames / 3));
        ASSERT_TRUE(cut) << what;
        EXPECT_EQ(cut->kind(), kind) << what;
        EXPECT_LE(cut->frames(), frames / 3) << what;
        EXPECT_GT(cut->frames(), frames / 3 - 1152) << what;
        EXPECT_EQ(read(file->cut(frames))->frames(), frames) << what;
    }
}

// What only decoding could tell the length of is of no known length, whatever its name; what is no sound is refused.
TEST(SoundFileTest, AModuleHasNoLengthAndDamageIsRefused)
{
    const auto module = read(soundWriter::endlessModule());
    ASSERT_TRUE(module);
    EXPECT_EQ(module->kind(), SoundFile::Kind::Other);
    EXPECT_EQ(module->decodedBytes(outputRate, outputFrameBytes), std::nullopt);

    const std::string wave = soundWriter::wave(8000, 100);
    for (const std::string& bad : {std::string(), soundWriter::silentMp3(1).substr(0, 10), wave.substr(0, 30),
                                   std::string(wave).replace(22, 2, "\0\0", 2)}) {
        std::string fault;
        EXPECT_FALSE(SoundFile::read(bad, fault));
        EXPECT_FALSE(fault.empty());
    }
}

} // namespace
} // namespace obrin
