#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The five lines that a brush paints across a view, in the workshop and the handcraft room.
namespace obrin::rooms {

/// The brush sweeps along one line (0 to 4, from the top), and the line stays painted. Other numbers paint nothing.
Steps brushAction(const Prop& view, int line, ShowType type);
/// In an answer: the lines are painted once, in the order of the entry's code.
void paintLinesInOrder(Cue& cue);

} // namespace obrin::rooms
