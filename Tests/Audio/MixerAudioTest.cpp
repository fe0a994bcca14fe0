#include "Engine/Audio/MixerAudio.h"

#include "Tests/Support/Engine/EngineTest.h"

#include <cstdlib>
#include <thread>

namespace obrin {
namespace {

/// Silent mp3 frames, each 26 ms and 417 bytes long.
std::string silence(int frames)
{
    std::string frame = "\xff\xfb\x90\x64";
    frame.resize(417);
    std::string file;
    while (frames-- > 0) {
        file += frame;
    }
    return file;
}

class MixerAudioTest : public EngineTest {
protected:
    MixerAudioTest()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        player.setBackend(openMixerAudio());
        resources.write("click.mp3", silence(4));
        resources.write("music.mp3", silence(2000));
    }

    bool playsToItsEnd(const std::string& name)
    {
        const auto hasEnded = std::make_shared<bool>(false);
        player.onFinished(player.play(name), [=] { *hasEnded = true; });
        for (int patience = 2000; patience > 0 && !*hasEnded; --patience) {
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
    resources.write("long.mp3", silence(25'000));
    player.stop(player.play("music.mp3"));
    EXPECT_NE(player.play("long.mp3"), noSound);
}

TEST_F(MixerAudioTest, AMissingSoundIsNoErrorAndABadOneIsReportedByName)
{
    player.preload("absent.mp3");
    EXPECT_EQ(player.play("absent.mp3"), noSound);
    EXPECT_THAT(warnings(), testing::IsEmpty());

    resources.write("empty.mp3", "");
    resources.write("cut.mp3", silence(1).substr(0, 10));
    resources.write("text.mp3", std::string(1 << 20, 'x'));
    for (const char* name : {"empty.mp3", "cut.mp3", "text.mp3"}) {
        clearLog();
        EXPECT_EQ(player.play(name), noSound);
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr(name)));
    }
    EXPECT_NE(player.play("music.mp3"), noSound);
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
