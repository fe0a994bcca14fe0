/*
 * Gives rooms short functions for the game state that the managers hold. Reads and direct writes
 * of flags go to the data manager at once, while the queue functions hand their ids to the answer
 * and warp managers, to be applied later. Text from answers and keys becomes numbers through
 * numberAt(), and the switch functions look into the live view. Nothing is cached here, so each
 * call sees the present state.
 */
#include "Classes/Stages/Shared/Kit/PlayState.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/WarpManager.h"

#include <charconv>

namespace obrin::rooms {
namespace {

DataManager& data()
{
    return *DataManager::getInstance();
}

SwitchSprite* switchAt(int index)
{
    const auto& switches = SupplementsManager::getInstance()->getSwitchSprites(false);
    // The signed size keeps the comparison free of unsigned conversion, and a negative or too
    // large index gives null.
    return index >= 0 && index < std::ssize(switches) ? switches[index].get() : nullptr;
}

} // namespace

bool flag(double id)
{
    return data().getEnableFlagWithFlagID(id);
}

bool allFlags(std::initializer_list<double> ids)
{
    return data().getEnableFlagWithFlagIDs(ids);
}

bool holdsItem(int id)
{
    return data().findItemWithItemID(id);
}

int temporaryFlag(std::string_view key, ShowType view)
{
    return data().getTemporaryFlag(key, view).asInt();
}

void setTemporaryFlag(std::string_view key, int value)
{
    data().setTemporaryFlag(key, value);
}

int otherFlag(std::string_view key)
{
    return data().getOtherFlag(key).asInt();
}

void setOtherFlag(std::string_view key, int value)
{
    data().setOtherFlag(key, value);
}

void queueItem(int id)
{
    AnswerManager::getInstance()->pushBackItemID(id);
}

void queueItemRemoval(int id)
{
    AnswerManager::getInstance()->pushBackRemoveItemID(id);
}

void queueFlag(double id)
{
    // Until the tap completes, flag() does not report an id that is only queued here.
    AnswerManager::getInstance()->pushBackFlagID(id);
}

void queueWarp(int back)
{
    WarpManager::getInstance()->pushWarp(back);
}

void moveSilentlyTo(int back)
{
    DataManager::getInstance()->setNowBack(back, ReplaceType::InPlace, false);
}

std::string answerText(int back, std::string_view entry)
{
    return data().getAnswerString(back, entry);
}

std::vector<int> answerDigits(int back, std::string_view entry)
{
    std::vector<int> digits;
    for (const char& character : answerText(back, entry))
        digits.push_back(numberAt({&character, 1}, 0));
    return digits;
}

int numberAt(std::string_view text, std::size_t index)
{
    int number = 0;
    // Parsing stops at the first character that does not fit: "12a" from 0 gives 12. If no number
    // starts at the index, or it is too large for an int, from_chars leaves the 0 in place.
    if (index < text.size())
        std::from_chars(text.data() + index, text.data() + text.size(), number);
    return number;
}

const ValueMap& backGadgetData(std::string_view group, int back, int index)
{
    return data().getSpriteMapInCustomSupplementsMap(group, back, false, index);
}

const ValueMap& itemGadgetData(std::string_view group, int item, int index)
{
    return data().getSpriteMapInCustomSupplementsMap(group, item, true, index);
}

ValueMap backParticleData(int back, int entry)
{
    const ValueVector& list = data().getParticleVector(false, back);
    // The whole list goes along because an entry may take values from another one in it.
    return SupplementsManager::getParticleMapFromCopy(valueAt(list, entry).asMap(), list);
}

Prop liveSwitch(int index)
{
    return {switchAt(index), data().getNowBack()};
}

int liveSwitchState(int index)
{
    const SwitchSprite* gadget = switchAt(index);
    // A missing switch reads the same as one in state 0; where that matters, test liveSwitch()
    // first.
    return gadget ? gadget->getIndex() : 0;
}

} // namespace obrin::rooms
