/*
 * Computes the byte length and value count of a property list by walking the value tree and adding
 * up line lengths, so no document text is built. `element` and `mapElement` call each other down
 * the tree, passing the indentation in tabs, and each returns a `Measure` that its caller adds to
 * its own. The arithmetic has to follow the layout `serialize` writes, byte for byte, so a change
 * to either must be made in both.
 */
#include "Engine/Files/PropertyList.h"

#include <array>
#include <cstdint>

namespace obrin::propertyList {

namespace {

constexpr std::string_view declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view rootOpening = "<plist version=\"1.0\">\n";
constexpr std::string_view rootClosing = "</plist>\n";

// What a letter grows by as it is written: a control letter becomes a reference of five bytes ("&#01;"), the carriage
// return too, while tabs and line feeds stand as they are.
constexpr std::array<std::uint8_t, 256> growthOfLetters = [] {
    std::array<std::uint8_t, 256> growth{};
    for (int letter = 0; letter < 0x20; ++letter) {
        growth[letter] = letter == '\t' || letter == '\n' ? 0 : 4;
    }
    growth['&'] = 4;
    growth['<'] = 3;
    growth['>'] = 3;
    return growth;
}();

// A text is written up to its first letter 0.
std::size_t escapedSize(std::string_view text)
{
    // The cut comes first, so the table's entry for letter 0 is never used. "a<b" gives 3 + 3 = 6,
    // for "a&lt;b".
    text = text.substr(0, text.find('\0'));
    std::size_t grown = 0;
    for (const char letter : text) {
        // Where `char` is signed, the bytes of UTF-8 letters beyond ASCII are negative and would
        // index outside the table without the cast.
        grown += growthOfLetters[static_cast<unsigned char>(letter)];
    }
    return text.size() + grown;
}

// "<tag>text</tag>" on a line of its own.
std::size_t textLine(std::size_t tabs, std::string_view tag, std::size_t textSize)
{
    // The 5 is for the brackets and the slash, the 1 for the line feed: a key "name" at two tabs
    // takes 2 + 6 + 5 + 4 + 1 = 18 bytes.
    return tabs + 2 * tag.size() + 5 + textSize + 1;
}

// "<tag />" on a line of its own.
std::size_t emptyLine(std::size_t tabs, std::string_view tag)
{
    return tabs + tag.size() + 4 + 1;
}

// "<tag>" and "</tag>" on lines of their own.
std::size_t openAndCloseLines(std::size_t tabs, std::string_view tag)
{
    return 2 * tabs + 2 * tag.size() + 5 + 2;
}

Measure element(const Value& value, std::size_t tabs);

Measure mapElement(const ValueMap& map, std::size_t tabs)
{
    // The map counts as one value itself; its keys add bytes but no values.
    Measure size{.bytes = 0, .values = 1};
    for (const auto& [key, entry] : map) {
        if (!entry.isNull()) {
            size.bytes += textLine(tabs + 1, "key", escapedSize(key));
            size += element(entry, tabs + 1);
        }
    }
    // Still 1 means that no entry was written, so a map holding only nulls is measured as an empty
    // one.
    size.bytes += size.values == 1 ? emptyLine(tabs, "dict") : openAndCloseLines(tabs, "dict");
    return size;
}

Measure element(const Value& value, std::size_t tabs)
{
    switch (value.type()) {
    case Value::Type::Null:
        // Reached for a list's entry or the root, as `mapElement` skips nulls.
        return {.bytes = textLine(tabs, "string", 0), .values = 1};
    case Value::Type::String:
        return {.bytes = textLine(tabs, "string", escapedSize(value.textView())), .values = 1};
    case Value::Type::Integer:
        return {.bytes = textLine(tabs, "integer", value.asString().size()), .values = 1};
    case Value::Type::Real:
        return {.bytes = textLine(tabs, "real", value.asString().size()), .values = 1};
    case Value::Type::Bool:
        return {.bytes = emptyLine(tabs, value.asBool() ? "true" : "false"), .values = 1};
    case Value::Type::Vector: {
        Measure size{.bytes = 0, .values = 1};
        for (const Value& entry : value.asVector()) {
            size += element(entry, tabs + 1);
        }
        size.bytes += value.asVector().empty() ? emptyLine(tabs, "array") : openAndCloseLines(tabs, "array");
        return size;
    }
    case Value::Type::Map:
        return mapElement(value.asMap(), tabs);
    }
    return {};
}

Measure document(Measure root)
{
    root.bytes += declaration.size() + rootOpening.size() + rootClosing.size();
    return root;
}

} // namespace

Measure& Measure::operator+=(const Measure& other)
{
    bytes += other.bytes;
    values += other.values;
    return *this;
}

Measure measure(const Value& value)
{
    return document(element(value, 1));
}

Measure measure(const ValueMap& map)
{
    return document(mapElement(map, 1));
}

Measure measureEntry(const Value& entry, int depth)
{
    // A root list stands at one tab and its entries at two, hence the 2: `true` at depth 0 takes 2
    // + 4 + 4 + 1 = 11 bytes. The list's own tags are not included.
    return element(entry, static_cast<std::size_t>(depth) + 2);
}

bool isReadable(const Measure& measure)
{
    return measure.bytes <= largestText && measure.values <= mostValuesOfAFile;
}

} // namespace obrin::propertyList
