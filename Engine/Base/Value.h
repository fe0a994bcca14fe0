#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace obrin {

/// The most values that a reader takes from one file, counted through all its lists and maps as they are read, where
/// its caller names no other bound: those of a whole backup, so that every file that a restore writes reads back.
inline constexpr std::size_t mostValuesOfAFile = 1'000'000;

class Value;
class ValueMap;
using ValueVector = std::vector<Value>;

/// A piece of game data: null, a truth value, a number, a text, a list or a map.
///
/// Reading never fails. Null reads as 0, "", false or an empty list or map, and text, numbers and truth values
/// convert into one another: "2.7" is the int 2, "abc" is 0, "0" and "false" are false.
class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Vector, Map };

    Value() noexcept;
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    Value(const char* value);
    Value(std::string_view value);
    Value(std::string value);
    Value(ValueVector value);
    Value(ValueMap value);
    Value(const void*) = delete; // A pointer would otherwise become a truth value.

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static const Value& null();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isString() const { return type_ == Type::String; }
    bool isVector() const { return type_ == Type::Vector; }
    bool isMap() const { return type_ == Type::Map; }

    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    std::string asString() const;
    /// The text of a text value without a copy; empty for a value of any other type.
    std::string_view textView() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// The entry of a map or a list; null when there is none.
    const Value& operator[](std::string_view key) const;
    const Value& at(std::ptrdiff_t index) const;

    /// For changing in place. A value of another type becomes an empty list or map first.
    ValueVector& editVector();
    ValueMap& editMap();

    bool operator==(const Value& other) const;

    /// A readable rendering, for logs and failed tests.
    std::string describe() const;

private:
    union Payload {
        bool truth;
        std::int64_t integer;
        double real;
        std::string* text;
        ValueVector* vector;
        ValueMap* map;
    };

    Type type_ = Type::Null;
    Payload payload_{};
};

/// Values by name, sorted by name. Reading an absent key gives null and adds nothing.
class ValueMap {
public:
    using Entries = std::map<std::string, Value, std::less<>>;

    ValueMap();
    ValueMap(std::initializer_list<Entries::value_type> entries);
    ValueMap(const ValueMap& other);
    ValueMap(ValueMap&& other) noexcept;
    ValueMap& operator=(ValueMap other) noexcept;
    ~ValueMap();

    static const ValueMap& none();

    const Value& operator[](std::string_view key) const;
    /// Whether the key is there and its value is not null.
    bool has(std::string_view key) const;

    void set(std::string_view key, Value value);
    /// The value under the key, added as null when absent, for changing in place.
    Value& edit(std::string_view key);
    void erase(std::string_view key);
    void clear();

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }

    bool operator==(const ValueMap& other) const;

private:
    Entries entries_;
};

/// The list's entry, or null beyond its ends.
const Value& valueAt(const ValueVector& list, std::ptrdiff_t index);

/// Adds to `count` the value and every value in its lists and maps, and stops once the count is past `most`.
void countValues(const Value& value, std::size_t& count, std::size_t most);

} // namespace obrin
