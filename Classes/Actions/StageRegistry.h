#pragma once

#include "Classes/Actions/CustomActionManager.h"

#include <memory>

namespace obrin {

/// Finds a room's script by its stage key. The rooms fill it themselves, so nothing has to include one.
class StageRegistry {
public:
    using Factory = std::unique_ptr<CustomActionManager> (*)();

    /// The key of the room that also serves every unknown key.
    static constexpr std::string_view defaultKey = "loghouse";

    /// A later factory for the same key replaces the earlier.
    static void add(std::string_view key, Factory factory);
    /// Sorted.
    static std::vector<std::string> keys();

    /// The script's one instance, made on first use. Never null.
    static CustomActionManager* getInstance(std::string_view key);
    /// The same, told that it has been picked for a title.
    static CustomActionManager* scriptFor(std::string_view key);
};

/// Registers a script when the program starts: `const StageRegistration<PartyActionManager> registration{"party"};`
template <std::derived_from<CustomActionManager> Script>
struct StageRegistration {
    explicit StageRegistration(std::string_view key)
    {
        StageRegistry::add(key, [] { return std::unique_ptr<CustomActionManager>(new Script); });
    }
};

} // namespace obrin
