#pragma once

#include <map>
#include <mutex>
#include <string>

namespace obrin {

/// What waits for the host's answers, by key. An unknown key gives an empty entry. Safe on any thread.
template <class Entry>
class Completions {
public:
    void put(const std::string& key, Entry entry)
    {
        edit(key, [&](Entry& stored) { stored = std::move(entry); });
    }

    /// Hands `change` the key's entry, a new one when there was none, and gives its result.
    auto edit(const std::string& key, auto change)
    {
        const std::scoped_lock lock(mutex_);
        return change(entries_[key]);
    }

    bool has(const std::string& key) const
    {
        const std::scoped_lock lock(mutex_);
        return entries_.contains(key);
    }

    Entry peek(const std::string& key) const
    {
        const std::scoped_lock lock(mutex_);
        const auto found = entries_.find(key);
        return found == entries_.end() ? Entry{} : found->second;
    }

    /// Removes the entry before anyone calls it, so a retry made inside the call can use the key again.
    Entry take(const std::string& key)
    {
        const std::scoped_lock lock(mutex_);
        auto node = entries_.extract(key);
        return node ? std::move(node.mapped()) : Entry{};
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

} // namespace obrin
