/*
 * Stores one piece of game data as a type tag beside a union, where texts, lists and maps sit on
 * the heap and belong to the one value that points at them. The tag decides which union member may
 * be read and what the destructor frees, so the two must change together. Number readings funnel
 * through `asInt64` and `asDouble`, while a lookup that finds nothing answers with a shared
 * constant null or an empty container. Chained reads such as `data["a"]["b"]` therefore need no
 * checks between the steps.
 */
#include "Engine/Base/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace obrin {

namespace {

/// The number that the text starts with, whatever the locale; 0 when there is none.
template <class Number>
Number leadingNumber(std::string_view text)
{
    // For blank text the search gives `npos`, which `min` cuts to the length, so that all of it is
    // removed and the result is 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // `from_chars` takes a minus sign but no plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number number = 0;
    // On failure `from_chars` leaves `number` as it was, so text without a number and a number out
    // of range both give 0. As an integer, "1e3" stops at the letter and gives 1; as a double it
    // gives 1000.
    std::from_chars(text.data(), text.data() + text.size(), number);
    // The floating-point reader also accepts "inf" and "nan", which become 0 here.
    return std::isfinite(number) ? number : 0;
}

std::int64_t truncated(double real)
{
    // Just below the 64-bit limit of about 9.22e18, since casting a double beyond that limit is
    // undefined. Clamping does not catch NaN, hence the separate test.
    constexpr double largest = 9.2e18;
    return std::isnan(real) ? 0 : static_cast<std::int64_t>(std::clamp(real, -largest, largest));
}

/// The shortest text that reads back as the same number.
std::string realText(double real)
{
    constexpr double largestPlain = 1e18;
    constexpr double smallestPlain = 1e-6;
    // Fixed style would write 1e300 with 301 digits and overrun the buffer, so it is kept to a
    // middle range: 0.5 gives "0.5", while 1e18 gives "1e+18". Zero falls outside the range too
    // and still gives "0".
    const bool isPlain = std::abs(real) < largestPlain && std::abs(real) >= smallestPlain;
    std::array<char, 64> buffer{};
    const auto style = isPlain ? std::chars_format::fixed : std::chars_format::general;
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), real, style).ptr};
}

} // namespace

Value::Value() noexcept = default;

Value::Value(bool value) : type_(Type::Bool), payload_{.truth = value} {}

Value::Value(int value) : Value(std::int64_t{value}) {}

Value::Value(std::int64_t value) : type_(Type::Integer), payload_{.integer = value} {}

Value::Value(double value) : type_(Type::Real), payload_{.real = value} {}

// A null pointer becomes an empty text, not a null value.
Value::Value(const char* value) : Value(std::string(value ? value : "")) {}

Value::Value(std::string_view value) : Value(std::string(value)) {}

Value::Value(std::string value) : type_(Type::String), payload_{.text = new std::string(std::move(value))} {}

Value::Value(ValueVector value) : type_(Type::Vector), payload_{.vector = new ValueVector(std::move(value))} {}

Value::Value(ValueMap value) : type_(Type::Map), payload_{.map = new ValueMap(std::move(value))} {}

// The payload is copied bitwise first, which is all that null, truth values and numbers need. For
// the heap types that pointer still belongs to `other`, so it must be replaced with a deep copy,
// or both destructors would free it.
Value::Value(const Value& other) : type_(other.type_), payload_(other.payload_)
{
    if (isString()) {
        payload_.text = new std::string(*other.payload_.text);
    } else if (isVector()) {
        payload_.vector = new ValueVector(*other.payload_.vector);
    } else if (isMap()) {
        payload_.map = new ValueMap(*other.payload_.map);
    }
}

// The source keeps its old pointer but turns null, so its destructor frees nothing.
Value::Value(Value&& other) noexcept : type_(std::exchange(other.type_, Type::Null)), payload_(other.payload_) {}

// The parameter is already a copy or a moved value, and it carries the old content away to be
// freed on return. This keeps `value = value.at(0)` sound: the entry is copied before its list
// goes.
Value& Value::operator=(Value other) noexcept
{
    std::swap(type_, other.type_);
    std::swap(payload_, other.payload_);
    return *this;
}

Value::~Value()
{
    if (isString()) {
        delete payload_.text;
    } else if (isVector()) {
        delete payload_.vector;
    } else if (isMap()) {
        delete payload_.map;
    }
}

const Value& Value::null()
{
    static const Value nothing;
    return nothing;
}

bool Value::asBool() const
{
    if (isString()) {
        return !payload_.text->empty() && *payload_.text != "0" && *payload_.text != "false";
    }
    // Goes through the double, so that 0.5 is true although its integer reading is 0. Null, lists
    // and maps come out as 0 and so as false.
    return asDouble() != 0;
}

int Value::asInt() const
{
    using Limits = std::numeric_limits<int>;
    // Clamps rather than wraps: with a 32-bit `int`, 3000000000 reads as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t Value::asInt64() const
{
    switch (type_) {
    case Type::Bool:
        return payload_.truth ? 1 : 0;
    case Type::Integer:
        return payload_.integer;
    case Type::Real:
        return truncated(payload_.real);
    case Type::String:
        return leadingNumber<std::int64_t>(*payload_.text);
    default:
        return 0;
    }
}

double Value::asDouble() const
{
    switch (type_) {
    case Type::Real:
        return payload_.real;
    case Type::String:
        return leadingNumber<double>(*payload_.text);
    default:
        return static_cast<double>(asInt64());
    }
}

std::string Value::asString() const
{
    switch (type_) {
    case Type::Bool:
        return payload_.truth ? "true" : "false";
    case Type::Integer:
        return std::to_string(payload_.integer);
    case Type::Real:
        return realText(payload_.real);
    case Type::String:
        return *payload_.text;
    default:
        return {};
    }
}

// The view points into this value's own text and must not outlive it or a change to it.
std::string_view Value::textView() const
{
    return isString() ? std::string_view(*payload_.text) : std::string_view();
}

const ValueVector& Value::asVector() const
{
    static const ValueVector none;
    return isVector() ? *payload_.vector : none;
}

const ValueMap& Value::asMap() const
{
    return isMap() ? *payload_.map : ValueMap::none();
}

const Value& Value::operator[](std::string_view key) const
{
    return asMap()[key];
}

const Value& Value::at(std::ptrdiff_t index) const
{
    return valueAt(asVector(), index);
}

// Content of another type is lost in the conversion. The reference holds until this value is
// assigned to or destroyed.
ValueVector& Value::editVector()
{
    if (!isVector()) {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the new list passes to this value, which frees it.
        *this = ValueVector();
    }
    return *payload_.vector;
}

ValueMap& Value::editMap()
{
    if (!isMap()) {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the new map passes to this value, which frees it.
        *this = ValueMap();
    }
    return *payload_.map;
}

bool Value::operator==(const Value& other) const
{
    // Nothing is converted for a comparison: the integer 1 differs from the real 1.0 and from the
    // text "1".
    if (type_ != other.type_) {
        return false;
    }
    switch (type_) {
    case Type::Real:
        return payload_.real == other.payload_.real;
    case Type::String:
        return *payload_.text == *other.payload_.text;
    case Type::Vector:
        return *payload_.vector == *other.payload_.vector;
    case Type::Map:
        return *payload_.map == *other.payload_.map;
    default:
        // Truth values and integers compare by number; two nulls both read as 0 and are equal.
        return asInt64() == other.asInt64();
    }
}

std::string Value::describe() const
{
    std::string entries;
    // An entry's rendering is never empty, so empty `entries` means that this is the first one and
    // needs no comma.
    const auto append = [&](const std::string& entry) { entries += entries.empty() ? entry : ", " + entry; };
    switch (type_) {
    case Type::Null:
        return "null";
    case Type::String:
        return '"' + *payload_.text + '"';
    case Type::Vector:
        for (const Value& entry : asVector()) {
            append(entry.describe());
        }
        return '[' + entries + ']';
    case Type::Map:
        for (const auto& [key, entry] : asMap()) {
            append(key + ": " + entry.describe());
        }
        return '{' + entries + '}';
    default:
        return asString();
    }
}

ValueMap::ValueMap() = default;

ValueMap::ValueMap(std::initializer_list<Entries::value_type> entries) : entries_(entries) {}

ValueMap::ValueMap(const ValueMap& other) = default;

ValueMap::ValueMap(ValueMap&& other) noexcept = default;

ValueMap& ValueMap::operator=(ValueMap other) noexcept
{
    entries_.swap(other.entries_);
    return *this;
}

ValueMap::~ValueMap() = default;

const ValueMap& ValueMap::none()
{
    static const ValueMap empty;
    return empty;
}

const Value& ValueMap::operator[](std::string_view key) const
{
    // `std::less<>` lets the map search by the view without building a string.
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? Value::null() : entry->second;
}

bool ValueMap::has(std::string_view key) const
{
    return !(*this)[key].isNull();
}

void ValueMap::set(std::string_view key, Value value)
{
    edit(key) = std::move(value);
}

// The reference stays valid while other keys are added, until this entry is erased or the map
// cleared.
Value& ValueMap::edit(std::string_view key)
{
    return entries_[std::string(key)];
}

void ValueMap::erase(std::string_view key)
{
    if (const auto entry = entries_.find(key); entry != entries_.end()) {
        entries_.erase(entry);
    }
}

void ValueMap::clear()
{
    entries_.clear();
}

bool ValueMap::operator==(const ValueMap& other) const
{
    return entries_ == other.entries_;
}

const Value& valueAt(const ValueVector& list, std::ptrdiff_t index)
{
    // `std::ssize` is signed, so a negative index is not turned into a huge one by the comparison.
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : Value::null();
}

// The count runs on across calls, so the caller sets its start. Begun at 0 with `most` 2, a list
// of three numbers counts itself, then two entries, and stops at 3: a result above `most` means
// too many, not the true total. Recursion goes as deep as the nesting.
void countValues(const Value& value, std::size_t& count, std::size_t most)
{
    ++count;
    for (const auto& [key, entry] : value.asMap()) {
        if (count > most) {
            return;
        }
        countValues(entry, count, most);
    }
    for (const Value& entry : value.asVector()) {
        if (count > most) {
            return;
        }
        countValues(entry, count, most);
    }
}

} // namespace obrin
