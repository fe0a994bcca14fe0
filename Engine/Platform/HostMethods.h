#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <functional>
#include <mutex>
#include <optional>

namespace obrin {

/// A method of the host or of a bridge: its class, its name and its signature, such as "(Ljava/lang/String;Z)V".
struct MethodName {
    std::string_view owner;
    std::string_view name;
    std::string_view signature;
};

/// Functions by name. It lets the game and its host call each other without linking to each other.
class MethodTable {
public:
    using Method = std::function<Value(const ValueVector& arguments)>;

    void define(const MethodName& name, Method method);
    void undefine(const MethodName& name);
    bool has(const MethodName& name) const;
    /// The method's result (null for none); nothing when there is no such method.
    std::optional<Value> call(const MethodName& name, const ValueVector& arguments = {}) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Method> methods_;
};

/// What the host offers and the game's bridges call.
class HostMethods : public MethodTable, public Singleton<HostMethods> {};

/// What the bridges offer for the host's answers, which always come on the main thread.
class NativeMethods : public MethodTable, public Singleton<NativeMethods> {};

} // namespace obrin
