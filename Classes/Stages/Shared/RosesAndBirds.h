#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The garden chores that the mushroom room and its relatives have in common.
namespace obrin::rooms {

/// The can passes over the bed of back 46, and roses come up.
void waterRoses(Cue& cue);
/// The bird that the key numbers takes its place. The last of the three opens the box with the key.
void perchBirdByKeyBox(Cue& cue);
/// A towel zigzags over the stain, which gives way to what it hid.
Handler towelOffStain(Name stain, Name hidden, Name towel);

} // namespace obrin::rooms
