#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

#include <string>

/// What the mermaid's sea and the sky island have in common. Their pictures fade in with `quiet`, the sound a room
/// gives a step that has none of its own.
namespace obrin::rooms {

/// The wound is bandaged, and in the pool of back 130 the dolphin is well again and turns round.
Handler bandageDolphin(std::string quiet = {});
/// The hammer cracks the stone, which falls apart in three pictures and opens the back.
Handler crackStoneWithHammer(std::string quiet = {});

} // namespace obrin::rooms
