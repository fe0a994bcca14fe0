/*
 * Registers the host's methods for one class of the game and posts calls back to it. Each method
 * is known by class, name and signature together, and the bridge remembers its own so that the
 * destructor can withdraw them.
 */
#include "Host/Bridge.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

namespace obrin::host {

Texts Crossing<Texts>::read(const Value& value)
{
    Texts texts;
    for (const Value& entry : value.asVector()) {
        texts.push_back(entry.asString());
    }
    return texts;
}

// Made on the main thread, with the host.
Bridge::Bridge(std::string_view className)
    : className_(className), mainThread_(Director::getInstance()->mainThreadQueue())
{
}

Bridge::~Bridge()
{
    for (const auto& [name, signature] : offers_) {
        HostMethods::getInstance()->undefine({className_, name, signature});
    }
}

void Bridge::define(std::string_view name, std::string signature, MethodTable::Method method)
{
    HostMethods::getInstance()->define({className_, name, signature}, std::move(method));
    // Comes second because it moves the signature that the line above still needs.
    offers_.push_back({std::string(name), std::move(signature)});
}

void Bridge::post(std::string_view name, std::string signature, ValueVector arguments) const
{
    // Captures copies and not the bridge itself, which may be gone by the time the main thread
    // runs this.
    mainThread_.post([className = className_, name = std::string(name), signature = std::move(signature),
                      arguments = std::move(arguments)]() mutable {
        if (!NativeMethods::getInstance()->call({className, name, signature}, std::move(arguments))) {
            logWarning("The game has no native method %s.%s%s", className, name, signature);
        }
    });
}

} // namespace obrin::host
