#pragma once

#include "Classes/Core/ShowType.h"
#include "Classes/Stages/Shared/Kit/Prop.h"
#include "Engine/Base/Value.h"

/// What rooms read and write most, in a word. For the rest they go to the managers themselves.
namespace obrin::rooms {

bool flag(double id);
bool allFlags(std::initializer_list<double> ids);
bool holdsItem(int id);

/// An unset flag reads as 0. The photo view sees the temporary flags as they were when it was taken.
int temporaryFlag(std::string_view key, ShowType view = ShowType::Live);
void setTemporaryFlag(std::string_view key, int value);
int otherFlag(std::string_view key);
void setOtherFlag(std::string_view key, int value);

// These wait for the end of the tap, and apply only when it completes with true.
void queueItem(int id);
void queueItemRemoval(int id);
void queueFlag(double id);
void queueWarp(int back);

/// The player stands on another back at once, with no new view and no sound: the view on screen already shows it.
void moveSilentlyTo(int back);

std::string answerText(int back, std::string_view entry = "useInput");
/// A character that is no digit counts as 0.
std::vector<int> answerDigits(int back, std::string_view entry = "useInput");
/// The number that begins at the index; 0 when there is none, or the text is shorter.
int numberAt(std::string_view text, std::size_t index);

/// An entry of the "sprites" of a gadget group, such as "switchSprites"; empty when there is none.
const ValueMap& backGadgetData(std::string_view group, int back, int index = 0);
const ValueMap& itemGadgetData(std::string_view group, int item, int index = 0);
/// An entry of a back's particle list, with what it copies from another; empty when there is none.
ValueMap backParticleData(int back, int entry);

/// A switch of the live view, and the state it shows; empty and 0 when there is none.
Prop liveSwitch(int index = 0);
int liveSwitchState(int index = 0);

} // namespace obrin::rooms
