#pragma once

#include "Engine/Platform/HostMethods.h"
#include "Engine/Scene/WorkQueue.h"

#include <type_traits>

namespace obrin::host {

using Text = std::string;
using Texts = std::vector<std::string>;

struct Bytes {
    std::string data;
};

/// How a type crosses between the game and the host: its code in a signature, and its form as a Value.
template <class T>
struct Crossing;

template <>
struct Crossing<void> {
    static constexpr std::string_view code = "V";
};

template <>
struct Crossing<bool> {
    static constexpr std::string_view code = "Z";
    static bool read(const Value& value) { return value.asBool(); }
};

template <>
struct Crossing<int> {
    static constexpr std::string_view code = "I";
    static int read(const Value& value) { return value.asInt(); }
};

template <>
struct Crossing<float> {
    static constexpr std::string_view code = "F";
    static float read(const Value& value) { return static_cast<float>(value.asDouble()); }
};

template <>
struct Crossing<double> {
    static constexpr std::string_view code = "D";
    static double read(const Value& value) { return value.asDouble(); }
};

template <>
struct Crossing<Text> {
    static constexpr std::string_view code = "Ljava/lang/String;";
    static Text read(const Value& value) { return value.asString(); }
};

template <>
struct Crossing<Texts> {
    static constexpr std::string_view code = "[Ljava/lang/String;";
    static Texts read(const Value& value);
};

template <>
struct Crossing<Bytes> {
    static constexpr std::string_view code = "[B";
    static Bytes read(const Value& value) { return {value.asString()}; }
};

template <>
struct Crossing<Value> {
    static constexpr std::string_view code = "Ljava/lang/Object;";
    static const Value& read(const Value& value) { return value; }
};

/// The host's end of one of the game's bridges. Signatures follow from the C++ types, so the two cannot disagree.
/// The methods are withdrawn when this object goes.
class Bridge {
public:
    explicit Bridge(std::string_view className);
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;
    ~Bridge();

    /// Offers a method to the game, which may call it on any thread.
    template <class Function>
    void offer(std::string_view name, Function function)
    {
        offerFunction(name, std::function(std::move(function)));
    }

    /// Offers a method that has nothing to do on a desktop.
    template <class... Parameters>
    void accept(std::string_view name)
    {
        define(name, signatureOf<void, Parameters...>(), [](const ValueVector&) { return Value(); });
    }

    /// Calls a native method of the bridge on the main thread, and never from inside the game's own call.
    template <class... Arguments>
    void answer(std::string_view name, Arguments&&... arguments) const
    {
        // Built entry by entry, so that a document handed over is moved rather than copied.
        ValueVector values;
        values.reserve(sizeof...(Arguments));
        (values.push_back(toValue(std::forward<Arguments>(arguments))), ...);
        post(name, signatureOf<void, std::decay_t<Arguments>...>(), std::move(values));
    }

private:
    struct Offer {
        std::string name;
        std::string signature;
    };

    template <class Result, class... Parameters>
    static std::string signatureOf()
    {
        std::string signature = "(";
        ((signature += Crossing<std::decay_t<Parameters>>::code), ...);
        return signature.append(")").append(Crossing<Result>::code);
    }

    static Value toValue(const Bytes& bytes) { return bytes.data; }
    static Value toValue(Value value) { return value; }

    /// A value that the method takes whole (a `Value` parameter) is moved out of the arguments, which are handed
    /// over: a document may be large.
    template <class Parameter>
    static decltype(auto) argument(ValueVector& arguments, int index)
    {
        if constexpr (std::is_same_v<Parameter, Value>) {
            return index < std::ssize(arguments) ? std::move(arguments[index]) : Value();
        } else {
            return Crossing<std::decay_t<Parameter>>::read(valueAt(arguments, index));
        }
    }

    template <class Result, class... Parameters>
    void offerFunction(std::string_view name, std::function<Result(Parameters...)> function)
    {
        const auto call = [function]<int... Index>(ValueVector & arguments, std::integer_sequence<int, Index...>)
        {
            return function(argument<Parameters>(arguments, Index)...);
        };
        define(name, signatureOf<Result, Parameters...>(), [call](ValueVector&& arguments) -> Value {
            constexpr std::make_integer_sequence<int, sizeof...(Parameters)> indexes;
            if constexpr (std::is_void_v<Result>) {
                call(arguments, indexes);
                return {};
            } else {
                return call(arguments, indexes);
            }
        });
    }

    void define(std::string_view name, std::string signature, MethodTable::Method method);
    void post(std::string_view name, std::string signature, ValueVector arguments) const;

    std::string className_;
    std::vector<Offer> offers_;
    /// Answers come from threads that may still run once the director has gone.
    WorkQueue::Poster mainThread_;
};

} // namespace obrin::host
