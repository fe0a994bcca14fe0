/*
 * Answers each hook by looking its key up in that hook's table and handing the result to
 * perform(), which builds a Cue, lets the handler add steps to it and sets it going. Hooks that
 * take a Completion either move it into the cue or, on an early return, call it with true
 * themselves.
 */
#include "Classes/Stages/Shared/Kit/RoomScript.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin::rooms {
namespace {

constexpr std::string_view itemSound = "pa.mp3";

/// Without an entry there are no steps, and only the closing step runs.
void perform(const KeyEntry* entry, const std::string& key, Cue::Setting setting)
{
    // An item-use key starts with usePrefixText, which is cut off so that the handler sees only
    // the rest. The word's length is therefore counted from the start of the shortened key.
    // Without an entry the whole key is kept and that length is 0.
    const std::size_t wordStart = entry && entry->isItemUse ? usePrefixText.size() : 0;
    Cue cue(std::move(setting), key.substr(wordStart), entry ? entry->word.size() : 0);
    if (entry)
        entry->handler(cue);
    cue.perform();
}

int nowBack()
{
    // Read at the moment of the call, for the hooks that are not given a back by their caller.
    return DataManager::getInstance()->getNowBack();
}

} // namespace

RoomScript::RoomScript() = default;
RoomScript::~RoomScript() = default;

void RoomScript::initWithManager()
{
    if (repair == Repair::OnFirstUse)
        bugFix();
}

void RoomScript::backAction(const std::string& key, int back, Node* node, ShowType view)
{
    perform(tables.back.find(key), key, {.node = node, .back = back, .view = view});
}

void RoomScript::itemBackActionWithNode(const std::string& key, Node* node, ShowType view, int angle)
{
    logInfo("%s :%s angle:%d", "itemBackActionWithNode", key, angle);
    perform(tables.itemBack.find(key), key, {.node = node, .back = nowBack(), .view = view, .angle = angle});
}

void RoomScript::showHintAction(const std::string& key, Node* node, ShowType view, int id)
{
    perform(tables.hint.find(key), key, {.node = node, .back = id, .view = view});
}

void RoomScript::showAnswerAction(const std::string& key, Node* node, ShowType view, int id)
{
    perform(tables.answer.find(key), key, {.node = node, .back = id, .view = view});
}

void RoomScript::touchAction(const std::string& key, Node* node, Completion completion)
{
    if (touchLog == TouchLog::Named)
        logInfo("%s : %s", "touchAction", key);
    else if (touchLog == TouchLog::Bare)
        logInfo("key=%s", key);
    const KeyEntry* entry = tables.touch.find(key);
    // An unknown key still counts as an item use if it has the prefix and this table has item
    // uses. It then gets the sound and a cue without steps, while other unknown keys complete at
    // once.
    const bool isItemUse = entry ? entry->isItemUse : key.starts_with(usePrefixText) && tables.touch.hasItemUses();
    if (!entry && !isItemUse)
        return completion(true);

    if (isItemUse)
        playNow(itemSound);
    perform(entry, key, {.node = node, .back = nowBack(), .completion = std::move(completion)});
}

void RoomScript::itemAction(const std::string& key, PopUpLayer* popUp, Completion completion)
{
    // The pop-up must be tested first, because its picture is read below. An unknown key in a
    // table that has entries still goes through perform().
    if (!popUp || tables.item.entries().empty())
        return completion(true);
    perform(tables.item.find(key), key,
            {.node = popUp->itemPicture(), .back = nowBack(), .popUp = popUp, .completion = std::move(completion)});
}

void RoomScript::arrowAction(const std::string& key, Node* node, Completion completion)
{
    const KeyEntry* entry = tables.arrow.find(key);
    // With Arrows::NextFrame an unknown key falls through with a null entry, which leaves the
    // completion to the cue.
    if (!entry && otherArrows == Arrows::AtOnce)
        return completion(true);
    perform(entry, key, {.node = node, .back = nowBack(), .completion = std::move(completion)});
}

} // namespace obrin::rooms
