#pragma once

#include "Engine/Base/Value.h"

namespace obrin {

/// Comparing, searching and dumping game data.
class ValueHelper {
public:
    ValueHelper() = delete;

    /// Of the same type and content. Lists, however deep, may differ in their order.
    static bool isEqual(const Value& a, const Value& b);
    /// Unless `ordered`, it is enough that the sizes agree and each entry of `a` is somewhere in `b`.
    static bool isEqualVector(const ValueVector& a, const ValueVector& b, bool ordered);
    static bool isEqualMap(const ValueMap& a, const ValueMap& b);
    static bool isEqualIntKeyMap(const std::map<int, Value>& a, const std::map<int, Value>& b);
    /// Also when its value is null.
    static bool isExistsKey(const ValueMap& map, std::string_view key);
    static bool isExistsKey(const std::map<int, Value>& map, int key);

    static bool isContainsValue(const ValueVector& values, const Value& value);
    static bool isContainsValue(const std::vector<std::string>& texts, std::string_view text);
    static bool isContainsValue(const std::vector<int>& numbers, int number);
    /// 3, 3.0 and "3" all match 3.
    static bool isContainsValueAsInt(const ValueVector& values, const Value& value);
    static const ValueMap& getValueMapFromMap(const ValueMap& map, std::string_view key);

    static std::vector<double> sort(std::vector<double> numbers, bool ascending);
    /// The character at the index of a UTF-8 text; empty beyond its ends.
    static std::string substr(std::string_view text, int index);

    /// Logs the value, in debug mode only.
    static void dumpValue(std::string_view title, const Value& value);
    static void dumpValue(const Value& value) { dumpValue({}, value); }
    static std::string getDumpString(const Value& value, int depth = 1);
};

} // namespace obrin
