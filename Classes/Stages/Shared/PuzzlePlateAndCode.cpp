/*
 * Shows the ice puzzle as the player left it when the plate goes on, and gathers the handlers for
 * the hints. The code hint is spelled from the answer itself, so the two cannot drift apart.
 */
#include "Classes/Stages/Shared/PuzzlePlateAndCode.h"

#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Hints.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr int puzzleBack = 3010;
constexpr int codeHintBack = 121;
constexpr int codeAnswerBack = 110;

// Only one hint spells out a code; the others keep time.
void flashCodeMarks(Cue& cue)
{
    cue.wait(0.7);
    // For an answer "AB", the picture ending in "A" flashes for 2 seconds and then the one ending
    // in "B". An empty answer adds no flashes, and only the wait is looped.
    if (cue.id() == codeHintBack) {
        for (char mark : answerText(codeAnswerBack))
            cue.flash(cue.hidden("sup_%d_hint_%s.png", std::string(1, mark)), 0.5, 1.0, 0.5);
    }
    cue.loop();
}

} // namespace

void placePlateShowingPuzzle(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_plate.png"), 0.5, 0.7, "koto.mp3");
    // State 1 has a picture of its own; any other state shows the plain back.
    Prop puzzle =
        liveSwitchState() == 1 ? cue.hidden("sup_%d_0_1.png", puzzleBack) : cue.hidden("back_%d.png", puzzleBack);
    cue.sound("shine_2.mp3").put(puzzle, 0.5, 0.7, ".mp3").sound(mysterySound);
}

KeyTable codeAndBucketHintKeys()
{
    return {
        exact("hint", flashMark()),     exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
        exact("hints", flashCodeMarks), exact("switches", cycleSwitchStates()), exact("switches_item", cycleCubeFaces),
        exact("bucket", restOnBucket),
    };
}

} // namespace obrin::rooms
