#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The contraptions of the land of paper, which other rooms have too.
namespace obrin::rooms {

/// For `prefix("bar")`: the bar slides to the notch that the key names. A tap on the notch it is in does nothing.
void slideBar(Cue& cue);
/// The bar visits the notches in the order of its answer, without end.
void slideBarInOrder(Cue& cue);
/// Water runs down the pipe into the bucket of back 101, which is given back.
Prop pourWaterIntoBucket(Cue& cue);
/// The same, and the full bucket is taken.
void fillAndTakeBucket(Cue& cue);
/// The bucket's weight pulls the hook down.
void hangBucket(Cue& cue);
/// In the pop-up: the paper is folded into a toy.
void foldToy(Cue& cue);

} // namespace obrin::rooms
