/*
 * Carries calls between the bridges and the host by method name. On the way out, call and ask
 * share invoke, whose empty optional means that the host lacks the method; on the way in, define
 * wraps a bridge's handler.
 */
#include "Classes/Utils/HostClass.h"

#include "Engine/Base/Log.h"

#include <utility>

namespace obrin {

Value NativeMethod::Arguments::take(int index) const
{
    return index >= 0 && index < std::ssize(values) ? std::exchange(values[index], Value()) : Value();
}

bool HostMethod::call(ValueVector arguments) const
{
    return invoke(std::move(arguments)).has_value();
}

Value HostMethod::ask(ValueVector arguments) const
{
    return invoke(std::move(arguments)).value_or(Value{});
}

std::optional<Value> HostMethod::invoke(ValueVector&& arguments) const
{
    std::optional<Value> result = HostMethods::getInstance()->call(name, std::move(arguments));
    if (!result && isRequired) {
        logWarning("Classes/Utils/%s: the host lacks %s%s", name.owner, name.name, name.signature);
    }
    return result;
}

void NativeMethod::define(std::function<void(Arguments)> body) const
{
    NativeMethods::getInstance()->define(name, [body = std::move(body)](ValueVector&& values) {
        // The arguments are passed by reference and end with this call, so a body that works on
        // later must take or copy them.
        body({values});
        return Value{};
    });
}

Value textArray(const std::vector<std::string>& texts)
{
    return ValueVector(texts.begin(), texts.end());
}

} // namespace obrin
