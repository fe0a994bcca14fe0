/*
 * Plays two one-off scenes, the shelf and the button, and two hints, the flags and the paper. The
 * paper's hint is timed by waits inside one joint step, so each delay there counts from the same
 * start and not from the piece before.
 */
#include "Classes/Stages/Shared/ShelfFlagsAndPaper.h"

#include "Classes/Core/Common.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Hints.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin::rooms {

void openShelfWithBox(Cue& cue)
{
    constexpr int shelfBack = 13;
    Prop view = cue.hidden("back_%d.png", shelfBack);
    // A child of the view, so it can wait unseen until the view is up.
    Prop shelf = view.hidden("sup_%d_0_1.png", shelfBack);
    view.dress(shelfBack);

    cue.put(view, 0.5, 0.7).put(shelf, 0.5, 0.7, "box_1.mp3");
}

void pressButton(Cue& cue)
{
    cue.put(cue.hidden("anim_%d.png"), 0.5, 0.5, "keyboard.mp3");
    cue.put(cue.hidden("back_%d_1.png"), 0.5, 0.5, mysterySound);
}

void waveFlags(Cue& cue)
{
    Node* view = cue;
    Sprite* bar = Sprite::createRectangle({0.025 * cue.width(), cue.height()}, Common::getColorFromHex("029d8f"));
    // The bar is added only when both the view and the rectangle exist; the flags flash either
    // way.
    if (view && bar) {
        // The bar is in place before any step runs, a fortieth of the view's width and as high as
        // the view.
        bar->setPosition(cue.center());
        view->addChild(bar);
    }
    flashMarksInTurn(cue, {.pattern = "flags_hint_%d.png", .count = 5, .before = 1.0});
}

// Every piece is laid out at once, each second one of a pair a second later; the turns follow the second pieces.
void foldPaper(Cue& cue)
{
    ActionList pieces;
    for (int pair = 0; pair < 3; ++pair) {
        Prop first = cue.hidden("sup_%d_hint_%d.png", 2 * pair);
        Prop second = cue.hidden("sup_%d_hint_%d.png", 2 * pair + 1);
        pieces.push_back(put(first));
        pieces.push_back(wait(1.0).put(second));

        // Pieces 0 and 1 share a pivot and turn at the same moment, so they swing as one sheet.
        if (pair == 0) {
            first.pivotAt({0.3, 0.5});
            second.pivotAt({0.3, 0.5});
            pieces.push_back(wait(1.5).rotateBy(first, 1.0, -90));
            pieces.push_back(wait(1.5).rotateBy(second, 1.0, -90));
        } else if (pair == 2) {
            // Only piece 4 turns here, raised so that it passes over piece 5.
            first.z(1).pivotAt({0.7, 0.5});
            pieces.push_back(wait(1.5).rotateBy(first, 1.0, -90));
        }
    }
    // Counting this wait, first pieces come at 1 second, second ones at 2, and the turns run from
    // 2.5 to 3.5.
    cue.wait(1.0).together(pieces);
}

} // namespace obrin::rooms
