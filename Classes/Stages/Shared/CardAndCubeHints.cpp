/*
 * Hint scenes: two flash marks in turn, one steps through an item's faces, and one only waits. The
 * face count and picture name come from the item's "switchSprites" data.
 */
#include "Classes/Stages/Shared/CardAndCubeHints.h"

#include "Classes/Stages/Shared/Hints.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Base/Log.h"

namespace obrin::rooms {
namespace {

constexpr int sixMarksBack = 102;

Steps flashArrow(const Prop& picture, int face)
{
    return flash(picture.hidden("cube_up_hint_%d.png", face).z(1), 0.5, 0.5, 0.5);
}

} // namespace

void flashCardMarks(Cue& cue)
{
    flashMarksInTurn(cue, {.pattern = "card_hint_%d.png", .count = 3, .before = 0});
}

void flashSixMarks(Cue& cue)
{
    // For any other id the count is 0, so there are no marks to flash.
    flashMarksInTurn(cue, {.count = cue.id() == sixMarksBack ? 6 : 0});
}

void cycleCubeFaces(Cue& cue)
{
    const ValueMap& cube = itemGadgetData("switchSprites", cue.id());
    const int count = cube["count"].asInt();
    const std::string name = cube["name"].asString();
    logInfo("count:%d", count);

    cue.wait(0.7).then(flashArrow(cue, 0));
    // Face 0 is the cue's own picture. With a count of 3, faces 1 and 2 are laid over it, and
    // fading out face 2 brings it back for the next round.
    for (int face = 1; face < count; ++face) {
        logInfo("name:%s", name);
        cue.put(cue.hidden("%s_%d.png", name, face), 0.5, 0.7);
        cue.then(flashArrow(cue, face));
        if (face > 1)
            cue.fadeOut(cue.child("%s_%d.png", name, face - 1), 0);
    }
    cue.fadeOut(cue.child("%s_%d.png", name, count - 1), 0.5).wait(0.7).loop();
}

void restOnBucket(Cue& cue)
{
    // Eight waits of 0.7 s make 5.6 s.
    cue.repeat(8, wait(0.7));
}

} // namespace obrin::rooms
