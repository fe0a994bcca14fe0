/*
 * Converts between JSON text and the game's values. For reading, `parse` has the library call
 * `Builder` for each piece of the text, and `Builder` puts every finished value into the innermost
 * container still open. For writing there are two ways: `serialize` copies the value into a tree
 * of the library and prints that indented, while `writeCompact` walks the value itself and hands
 * out text as it goes.
 */
#include "Engine/Files/Json.h"

#include "Engine/Base/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace obrin::json {

namespace {

using Json = nlohmann::json;

// The hundredth container inside one another is still accepted, the next is refused.
constexpr std::size_t deepestNesting = 100;

/// Builds the game's values as the text is read, with no tree of the library's own, and stops at the first value past
/// the bound or the first container nested too deeply: a refused text costs what it held up to there.
class Builder {
public:
    explicit Builder(std::size_t mostValues) : mostValues_(mostValues) {}

    const std::string& problem() const { return problem_; }
    Value& root() { return root_; }

    // The library calls these members by name as it reads, and an answer of false ends the
    // reading.
    bool null() { return add(Value()); }
    bool boolean(bool value) { return add(value); }
    // Numbers beyond the signed range wrap, as they always have.
    bool number_integer(Json::number_integer_t value) { return add(static_cast<std::int64_t>(value)); }
    // 18446744073709551615 becomes -1.
    bool number_unsigned(Json::number_unsigned_t value) { return add(static_cast<std::int64_t>(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return add(value); }
    bool string(Json::string_t& value) { return add(std::move(value)); }
    // JSON text has no such value; the library's interface asks for the member all the same.
    bool binary(Json::binary_t& /*value*/) { return fail("it is not JSON"); }

    bool start_object(std::size_t /*size*/) { return open(ValueMap()); }
    bool start_array(std::size_t /*size*/) { return open(ValueVector()); }
    bool key(Json::string_t& key)
    {
        // The key waits here until its value is complete, which for a container is only at its
        // end.
        keys_.back() = std::move(key);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/)
    {
        return fail("it is not JSON");
    }

private:
    bool fail(std::string problem)
    {
        // The first reason stays, so a later one cannot hide what stopped the reading.
        if (problem_.empty()) {
            problem_ = std::move(problem);
        }
        return false;
    }

    bool counted()
    {
        // Containers count as values and keys do not: with a bound of 3, [1,2] passes and [1,2,3]
        // is refused at its last number.
        if (++count_ > mostValues_) {
            return fail(formatText("it holds more than %d values", mostValues_));
        }
        return true;
    }

    bool add(Value value)
    {
        if (!counted()) {
            return false;
        }
        place(std::move(value));
        return true;
    }

    bool open(Value container)
    {
        if (!counted()) {
            return false;
        }
        if (open_.size() >= deepestNesting) {
            return fail("it is nested too deeply");
        }
        // Both stacks grow and shrink together. A list gets a key slot too, which it leaves
        // unused, so that `keys_.back()` belongs to the innermost container.
        open_.push_back(std::move(container));
        keys_.emplace_back();
        return true;
    }

    bool close()
    {
        // The container leaves both stacks before it is placed, so that `place` sees its parent.
        // In {"a":[1]}, the list is gone by then and the last key is "a".
        Value done = std::move(open_.back());
        open_.pop_back();
        keys_.pop_back();
        place(std::move(done));
        return true;
    }

    void place(Value value)
    {
        // With nothing open, the value is the whole document.
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().isVector()) {
            open_.back().editVector().push_back(std::move(value));
        } else {
            open_.back().editMap().set(keys_.back(), std::move(value));
        }
    }

    std::size_t mostValues_;
    std::size_t count_ = 0;
    std::vector<Value> open_;
    std::vector<std::string> keys_;
    Value root_;
    std::string problem_;
};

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
        // Set even for a list without entries, which would otherwise be written as null instead of
        // []. The same holds for the map below.
        node = Json::array();
        for (const Value& entry : value.asVector()) {
            node.push_back(toJson(entry));
        }
        break;
    case Value::Type::Map:
        // The library's object sorts its keys, so `serialize` writes them in that order, while
        // `CompactWriter` keeps the order in which the map is walked.
        node = Json::object();
        for (const auto& [key, entry] : value.asMap()) {
            node[key] = toJson(entry);
        }
        break;
    }
    return node;
}

/// Gathers the text into pieces of about `pieceSize` bytes before it hands them on.
class CompactWriter {
public:
    explicit CompactWriter(const std::function<bool(std::string_view)>& sink) : sink_(sink) {}

    bool write(const Value& value)
    {
        putValue(value);
        put("\n");
        return flush();
    }

private:
    static constexpr std::size_t pieceSize = 64 << 10;

    void put(std::string_view text)
    {
        // After a refusal by the sink, the walk through the value still runs to its end, but
        // nothing more is gathered or handed on.
        if (!isGoing_) {
            return;
        }
        if (text.size() >= pieceSize) {
            // A long text goes on as it is, rather than through the buffer.
            isGoing_ = flush() && sink_(text);
            return;
        }
        // The buffer and the text are each below 65,536 bytes here, so a gathered piece has at
        // most 131,070.
        buffer_ += text;
        if (buffer_.size() >= pieceSize) {
            flush();
        }
    }

    bool flush()
    {
        // The sink is never called with an empty piece.
        if (isGoing_ && !buffer_.empty()) {
            isGoing_ = sink_(buffer_);
        }
        buffer_.clear();
        return isGoing_;
    }

    /// Texts as the library writes them: escaped, and bytes that are no UTF-8 replaced.
    void putText(const std::string& text) { put(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)); }

    void putValue(const Value& value)
    {
        switch (value.type()) {
        case Value::Type::Null:
            return put("null");
        case Value::Type::Bool:
            return put(value.asBool() ? "true" : "false");
        case Value::Type::Integer: {
            // The longest number, -9223372036854775808, takes 20 characters, so the conversion
            // cannot run out of room.
            char digits[24];
            const auto end = std::to_chars(std::begin(digits), std::end(digits), value.asInt64()).ptr;
            return put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        }
        // A real 2 is written as 2.0. Infinity and NaN, which JSON cannot express, are written as
        // null.
        case Value::Type::Real:
            // So that a whole number reads back as a real one.
            return put(Json(value.asDouble()).dump());
        case Value::Type::String:
            return putText(value.asString());
        case Value::Type::Vector:
            return putList(value.asVector());
        case Value::Type::Map:
            return putMap(value.asMap());
        }
    }

    void putList(const ValueVector& list)
    {
        put("[");
        for (const Value& entry : list) {
            // Only the first entry lies at the start of the list's storage, so each later one gets
            // a comma before it.
            if (&entry != list.data()) {
                put(",");
            }
            putValue(entry);
        }
        put("]");
    }

    void putMap(const ValueMap& map)
    {
        put("{");
        bool isFirst = true;
        for (const auto& [key, entry] : map) {
            put(std::exchange(isFirst, false) ? "" : ",");
            putText(key);
            put(":");
            putValue(entry);
        }
        put("}");
    }

    // Only a reference: the function must outlive the writer, as it does within `writeCompact`.
    const std::function<bool(std::string_view)>& sink_;
    std::string buffer_;
    bool isGoing_ = true;
};

} // namespace

std::optional<Value> parse(std::string_view text, std::string_view sourceName, std::size_t mostValues, LogLevel level)
{
    Builder builder(mostValues);
    // Text after the first complete value is an error too, so "1 2" is refused although a root was
    // already built.
    if (!Json::sax_parse(text, &builder) || !builder.problem().empty()) {
        const std::string problem = builder.problem().empty() ? "it is not JSON" : builder.problem();
        logList(level, "Cannot read %s: %s", {FormatArgument(sourceName), FormatArgument(problem)});
        return std::nullopt;
    }
    // The text "null" gives a result that holds a null value, which differs from the empty result
    // of a failure.
    return std::move(builder.root());
}

std::string serialize(const Value& value)
{
    constexpr int indent = 2;
    // Letters beyond ASCII stay as they are. Bytes that are no UTF-8 are replaced, where the
    // library's default would throw.
    return toJson(value).dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

bool writeCompact(const Value& value, const std::function<bool(std::string_view piece)>& sink)
{
    return CompactWriter(sink).write(value);
}

} // namespace obrin::json
