#include "Classes/Actions/StageRegistry.h"

#include "Engine/Base/Singleton.h"

#include <map>

namespace obrin {
namespace {

template <class T>
using ByKey = std::map<std::string, T, std::less<>>;

// A function, because the rooms register while statics are still being initialised.
ByKey<StageRegistry::Factory>& factories()
{
    static ByKey<StageRegistry::Factory> table;
    return table;
}

struct Scripts : Singleton<Scripts> {
    ByKey<std::unique_ptr<CustomActionManager>> instances;
};

std::unique_ptr<CustomActionManager> makeScript(std::string_view key)
{
    const auto found = factories().find(key);
    return found != factories().end() ? found->second() : std::make_unique<CustomActionManager>();
}

} // namespace

void StageRegistry::add(std::string_view key, Factory factory)
{
    factories()[std::string(key)] = factory;
}

std::vector<std::string> StageRegistry::keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, factory] : factories())
        keys.push_back(key);
    return keys;
}

CustomActionManager* StageRegistry::getInstance(std::string_view key)
{
    if (!factories().contains(key))
        key = defaultKey;

    auto& script = Scripts::getInstance()->instances[std::string(key)];
    if (!script) {
        // Stored first: an item that the repair pass hands out redraws the item bar, which asks for the script.
        script = makeScript(key);
        script->initWithManager();
    }
    return script.get();
}

CustomActionManager* StageRegistry::scriptFor(std::string_view key)
{
    CustomActionManager* script = getInstance(key);
    script->onPicked();
    return script;
}

} // namespace obrin
