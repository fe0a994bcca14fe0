/*
 * Matches a key against a room's entries in the order they were listed. The builder functions
 * differ in two flags: whether "use_" goes before the word, and whether the word need only begin
 * the key. Since find() stops at the first entry that fits, a broad entry has to come after the
 * narrower ones it would swallow.
 */
#include "Classes/Stages/Shared/Kit/KeyTable.h"

#include <algorithm>

namespace obrin::rooms {

std::string KeyEntry::key() const
{
    return isItemUse ? std::string(usePrefixText) + word : word;
}

bool KeyEntry::matches(std::string_view candidate) const
{
    // usePrefix("1") matches "use_1" and also "use_12"; use("1") matches "use_1" alone.
    return isPrefix ? candidate.starts_with(key()) : candidate == key();
}

KeyEntry exact(std::string_view key, Handler handler)
{
    return {.word = std::string(key), .handler = std::move(handler)};
}

KeyEntry prefix(std::string_view beginning, Handler handler)
{
    return {.isPrefix = true, .word = std::string(beginning), .handler = std::move(handler)};
}

KeyEntry use(std::string_view word, Handler handler)
{
    return {.isItemUse = true, .word = std::string(word), .handler = std::move(handler)};
}

KeyEntry usePrefix(std::string_view beginning, Handler handler)
{
    return {.isItemUse = true, .isPrefix = true, .word = std::string(beginning), .handler = std::move(handler)};
}

KeyEntry anyKey(Handler handler)
{
    return prefix("", std::move(handler));
}

KeyTable::KeyTable() = default;
KeyTable::KeyTable(std::initializer_list<KeyEntry> entries) : entries_(entries) {}
KeyTable::KeyTable(const KeyTable& other) = default;
KeyTable& KeyTable::operator=(const KeyTable& other) = default;
KeyTable::~KeyTable() = default;

const KeyEntry* KeyTable::find(std::string_view key) const
{
    const auto found = std::ranges::find_if(entries_, [key](const KeyEntry& entry) { return entry.matches(key); });
    // This points into the table, so it holds only until the table is assigned to or destroyed.
    return found != entries_.end() ? &*found : nullptr;
}

bool KeyTable::hasItemUses() const
{
    // An anyKey() entry does not count here, though its empty prefix matches "use_" keys too.
    return std::ranges::any_of(entries_, &KeyEntry::isItemUse);
}

} // namespace obrin::rooms
