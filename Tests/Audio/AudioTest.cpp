/*
 * Drives the audio player through its public calls and checks which sounds report their end, how
 * volumes are limited and which names are accepted. Time passes only through `update`, and end
 * callbacks write names into `ended`. What got through to the output is read back from `audio()`.
 */
#include "Engine/Audio/Audio.h"

#include "Tests/Support/Engine/EngineTest.h"

#include <cmath>

namespace obrin {
namespace {

class AudioTest : public EngineTest {
protected:
    // Plays the sound first, since the callback is attached by its id, and copies the name into
    // the callback because that runs after this method has returned.
    SoundId playAndNoteEnd(const std::string& name, bool loop = false)
    {
        const SoundId id = player.play(name, loop);
        player.onFinished(id, [=, this] { ended.push_back(name); });
        return id;
    }

    Audio& player = *Audio::getInstance();
    std::vector<std::string> ended;
};

TEST_F(AudioTest, OnlyASoundThatPlaysToItsEndCallsBack)
{
    playAndNoteEnd("click");
    playAndNoteEnd("music", true);
    player.stop(playAndNoteEnd("stopped"));
    const SoundId paused = playAndNoteEnd("paused");
    player.pause(paused);
    // Long enough for "click" to end. The loop, the stopped sound and the paused one stay silent,
    // and a paused sound still counts as playing.
    player.update(60);
    EXPECT_THAT(ended, testing::ElementsAre("click"));
    EXPECT_TRUE(player.isPlaying(paused));

    player.resumeAll();
    player.update(60);
    EXPECT_THAT(ended, testing::ElementsAre("click", "paused"));
}

// "first" stops "second" from within its callback, so "second" never reports. The sound started
// there survives the change and reports its own end.
TEST_F(AudioTest, ACallbackMayStopAndStartSounds)
{
    player.onFinished(player.play("first"), [this] {
        player.stopAll();
        playAndNoteEnd("next");
    });
    playAndNoteEnd("second");
    player.update(60);
    player.update(60);
    EXPECT_THAT(ended, testing::ElementsAre("next"));
}

TEST_F(AudioTest, VolumesClampAndWhatDoesNotPlayIsIgnored)
{
    EXPECT_EQ(player.play(""), noSound);
    // Volumes are kept between 0 and 1: 3 becomes 1, and a value that is not a number becomes 0.
    player.play("loud", false, 3);
    player.setVolume(player.play("quiet"), NAN);
    const SoundId over = player.play("over", false, 0.5);
    player.stop(over);
    // A stopped id and `noSound` are both ignored, so "over" keeps its 0.5 although 1 is set
    // afterwards.
    for (const SoundId id : {over, noSound}) {
        player.setVolume(id, 1);
        player.pause(id);
        player.stop(id);
    }
    ASSERT_THAT(audio().names(), testing::ElementsAre("loud", "quiet", "over"));
    EXPECT_EQ(audio().sounds()[0].volume, 1);
    EXPECT_EQ(audio().sounds()[1].volume, 0);
    EXPECT_EQ(audio().sounds()[2].volume, 0.5);
}

// A title names a sound by its file among the game's: one through a folder, above it or from the root is refused.
TEST_F(AudioTest, ASoundIsNamedByItsFileAlone)
{
    for (const char* path :
         {"/etc/passwd", "../../Titles/Attic_0/attic_0_resource_1/loud.wav", "Titles/x.mp3", "..", "a\\b.mp3"}) {
        // Clearing the log for each path ties the warning to this one. Preloading and playing are
        // both refused before anything reaches the output.
        clearLog();
        player.preload(path);
        EXPECT_EQ(player.play(path), noSound) << path;
        EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr(path)));
    }
    EXPECT_THAT(audio().names(), testing::IsEmpty());
    EXPECT_THAT(audio().preloaded(), testing::IsEmpty());
    // Dots within a plain file name are allowed, even several.
    EXPECT_NE(player.play("pinpon.mp3"), noSound);
    EXPECT_NE(player.play("pop.short.mp3"), noSound);
}

} // namespace
} // namespace obrin
