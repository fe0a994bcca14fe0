#pragma once

#include "Engine/Platform/HostMethods.h"

namespace obrin {

/// A method that the host offers to a bridge.
struct HostMethod {
    MethodName name;
    /// Whether a host without it is at fault, and is reported.
    bool isRequired = false;

    /// False when the host lacks the method. The arguments are handed over.
    bool call(ValueVector arguments = {}) const;
    /// The method's result; null when the host lacks it.
    Value ask(ValueVector arguments = {}) const;

private:
    std::optional<Value> invoke(ValueVector&& arguments) const;
};

/// A method that a bridge offers to the host, for its answers.
struct NativeMethod {
    /// One that the host left out reads as null.
    struct Arguments {
        ValueVector& values;

        const Value& operator[](int index) const { return valueAt(values, index); }
        /// The value itself, so that a large one is not copied. It reads as null afterwards.
        Value take(int index) const;
    };

    MethodName name;

    void define(std::function<void(Arguments)> body) const;
};

/// A bridge's counterpart in the host. Each bridge lists its methods through one at the top of its source file.
struct HostClass {
    std::string_view owner;

    constexpr HostMethod required(std::string_view name, std::string_view signature) const
    {
        return {{owner, name, signature}, true};
    }

    constexpr HostMethod optional(std::string_view name, std::string_view signature) const
    {
        return {{owner, name, signature}, false};
    }

    constexpr NativeMethod native(std::string_view name, std::string_view signature) const
    {
        return {{owner, name, signature}};
    }
};

/// An array of texts, as the host takes one.
Value textArray(const std::vector<std::string>& texts);

} // namespace obrin
