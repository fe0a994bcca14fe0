/*
 * Compares, searches and dumps trees of Value. isEqual picks the comparison by type, and the list
 * and map comparisons call it again for their entries, so nested data is compared to its full
 * depth. A list reached through isEqual is compared without regard to order, even inside a list
 * that was compared with `ordered`. getDumpString recurses in the same way and hands the depth
 * down for the indent.
 */
#include "Classes/Core/ValueHelper.h"

#include "Classes/Core/Common.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {
namespace {

// Compares the maps pair by pair as they iterate, so both must list their keys in the same order,
// as sorted maps do.
template <class SortedMap>
bool haveEqualEntries(const SortedMap& a, const SortedMap& b)
{
    return std::ranges::equal(a, b, [](const auto& left, const auto& right) {
        return left.first == right.first && ValueHelper::isEqual(left.second, right.second);
    });
}

std::size_t utf8Length(unsigned char firstByte)
{
    // The first byte alone tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE3 gives 3 and 0xF0
    // gives 4.
    return firstByte <= 0x7F ? 1 : firstByte <= 0xDF ? 2 : firstByte <= 0xEF ? 3 : 4;
}

std::string indent(int depth)
{
    // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would make a string of these two characters.
    return std::string(4 * static_cast<std::size_t>(std::max(depth, 0)), ' ');
}

// Entries are indented by `depth` and the closing bracket by one level less. At depth 1, a list of
// the integer 7 gives "VECTOR(1)(", then "INTEGER(7)," behind four spaces, then ")," at the
// margin.
std::string dumpVector(const ValueVector& vector, int depth)
{
    std::string text = formatText("VECTOR(%d)(\n", vector.size());
    for (const Value& entry : vector)
        text += indent(depth) + ValueHelper::getDumpString(entry, depth + 1);
    return text + indent(depth - 1) + "),\n";
}

std::string dumpMap(const ValueMap& map, int depth)
{
    std::string text = formatText("MAP(%d){\n", map.size());
    for (const auto& [key, entry] : map)
        text += indent(depth) + formatText("\"%s\": ", key) + ValueHelper::getDumpString(entry, depth + 1);
    return text + indent(depth - 1) + "},\n";
}

} // namespace

bool ValueHelper::isEqual(const Value& a, const Value& b)
{
    // Beyond this check `b` has the type of `a`, so one test of `a` picks the accessor for both.
    // An Integer 3 and a Real 3.0 already differ here.
    if (a.type() != b.type())
        return false;
    if (a.isVector())
        return isEqualVector(a.asVector(), b.asVector(), false);
    return a.isMap() ? isEqualMap(a.asMap(), b.asMap()) : a == b;
}

bool ValueHelper::isEqualVector(const ValueVector& a, const ValueVector& b, bool ordered)
{
    if (ordered)
        return std::ranges::equal(a, b, isEqual);
    // Repeats are not counted: [1, 1, 2] matches [1, 2, 2]. Which list comes first matters too:
    // [1, 1, 2] matches [1, 2, 3], but not the other way round.
    return a.size() == b.size() &&
           std::ranges::all_of(a, [&b](const Value& entry) { return isContainsValue(b, entry); });
}

bool ValueHelper::isEqualMap(const ValueMap& a, const ValueMap& b)
{
    return haveEqualEntries(a, b);
}

bool ValueHelper::isEqualIntKeyMap(const std::map<int, Value>& a, const std::map<int, Value>& b)
{
    return haveEqualEntries(a, b);
}

bool ValueHelper::isExistsKey(const ValueMap& map, std::string_view key)
{
    return std::ranges::any_of(map, [key](const auto& entry) { return entry.first == key; });
}

bool ValueHelper::isExistsKey(const std::map<int, Value>& map, int key)
{
    return map.contains(key);
}

bool ValueHelper::isContainsValue(const ValueVector& values, const Value& value)
{
    return std::ranges::any_of(values, [&value](const Value& entry) { return isEqual(entry, value); });
}

bool ValueHelper::isContainsValue(const std::vector<std::string>& texts, std::string_view text)
{
    return std::ranges::find(texts, text) != texts.end();
}

bool ValueHelper::isContainsValue(const std::vector<int>& numbers, int number)
{
    return std::ranges::find(numbers, number) != numbers.end();
}

bool ValueHelper::isContainsValueAsInt(const ValueVector& values, const Value& value)
{
    return std::ranges::find(values, value.asInt(), &Value::asInt) != values.end();
}

const ValueMap& ValueHelper::getValueMapFromMap(const ValueMap& map, std::string_view key)
{
    return map[key].asMap();
}

std::vector<double> ValueHelper::sort(std::vector<double> numbers, bool ascending)
{
    std::ranges::stable_sort(numbers);
    if (!ascending)
        std::ranges::reverse(numbers);
    return numbers;
}

std::string ValueHelper::substr(std::string_view text, int index)
{
    // Characters differ in their number of bytes, so the index is reached by walking from the
    // start: in "aéb", index 2 skips one byte, then two, and gives "b". A negative index never
    // equals `count` and ends in the empty result.
    for (int count = 0; !text.empty(); ++count) {
        const std::string_view character = text.substr(0, utf8Length(text.front()));
        if (count == index)
            return std::string(character);
        // Removes the size of what was taken, not the length that the first byte promised, which
        // could run past the end of a text cut short.
        text.remove_prefix(character.size());
    }
    return {};
}

void ValueHelper::dumpValue(std::string_view title, const Value& value)
{
    // The dump is built inside the callback, so a large value costs nothing unless the callback
    // runs.
    Common::performProcessForDebug([&] { logInfo("%s\n%s", title, getDumpString(value)); });
}

std::string ValueHelper::getDumpString(const Value& value, int depth)
{
    switch (value.type()) {
    case Value::Type::Bool:
        return formatText("BOOLEAN(%s),\n", value.asBool() ? "true" : "false");
    case Value::Type::Integer:
        return formatText("INTEGER(%d),\n", value.asInt64());
    case Value::Type::Real:
        return formatText("DOUBLE(%f),\n", value.asDouble());
    case Value::Type::String:
        return formatText("STRING(%s),\n", value.asString());
    case Value::Type::Vector:
        return dumpVector(value.asVector(), depth);
    case Value::Type::Map:
        return dumpMap(value.asMap(), depth);
    case Value::Type::Null:
        break;
    }
    return "NONE,\n";
}

} // namespace obrin
