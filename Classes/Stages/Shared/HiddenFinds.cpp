/*
 * Opens hiding places either by a hammer blow or by showing an opened shelf and fading out what it
 * holds.
 */
#include "Classes/Stages/Shared/HiddenFinds.h"

namespace obrin::rooms {

void smashWithHammer(Cue& cue, const Prop& broken, Vec2 grip, const char* crashSound)
{
    Prop hammer = cue.anchored("sup_%d_hammer.png", grip);
    // The grip is the one the hammer is anchored by, so the two must stay equal. `broken` comes
    // from the caller.
    const HammerWork blow{
        .grip = grip,
        .smokeAt = {0.5, 0.45},
        .smokeSpread = {0.25, 0.2},
        .shown = {broken},
        .angle = -45,
        .zOrder = 1,
        .sounds = crashSound,
    };

    cue.put(hammer, 0.85, 0.4).then(stock::hammerAction(hammer, cue, blow));
}

void takeFromShelf(Cue& cue, const char* shelfPattern, const char* contentsPattern)
{
    Prop shelf = cue.hidden(shelfPattern);
    // As a child of the shelf the contents fade in with it, and afterwards they alone fade out.
    Prop contents = shelf.shown(contentsPattern);
    cue.wait(0.3).sound("box.mp3").put(shelf, 0.5, 0.5).fadeOut(contents, 0.7);
}

void takePictureFromShelf(Cue& cue)
{
    takeFromShelf(cue, "sup_%d_shelf_1.png", "sup_%d_picture.png");
}

} // namespace obrin::rooms
