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

/// Functions by name, each called with `Arguments`. It lets the game and its host call each other without linking to
/// each other.
template <class Arguments>
class MethodTableOf {
public:
    using Method = std::function<Value(Arguments arguments)>;

    void define(const MethodName& name, Method method);
    void undefine(const MethodName& name);
    bool has(const MethodName& name) const;
    /// The method's result (null for none); nothing when there is no such method.
    std::optional<Value> call(const MethodName& name, Arguments arguments = {}) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Method> methods_;
};

/// The arguments are handed over to the method, so that it may keep a large document without copying it.
using MethodTable = MethodTableOf<ValueVector&&>;

/// What the host offers and the game's bridges call.
class HostMethods : public MethodTable, public Singleton<HostMethods> {};

/// What the bridges offer for the host's answers, which always come on the main thread. An answer's values are handed
/// over with it, so that a bridge may keep a large document without copying it.
class NativeMethods : public MethodTableOf<ValueVector&&>, public Singleton<NativeMethods> {};

} // namespace obrin
