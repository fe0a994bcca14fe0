#pragma once

#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The hints that the New Year room of 2023 and the valley have in common.
namespace obrin::rooms {

/// Marks, a picture turned upright, a row of marks as long as back 1000's code, a switch, and books that slide into
/// line.
KeyTable marksAndBooksHintKeys();

} // namespace obrin::rooms
