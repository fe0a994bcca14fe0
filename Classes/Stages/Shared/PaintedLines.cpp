/*
 * Paints lines with a brush, one at a time or as a whole code. The single stroke is the building
 * block: the answer makes one for each line and lets the code choose their order.
 */
#include "Classes/Stages/Shared/PaintedLines.h"

#include <iterator>

namespace obrin::rooms {
namespace {

/// The heights of the five lines, from the top, as fractions of the view.
constexpr double lineHeights[]{0.72, 0.61, 0.49, 0.38, 0.28};
// Taken from the table, so a height added there also widens the range of accepted lines.
constexpr int lineCount = std::size(lineHeights);

} // namespace

Steps brushAction(const Prop& view, int line, ShowType type)
{
    if (line < 0 || line >= lineCount)
        return {};

    // The brush starts at 0.1 of the width and ends at 0.9.
    Prop brush = view.hidden("sup_%d_brush.png").setPosition(view.at(0.1, lineHeights[line])).z(1);
    const Steps stroke = put(brush, 0.1, 0.1)
                             .sound("brush.mp3", {.view = type})
                             .moveBy(brush, 0.3, view.at(0.8, 0), Ease::inOut(1.3))
                             .fadeOut(brush, 0.3)
                             .discard(brush);
    Prop paint = view.reused("sup_%d_%d.png", line);
    // The paint waits for the 0.2 s in which the brush appears, so it comes up during the sweep.
    return together({stroke, wait(0.2).put(paint, 0.3, 0.0)});
}

void paintLinesInOrder(Cue& cue)
{
    ActionList strokes;
    for (int line = 0; line < lineCount; ++line)
        strokes.push_back(brushAction(cue, line, cue.view()));
    cue.then(stock::backActionForAnswer(cue.id(), "useInput", 1.0, 0.5, strokes, 1));
}

} // namespace obrin::rooms
