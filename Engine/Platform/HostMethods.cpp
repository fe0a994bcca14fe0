#include "Engine/Platform/HostMethods.h"

namespace obrin {

namespace {

std::string keyOf(const MethodName& name)
{
    return std::string(name.owner).append(".").append(name.name).append(name.signature);
}

} // namespace

void MethodTable::define(const MethodName& name, Method method)
{
    const std::lock_guard lock(mutex_);
    methods_[keyOf(name)] = std::move(method);
}

void MethodTable::undefine(const MethodName& name)
{
    const std::lock_guard lock(mutex_);
    methods_.erase(keyOf(name));
}

bool MethodTable::has(const MethodName& name) const
{
    const std::lock_guard lock(mutex_);
    return methods_.contains(keyOf(name));
}

std::optional<Value> MethodTable::call(const MethodName& name, const ValueVector& arguments) const
{
    std::unique_lock lock(mutex_);
    const auto found = methods_.find(keyOf(name));
    if (found == methods_.end()) {
        return std::nullopt;
    }
    // A copy, run unlocked: the method may call, define or undefine others, or itself.
    const Method method = found->second;
    lock.unlock();
    return method(arguments);
}

} // namespace obrin
