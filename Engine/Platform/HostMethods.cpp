/*
 * Keeps functions under text keys behind a mutex, so that threads may define, look up and call
 * them at once. The lock covers the lookup but not the call, so a method can still be running
 * after it was undefined.
 */
#include "Engine/Platform/HostMethods.h"

#include <utility>

namespace obrin {

namespace {

std::string keyOf(const MethodName& name)
{
    // The signature is part of the key, so overloads such as "A.f(I)V" and "A.f(Z)V" stay apart.
    return std::string(name.owner).append(".").append(name.name).append(name.signature);
}

} // namespace

template <class Arguments>
void MethodTableOf<Arguments>::define(const MethodName& name, Method method)
{
    const std::lock_guard lock(mutex_);
    methods_[keyOf(name)] = std::move(method);
}

template <class Arguments>
void MethodTableOf<Arguments>::undefine(const MethodName& name)
{
    const std::lock_guard lock(mutex_);
    methods_.erase(keyOf(name));
}

template <class Arguments>
bool MethodTableOf<Arguments>::has(const MethodName& name) const
{
    const std::lock_guard lock(mutex_);
    return methods_.contains(keyOf(name));
}

template <class Arguments>
std::optional<Value> MethodTableOf<Arguments>::call(const MethodName& name, Arguments arguments) const
{
    std::unique_lock lock(mutex_);
    const auto found = methods_.find(keyOf(name));
    if (found == methods_.end()) {
        return std::nullopt;
    }
    // A copy, run unlocked: the method may call, define or undefine others, or itself.
    const Method method = found->second;
    lock.unlock();
    return method(std::forward<Arguments>(arguments));
}

// The templates' bodies are here, so another argument type needs its own line to link.
template class MethodTableOf<ValueVector&&>;

} // namespace obrin
