#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace obrin::rooms {

class Cue;

/// What a room does for one key: it makes pictures and appends steps.
using Handler = std::function<void(Cue&)>;

/// A key that begins with this names an item that was used on the room.
inline constexpr std::string_view usePrefixText = "use_";

struct KeyEntry {
    /// Whether the word is what follows "use_".
    bool isItemUse = false;
    bool isPrefix = false;
    std::string word;
    Handler handler;

    /// The whole key, or its beginning.
    std::string key() const;
    bool matches(std::string_view key) const;
};

KeyEntry exact(std::string_view key, Handler handler);
KeyEntry prefix(std::string_view beginning, Handler handler);
/// "use_" and this word. The item sound plays before the handler runs.
KeyEntry use(std::string_view word, Handler handler);
KeyEntry usePrefix(std::string_view beginning, Handler handler);
KeyEntry anyKey(Handler handler);

/// A hook's table of contents. The first entry that matches is taken.
class KeyTable {
public:
    KeyTable();
    KeyTable(std::initializer_list<KeyEntry> entries);
    KeyTable(const KeyTable& other);
    KeyTable& operator=(const KeyTable& other);
    ~KeyTable();

    const std::vector<KeyEntry>& entries() const { return entries_; }
    const KeyEntry* find(std::string_view key) const;
    bool hasItemUses() const;

private:
    std::vector<KeyEntry> entries_;
};

} // namespace obrin::rooms
