#include "Classes/Utils/AndroidHelper.h"

#include "Classes/Utils/HostClass.h"
#include "Engine/Base/Log.h"

#include <type_traits>
#include <utility>

namespace obrin {

namespace {

namespace java {
constexpr HostClass host{"ValueToObjectBridge"};
constexpr auto transInt = host.optional("transInt", "(I)Ljava/lang/Object;");
constexpr auto transDouble = host.optional("transDouble", "(D)Ljava/lang/Object;");
// Bytes travel as a text.
constexpr auto transSafeString = host.optional("transSafeString", "([B)Ljava/lang/Object;");
} // namespace java

// Backups cross here, so no line of the log tells a value, and none is written for each entry: a backup holds a
// million of them.

/// What a conversion into objects met on its way, told once at its end.
struct Losses {
    bool anyKey = false;
    bool anyValue = false;
};

Value textToObject(const Value& text)
{
    Value object = java::transSafeString.ask({text});
    if (object.isNull()) {
        logWarning("残念でした。メソッドがありません");
    }
    return object;
}

// Given a value that is no longer needed (not const), each entry is let go of once it is converted: a backup is large,
// and it and its objects are then never both held whole.
template <class Given>
Value toObject(Given& given, Losses& losses);

template <class Given>
Value listToObject(Given& given, Losses& losses)
{
    ValueVector converted;
    converted.reserve(given.asVector().size());
    if constexpr (std::is_const_v<Given>) {
        for (const Value& entry : given.asVector()) {
            converted.push_back(toObject(entry, losses));
        }
    } else {
        for (Value& entry : given.editVector()) {
            converted.push_back(toObject(entry, losses));
            entry = Value();
        }
    }
    return converted;
}

template <class Given>
Value mapToObject(Given& given, Losses& losses)
{
    const ValueMap& map = given.asMap();
    if (map.empty()) {
        return {};
    }
    ValueMap object;
    for (const auto& [key, value] : map) {
        const Value keyObject = textToObject(key);
        Value valueObject;
        if constexpr (std::is_const_v<Given>) {
            valueObject = toObject(value, losses);
        } else {
            Value& entry = given.editMap().edit(key);
            valueObject = toObject(entry, losses);
            entry = Value();
        }
        losses.anyKey = losses.anyKey || keyObject.isNull();
        losses.anyValue = losses.anyValue || valueObject.isNull();
        object.set(keyObject.asString(), std::move(valueObject));
    }
    return object;
}

template <class Given>
Value toObject(Given& given, Losses& losses)
{
    // No value crosses as an empty text.
    const Value empty("");
    const Value& value = given.isNull() ? empty : given;
    switch (value.type()) {
    case Value::Type::Null:
        return {};
    case Value::Type::Bool:
    case Value::Type::Integer:
        // The host's int has 32 bits; a greater number crosses whole as a real.
        return std::in_range<int>(value.asInt64()) ? java::transInt.ask({value.asInt()})
                                                   : java::transDouble.ask({value.asDouble()});
    case Value::Type::Real:
        return java::transDouble.ask({value});
    case Value::Type::String:
        return textToObject(value);
    case Value::Type::Vector:
        return listToObject(given, losses);
    case Value::Type::Map:
        return mapToObject(given, losses);
    }
    return {};
}

template <class Given>
Value transform(Given& value)
{
    if (value.isNull()) {
        logInfo("%s value is null!", "transformToJObject");
    }
    logInfo("%s start", "transformToJObject");
    Losses losses;
    Value object = toObject(value, losses);
    if (losses.anyKey) {
        logInfo("keystがnull");
    }
    if (losses.anyValue) {
        logInfo("valueobjがnull");
    }
    return object;
}

Value objectToValue(const Value& object)
{
    switch (object.type()) {
    case Value::Type::Integer:
        return object.asDouble();
    case Value::Type::Vector: {
        ValueVector list;
        list.reserve(object.asVector().size());
        for (const Value& entry : object.asVector()) {
            list.push_back(objectToValue(entry));
        }
        return list;
    }
    case Value::Type::Map: {
        ValueMap map;
        for (const auto& [key, entry] : object.asMap()) {
            map.set(key, objectToValue(entry));
        }
        return map;
    }
    default:
        return object;
    }
}

} // namespace

Value AndroidHelper::transformToValue(const Value& object)
{
    if (object.isNull()) {
        logInfo("オブジェクトなし");
        return {};
    }
    if (object.isVector()) {
        logInfo("Arrayクラスです");
    } else if (object.isMap()) {
        logInfo("Mapクラスです");
    }
    Value value = objectToValue(object);
    logInfo("end : %s", __func__);
    return value;
}

Value AndroidHelper::transformToJObject(const Value& value)
{
    return transform(value);
}

Value AndroidHelper::transformToJObject(Value&& value)
{
    return transform(value);
}

} // namespace obrin
