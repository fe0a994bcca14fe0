/*
 * Hands out the halves of a paper, swapping them for the joined sheet once both are found, and
 * opens a box on its key.
 */
#include "Classes/Stages/Shared/CrowAndPaper.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr double firstPaperFlag = 15;
constexpr double secondPaperFlag = 17;
constexpr int firstPaperItem = 5;
constexpr int secondPaperItem = 6;
constexpr int joinedPaperItem = 7;

} // namespace

void takeHalfOfPaper(Cue& cue)
{
    const int piece = cue.number();
    // Picking up item 5 while flag 17 is set, or item 6 while flag 15 is set, queues both halves
    // for removal and gives item 7 instead.
    if ((piece == firstPaperItem && flag(secondPaperFlag)) || (piece == secondPaperItem && flag(firstPaperFlag))) {
        queueItemRemoval(firstPaperItem);
        queueItemRemoval(secondPaperItem);
        queueItem(joinedPaperItem);
    } else {
        queueItem(piece);
    }
}

void openCrowBox(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_key.png");
    cue.sound("koto.mp3").put(opened, 0.7, 0.3);
}

} // namespace obrin::rooms
