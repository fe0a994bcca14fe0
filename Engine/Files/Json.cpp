#include "Engine/Files/Json.h"

#include "Engine/Base/Log.h"

#include <nlohmann/json.hpp>

namespace obrin::json {

namespace {

using Json = nlohmann::json;

constexpr int deepestNesting = 100;

std::optional<Value> toValue(const Json& node, int depth);

std::optional<Value> containerToValue(const Json& node, int depth)
{
    Value container = node.is_array() ? Value(ValueVector()) : Value(ValueMap());
    for (auto entry = node.begin(); entry != node.end(); ++entry) {
        std::optional<Value> value = toValue(*entry, depth + 1);
        if (!value) {
            return std::nullopt;
        }
        if (node.is_array()) {
            container.editVector().push_back(std::move(*value));
        } else {
            container.editMap().set(entry.key(), std::move(*value));
        }
    }
    return container;
}

std::optional<Value> toValue(const Json& node, int depth)
{
    if (node.is_structured()) {
        return depth < deepestNesting ? containerToValue(node, depth) : std::nullopt;
    }
    if (node.is_string()) {
        return node.get<std::string>();
    }
    if (node.is_boolean()) {
        return node.get<bool>();
    }
    if (node.is_number_integer()) {
        return node.get<std::int64_t>();
    }
    return node.is_number() ? Value(node.get<double>()) : Value();
}

Json toJson(const Value& value)
{
    Json node;
    switch (value.type()) {
    case Value::Type::Null:
        return node;
    case Value::Type::Bool:
        return value.asBool();
    case Value::Type::Integer:
        return value.asInt64();
    case Value::Type::Real:
        return value.asDouble();
    case Value::Type::String:
        return value.asString();
    case Value::Type::Vector:
        node = Json::array();
        for (const Value& entry : value.asVector()) {
            node.push_back(toJson(entry));
        }
        break;
    case Value::Type::Map:
        node = Json::object();
        for (const auto& [key, entry] : value.asMap()) {
            node[key] = toJson(entry);
        }
        break;
    }
    return node;
}

} // namespace

std::optional<Value> parse(std::string_view text, std::string_view sourceName)
{
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    std::optional<Value> value = root.is_discarded() ? std::nullopt : toValue(root, 0);
    if (!value) {
        logWarning("Cannot read %s: %s", sourceName,
                   root.is_discarded() ? "it is not JSON" : "it is nested too deeply");
    }
    return value;
}

std::string serialize(const Value& value)
{
    constexpr int indent = 2;
    return toJson(value).dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

} // namespace obrin::json
