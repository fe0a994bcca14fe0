#include "Classes/Utils/AndroidHelper.h"

#include "Classes/Utils/HostClass.h"
#include "Engine/Base/Log.h"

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

// Backups cross here, so no line of the log tells a value.

Value textToObject(const Value& text)
{
    Value object = java::transSafeString.ask({text});
    if (object.isNull()) {
        logWarning("残念でした。メソッドがありません");
    }
    return object;
}

Value convertEach(const ValueVector& list, Value convert(const Value&))
{
    ValueVector converted;
    converted.reserve(list.size());
    for (const Value& entry : list) {
        converted.push_back(convert(entry));
    }
    return converted;
}

Value mapToObject(const ValueMap& map)
{
    if (map.empty()) {
        return {};
    }
    ValueMap object;
    for (const auto& [key, value] : map) {
        const Value keyObject = textToObject(key);
        Value valueObject = AndroidHelper::transformToJObject(value);
        if (keyObject.isNull()) {
            logInfo("keystがnull");
        }
        if (valueObject.isNull()) {
            logInfo("valueobjがnull");
        }
        object.set(keyObject.asString(), std::move(valueObject));
    }
    return object;
}

} // namespace

Value AndroidHelper::transformToValue(const Value& object)
{
    switch (object.type()) {
    case Value::Type::Null:
        logInfo("オブジェクトなし");
        return {};
    case Value::Type::Integer:
        return object.asDouble();
    case Value::Type::Vector:
        logInfo("Arrayクラスです");
        return convertEach(object.asVector(), transformToValue);
    case Value::Type::Map: {
        logInfo("Mapクラスです");
        ValueMap map;
        for (const auto& [key, entry] : object.asMap()) {
            map.set(key, transformToValue(entry));
        }
        return map;
    }
    default:
        return object;
    }
}

Value AndroidHelper::transformToJObject(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Null:
        logInfo("%s value is null!", __func__);
        return textToObject("");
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
        return convertEach(value.asVector(), transformToJObject);
    case Value::Type::Map:
        return mapToObject(value.asMap());
    }
    return {};
}

} // namespace obrin
