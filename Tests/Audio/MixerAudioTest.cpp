#include "Engine/Audio/MixerAudio.h"

#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Support/Engine/SoundWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace obrin {
namespace {

using soundWriter::silentMp3;

class MixerAudioTest : public EngineTest {
protected:
    MixerAudioTest()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        player.setBackend(openMixerAudio());
        resources.write("click.mp3", silentMp3(4));
        resources.write("music.mp3", silentMp3(2000));
    }

    /// `patience` in steps of 5 ms, for a sound that never ends.
    bool playsToItsEnd(const std::string& name, int patience = 2000)
    {
        const auto hasEnded = std::make_shared<bool>(false);
        player.onFinished(player.play(name), [=] { *hasEnded = true; });
        for (; patience > 0 && !*hasEnded; --patience) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            player.update(0);
        }
        return *hasEnded;
    }

    Audio& player = *Audio::getInstance();
};

TEST_F(MixerAudioTest, EffectsEndWhileLoopsPausedSoundsAndMusicGoOn)
{
    const SoundId music = player.play("music.mp3");
    const SoundId secondMusic = player.play("music.mp3");
    const SoundId loop = player.play("click.mp3", true);
    const SoundId paused = player.play("click.mp3");
    player.pause(paused);
    ASSERT_TRUE(playsToItsEnd("click.mp3"));
    ASSERT_TRUE(playsToItsEnd("click.mp3"));
    for (const SoundId id : {music, secondMusic, loop, paused}) {
        EXPECT_TRUE(player.isPlaying(id)) << id;
    }
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

TEST_F(MixerAudioTest, MusicTooLongToDecodeIsStreamed)
{
    resources.write("long.mp3", silentMp3(25'000));
    player.stop(player.play("music.mp3"));
    EXPECT_NE(player.play("long.mp3"), noSound);
}

TEST_F(MixerAudioTest, AMissingSoundIsNoErrorAndABadOneIsReportedByName)
{
    player.preload("absent.mp3");
    EXPECT_EQ(player.play("absent.mp3"), noSound);
    EXPECT_THAT(warnings(), testing::IsEmpty());

    resources.write("empty.mp3", "");
    resources.write("cut.mp3", silentMp3(1).substr(0, 10));
    resources.write("text.mp3", std::string(1 << 20, 'x'));
    for (const char* name : {"empty.mp3", "cut.mp3", "text.mp3"}) {
        clearLog();
        EXPECT_EQ(player.play(name), noSound);
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr(name)));
    }
    EXPECT_NE(player.play("music.mp3"), noSound);
}

// What the decoder says goes straight to the standard error, past the log. A clip is handed to it as a file of its
// own, cut from the sound, and that file must be one it takes without a word, with a tag before its frames or none.
TEST_F(MixerAudioTest, TheDecoderTakesAClipWithoutAComplaint)
{
    resources.write("tagged.mp3", std::string("ID3\x03\0\0\0\0\0\x05", 10) + "12345" + silentMp3(4));
    std::fflush(stderr);
    const int standardError = ::dup(STDERR_FILENO);
    const std::string said = writable.path("stderr.txt");
    const int capture = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, STDERR_FILENO);
    const bool played = playsToItsEnd("click.mp3") && playsToItsEnd("tagged.mp3");
    std::fflush(stderr);
    ::dup2(standardError, STDERR_FILENO);
    ::close(standardError);
    ::close(capture);
    ASSERT_TRUE(played);
    std::ifstream file(said);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "");
}

// Clips that decode far beyond their files, resampled to the mixer's rate: 150 kB of samples at 10 Hz and at 1 Hz,
// and a module of 4 kB that never ends. While the music takes the stream, the first two are cut at three minutes and
// the module, whose length its header does not tell, is refused; with the stream free, the module is streamed. Memory
// grows by the two clips at their longest and what the resampler holds while one decodes, and the rest plays on.
TEST_F(MixerAudioTest, WhatASoundDecodesToIsBoundedBeforeItIsDecoded)
{
    constexpr long mostGrowth = 5 * mostClipBytes >> 20;
    resources.write("slow.wav", soundWriter::wave(10, 150'000));
    resources.write("slowest.wav", soundWriter::wave(1, 150'000));
    resources.write("endless.mod", soundWriter::endlessModule());
    resetPeakMemory();
    const long before = peakMegabytes();

    const SoundId music = player.play("music.mp3", true);
    for (const char* clip : {"slow.wav", "slowest.wav"}) {
        clearLog();
        EXPECT_NE(player.play(clip), noSound) << clip;
        EXPECT_THAT(warnings(), testing::IsEmpty()) << clip;
    }
    EXPECT_EQ(player.play("endless.mod"), noSound);
    EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("endless.mod")));
    ASSERT_TRUE(playsToItsEnd("click.mp3"));
    EXPECT_LT(peakMegabytes() - before, mostGrowth);

    player.stop(music);
    const SoundId streamed = player.play("endless.mod");
    EXPECT_NE(streamed, noSound);
    ASSERT_TRUE(playsToItsEnd("click.mp3"));
    EXPECT_TRUE(player.isPlaying(streamed));
    EXPECT_LT(peakMegabytes() - before, mostGrowth);
}

// The device is a file that the mixer writes as fast as it mixes, so that minutes of sound are heard in moments, and
// what reached the device is counted by its frames.
class MixedFramesTest : public MixerAudioTest {
protected:
    MixedFramesTest()
    {
        player.setBackend(nullptr);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "0", 1);
        player.setBackend(openMixerAudio());
    }

    ~MixedFramesTest() override
    {
        ::unsetenv("SDL_DISKAUDIOFILE");
        ::unsetenv("SDL_DISKAUDIODELAY");
    }

    /// The frames from the first that the device heard to the last, once the sound has played to its end while the
    /// silent music holds the stream; none when it never ends.
    std::int64_t framesHeard(const std::string& name)
    {
        player.play("music.mp3", true);
        if (!playsToItsEnd(name, 20'000))
            return 0;
        player.setBackend(nullptr);
        std::ifstream file(output, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        std::vector<std::uint32_t> frames(bytes.size() / sizeof(std::uint32_t));
        std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(std::uint32_t));
        const auto first = std::ranges::find_if(frames, [](std::uint32_t frame) { return frame != 0; });
        const auto last = std::find_if(frames.rbegin(), frames.rend(), [](std::uint32_t frame) { return frame != 0; });
        return first == frames.end() ? 0 : last.base() - first;
    }

    const std::string output = writable.path("device.raw");
};

// Effects are often longer than a moment: a door that creaks for 45 s, a machine that hums for two minutes. They play
// whole though the music takes the stream; only one beyond what a clip may hold is cut, at that length.
TEST_F(MixedFramesTest, AnEffectPlaysToItsEndWhileTheMusicTakesTheStreamUnlessItIsLongerThanAClipHolds)
{
    constexpr std::int64_t mostSeconds = mostClipBytes / (mixerRate * mixerBytesPerFrame);
    const struct {
        int rate;
        int seconds;
        std::int64_t heard;
    } cases[] = {
        {8'000, 45, 45}, {8'000, mostSeconds + 30, mostSeconds}, {96'000, 100, 100}, // plain samples of 9.6 MB
    };
    for (const auto& [rate, seconds, heard] : cases) {
        resources.write("effect.wav", soundWriter::wave(rate, seconds * rate));
        EXPECT_NEAR(static_cast<double>(framesHeard("effect.wav")) / mixerRate, static_cast<double>(heard), 0.05)
            << seconds << " s";
        player.setBackend(openMixerAudio());
    }
}

TEST_F(MixerAudioTest, NoDeviceIsNoError)
{
    player.setBackend(nullptr);
    ::setenv("SDL_AUDIODRIVER", "none-at-all", 1);
    EXPECT_EQ(openMixerAudio(), nullptr);
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

} // namespace
} // namespace obrin
