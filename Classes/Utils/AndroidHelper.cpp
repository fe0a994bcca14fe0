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

Value objectToValue(const Value& object)
{
    switch (object.type()) {
    case Value::Type::Integer:
        return object.asDouble();
    case Value::Type::Vector:
        logInfo("Arrayクラスです");
        return convertEach(object.asVector(), AndroidHelper::transformToValue);
    case Value::Type::Map: {
        logInfo("Mapクラスです");
        ValueMap map;
        for (const auto& [key, entry] : object.asMap()) {
            map.set(key, AndroidHelper::transformToValue(entry));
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
    Value value = objectToValue(object);
    logInfo("end : %s", __func__);
    return value;
}

Value AndroidHelper::transformToJObject(const Value& given)
{
    // No value crosses as an empty text.
    const Value empty("");
    if (given.isNull()) {
        logInfo("%s value is null!", __func__);
    }
    const Value& value = given.isNull() ? empty : given;
    logInfo("%s start", __func__);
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
        return convertEach(value.asVector(), transformToJObject);
    case Value::Type::Map:
        return mapToObject(value.asMap());
    }
    return {};
}

} // namespace obrin
