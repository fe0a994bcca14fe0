#include "Engine/Files/PropertyList.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/XmlText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace obrin::propertyList {

namespace {

using xmlText::appendUtf8;
using xmlText::continuesName;
using xmlText::isBlank;
using xmlText::startsName;

constexpr int deepestNesting = 100;

/// How deep mark-up may nest at all: the deepest value inside the document and its root, and one element below it
/// that a text leaves out.
constexpr int deepestElement = deepestNesting + 2;

/// Reads the text straight into values, one piece of mark-up after the other, and stops at the first thing that is
/// wrong or at the first value past the bound: a refused text costs what it held up to there.
class Reader {
public:
    Reader(std::string_view xml, std::size_t mostValues) : text_(xml), mostValues_(mostValues) {}

    const std::string& problem() const { return problem_; }

    Value readDocument();

private:
    enum class Tag { Open, Closed, None };

    Value fail(std::string problem)
    {
        if (problem_.empty()) {
            problem_ = std::move(problem);
        }
        return {};
    }
    bool failed() const { return !problem_.empty(); }
    bool atEnd() const { return at_ >= text_.size(); }
    bool ahead(std::string_view mark) const { return text_.substr(at_).starts_with(mark); }
    bool skipPast(std::size_t opening, std::string_view mark, std::string_view what);
    bool skipDoctype();
    bool skipMarkup();
    bool counted();

    std::string_view name();
    Tag startTag(std::string_view& tagName);
    bool endTag(std::string_view tagName);
    void decodeInto(std::string& text, std::string_view raw) const;

    Value element(std::string_view tag, Tag tagType, int depth);
    Value readMap(std::string_view tag, int depth);
    Value readVector(std::string_view tag, int depth);
    std::optional<std::string> readText(std::string_view tag, int depth);
    bool skipContent(std::string_view tag, int depth);
    template <class Number>
    Value readNumber(std::string_view tag, const std::string& text);

    /// The next element inside `tag`, passing over text and notes; false at its end tag, or when something is wrong.
    bool nextChild(std::string_view tag, std::string_view& child, Tag& childType);

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t mostValues_;
    std::size_t count_ = 0;
    std::string problem_;
};

bool Reader::counted()
{
    if (++count_ > mostValues_) {
        fail(formatText("it holds more than %d values", mostValues_));
        return false;
    }
    return true;
}

/// From the opening `opening` to past `mark`, which may not overlap it.
bool Reader::skipPast(std::size_t opening, std::string_view mark, std::string_view what)
{
    const std::size_t end = text_.find(mark, at_ + opening);
    if (end == std::string_view::npos) {
        fail(formatText("%s is not closed", what));
        return false;
    }
    at_ = end + mark.size();
    return true;
}

bool Reader::skipDoctype()
{
    char quote = 0;
    int groups = 0;
    int declarations = 0;
    for (at_ += std::string_view("<!DOCTYPE").size(); !atEnd(); ++at_) {
        const char letter = text_[at_];
        if (quote != 0) {
            quote = letter == quote ? 0 : quote;
        } else if (letter == '"' || letter == '\'') {
            quote = letter;
        } else if (ahead("<!--") || ahead("<?")) {
            if (!skipMarkup()) {
                return false;
            }
            --at_;
        } else if (ahead("<!")) {
            ++declarations;
        } else if (letter == '<') {
            break;
        } else if (letter == '[') {
            ++groups;
        } else if (letter == ']') {
            --groups;
        } else if (letter == '>' && declarations > 0) {
            --declarations;
        } else if (letter == '>' && groups <= 0) {
            ++at_;
            return true;
        }
    }
    fail("the document type is broken");
    return false;
}

/// Comments, instructions and character data sections are passed over here, at `<`; false for anything else.
bool Reader::skipMarkup()
{
    if (ahead("<!--")) {
        return skipPast(4, "-->", "a comment");
    }
    if (ahead("<?")) {
        if (at_ + 2 >= text_.size() || !startsName(text_[at_ + 2])) {
            fail(formatText("the instruction at byte %d has no name", at_));
            return false;
        }
        return skipPast(2, "?>", "an instruction");
    }
    if (ahead("<![CDATA[")) {
        return skipPast(9, "]]>", "a character data section");
    }
    return false;
}

std::string_view Reader::name()
{
    const std::size_t start = at_;
    if (!atEnd() && startsName(text_[at_])) {
        while (!atEnd() && continuesName(text_[at_])) {
            ++at_;
        }
    }
    return text_.substr(start, at_ - start);
}

/// Reads a start tag from `<` and its attributes, which no value uses.
Reader::Tag Reader::startTag(std::string_view& tagName)
{
    ++at_;
    tagName = name();
    if (tagName.empty()) {
        fail(formatText("mark-up at byte %d is no element", at_ - 1));
        return Tag::None;
    }
    while (!atEnd()) {
        const std::size_t before = at_;
        while (!atEnd() && isBlank(text_[at_])) {
            ++at_;
        }
        if (ahead(">")) {
            ++at_;
            return Tag::Open;
        }
        if (ahead("/>")) {
            at_ += 2;
            return Tag::Closed;
        }
        if (at_ == before || name().empty()) {
            break;
        }
        while (!atEnd() && isBlank(text_[at_])) {
            ++at_;
        }
        if (!ahead("=")) {
            break;
        }
        ++at_;
        while (!atEnd() && isBlank(text_[at_])) {
            ++at_;
        }
        const char quote = atEnd() ? 0 : text_[at_];
        const std::size_t end = quote == '"' || quote == '\'' ? text_.find(quote, at_ + 1) : std::string_view::npos;
        if (end == std::string_view::npos) {
            break;
        }
        at_ = end + 1;
    }
    fail(formatText("the tag <%.40s> is broken", tagName));
    return Tag::None;
}

/// Reads an end tag from `</`, which must close `tagName`.
bool Reader::endTag(std::string_view tagName)
{
    at_ += 2;
    const std::string_view closed = name();
    while (!atEnd() && isBlank(text_[at_])) {
        ++at_;
    }
    if (closed != tagName || !ahead(">")) {
        fail(formatText("<%.40s> is not closed", tagName));
        return false;
    }
    ++at_;
    return true;
}

/// Character and entity references become what they stand for; any other `&` stays as it is.
void Reader::decodeInto(std::string& text, std::string_view raw) const
{
    constexpr std::pair<std::string_view, char> entities[]{
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'},
    };
    for (std::size_t at = 0; at < raw.size();) {
        const std::size_t amp = raw.find('&', at);
        text += raw.substr(at, amp - at);
        if (amp == std::string_view::npos) {
            break;
        }
        at = amp + 1;
        const std::string_view rest = raw.substr(amp);
        const auto entity =
            std::ranges::find_if(entities, [&](const auto& entry) { return rest.starts_with(entry.first); });
        if (entity != std::end(entities)) {
            text += entity->second;
            at = amp + entity->first.size();
            continue;
        }
        const bool isHex = rest.starts_with("&#x");
        if (!rest.starts_with("&#")) {
            text += '&';
            continue;
        }
        // The number wraps as it grows, as it always has; every such letter is written as some four bytes.
        const std::size_t digits = amp + (isHex ? 3 : 2);
        std::uint32_t letter = 0;
        std::size_t length = digits;
        for (; length < raw.size(); ++length) {
            const auto digit = static_cast<unsigned char>(raw[length]);
            const int worth = std::isdigit(digit)             ? digit - '0'
                              : isHex && std::isxdigit(digit) ? std::tolower(digit) - 'a' + 10
                                                              : -1;
            if (worth < 0) {
                break;
            }
            letter = letter * (isHex ? 16 : 10) + static_cast<std::uint32_t>(worth);
        }
        if (length == digits || length >= raw.size() || raw[length] != ';') {
            text += '&';
            continue;
        }
        appendUtf8(text, letter);
        at = length + 1;
    }
}

bool Reader::nextChild(std::string_view tag, std::string_view& child, Tag& childType)
{
    while (!failed()) {
        const std::size_t open = text_.find('<', at_);
        if (open == std::string_view::npos) {
            fail(formatText("<%.40s> is not closed", tag));
            return false;
        }
        at_ = open;
        if (ahead("</")) {
            endTag(tag);
            return false;
        }
        if (!skipMarkup() && !failed()) {
            childType = startTag(child);
            return childType != Tag::None;
        }
    }
    return false;
}

/// Passes over what an element holds, down to its end tag, counting the elements as values all the same.
bool Reader::skipContent(std::string_view tag, int depth)
{
    std::string_view child;
    Tag childType = Tag::None;
    while (nextChild(tag, child, childType)) {
        if (!counted()) {
            return false;
        }
        if (depth + 1 > deepestElement) {
            fail("it is nested too deeply");
            return false;
        }
        if (childType == Tag::Open && !skipContent(child, depth + 1)) {
            return false;
        }
    }
    return !failed();
}

/// The texts of an element joined, its character data as written; a blank text counts only alone. Elements inside it
/// are left out.
std::optional<std::string> Reader::readText(std::string_view tag, int depth)
{
    std::string text;
    bool holdsAny = false;
    while (!failed()) {
        const std::size_t open = text_.find('<', at_);
        const std::string_view raw = text_.substr(at_, open == std::string_view::npos ? open : open - at_);
        at_ = open == std::string_view::npos ? text_.size() : open;
        const bool blank = std::ranges::all_of(raw, isBlank);
        if (!raw.empty() && (!blank || (ahead("</") && !holdsAny))) {
            std::string part;
            decodeInto(part, raw);
            // A reference to the letter 0 ends its text there.
            text += part.substr(0, part.find('\0'));
            holdsAny = true;
        }
        if (atEnd()) {
            fail(formatText("<%.40s> is not closed", tag));
        } else if (ahead("</")) {
            return endTag(tag) ? std::optional(std::move(text)) : std::nullopt;
        } else if (ahead("<![CDATA[")) {
            const std::size_t start = at_ + 9;
            if (skipPast(9, "]]>", "a character data section")) {
                text += text_.substr(start, at_ - 3 - start);
                holdsAny = true;
            }
        } else if (!skipMarkup() && !failed()) {
            std::string_view child;
            const Tag childType = startTag(child);
            holdsAny = true;
            if (childType == Tag::None || !counted() || depth + 1 > deepestElement) {
                fail(failed() ? problem_ : "it is nested too deeply");
            } else if (childType == Tag::Open) {
                skipContent(child, depth + 1);
            }
        }
    }
    return std::nullopt;
}

Value Reader::element(std::string_view tag, Tag tagType, int depth)
{
    if (!counted()) {
        return {};
    }
    if (depth > deepestNesting) {
        return fail("it is nested too deeply");
    }
    const bool isOpen = tagType == Tag::Open;
    if (tag == "dict") {
        return isOpen ? readMap(tag, depth) : Value(ValueMap());
    }
    if (tag == "array") {
        return isOpen ? readVector(tag, depth) : Value(ValueVector());
    }
    const bool isText = tag == "string" || tag == "date" || tag == "data";
    if (isText || tag == "integer" || tag == "real") {
        std::optional<std::string> text = isOpen ? readText(tag, depth + 1) : std::string();
        if (!text) {
            return {};
        }
        if (isText) {
            return std::move(*text);
        }
        return tag == "integer" ? readNumber<std::int64_t>(tag, *text) : readNumber<double>(tag, *text);
    }
    if (tag == "true" || tag == "false") {
        if (isOpen && !skipContent(tag, depth + 1)) {
            return {};
        }
        return tag == "true";
    }
    return fail(formatText("<%.40s> is no value", tag));
}

Value Reader::readMap(std::string_view tag, int depth)
{
    ValueMap map;
    std::string_view key;
    Tag keyType = Tag::None;
    while (nextChild(tag, key, keyType)) {
        std::optional<std::string> keyText = keyType == Tag::Open ? readText(key, depth + 1) : std::string();
        std::string_view entry;
        Tag entryType = Tag::None;
        if (key != "key" || !keyText || !nextChild(tag, entry, entryType)) {
            return fail("keys and values do not alternate");
        }
        Value value = element(entry, entryType, depth + 1);
        if (failed()) {
            return {};
        }
        map.set(*keyText, std::move(value));
    }
    return failed() ? Value() : Value(std::move(map));
}

Value Reader::readVector(std::string_view tag, int depth)
{
    ValueVector list;
    std::string_view entry;
    Tag entryType = Tag::None;
    while (nextChild(tag, entry, entryType)) {
        list.push_back(element(entry, entryType, depth + 1));
        if (failed()) {
            return {};
        }
    }
    return failed() ? Value() : Value(std::move(list));
}

template <class Number>
Value Reader::readNumber(std::string_view tag, const std::string& text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n+");
    if (start != std::string::npos) {
        const char* end = text.data() + text.find_last_not_of(" \t\r\n") + 1;
        Number number = 0;
        const auto result = std::from_chars(text.data() + start, end, number);
        if (result.ec == std::errc() && result.ptr == end) {
            return number;
        }
    }
    return fail(formatText("\"%.40s\" is no <%s>", text, tag));
}

/// Only the first element named "plist" counts, and only the first value in it; the rest need only be sound.
Value Reader::readDocument()
{
    // The text ends at its first letter 0.
    text_ = text_.substr(0, text_.find('\0'));
    bool anyElement = false;
    bool foundList = false;
    Value root;
    while (!failed()) {
        const std::size_t open = text_.find('<', at_);
        if (open == std::string_view::npos) {
            break;
        }
        at_ = open;
        if (ahead("<!DOCTYPE")) {
            skipDoctype();
            continue;
        }
        if (skipMarkup() || failed()) {
            continue;
        }
        std::string_view tag;
        const Tag tagType = ahead("</") ? Tag::None : startTag(tag);
        if (tagType == Tag::None) {
            return fail(failed() ? problem_ : formatText("an end tag at byte %d closes nothing", at_));
        }
        anyElement = true;
        if (tag != "plist" || foundList) {
            if (counted() && tagType == Tag::Open) {
                skipContent(tag, 1);
            }
            continue;
        }
        foundList = true;
        std::string_view child;
        Tag childType = Tag::None;
        if (tagType == Tag::Open && nextChild(tag, child, childType)) {
            root = element(child, childType, 0);
            if (!failed()) {
                skipContent(tag, 0);
            }
        }
    }
    if (failed()) {
        return {};
    }
    if (!anyElement) {
        return fail("it holds no element");
    }
    return root.isNull() ? fail("it holds no value") : std::move(root);
}

void append(pugi::xml_node parent, const Value& value)
{
    const auto appendText = [&](const char* tag) { parent.append_child(tag).text().set(value.asString().c_str()); };
    switch (value.type()) {
    case Value::Type::Null:
    case Value::Type::String:
        appendText("string");
        break;
    case Value::Type::Integer:
        appendText("integer");
        break;
    case Value::Type::Real:
        appendText("real");
        break;
    case Value::Type::Bool:
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::Vector: {
        const pugi::xml_node list = parent.append_child("array");
        for (const Value& entry : value.asVector()) {
            append(list, entry);
        }
        break;
    }
    case Value::Type::Map: {
        pugi::xml_node map = parent.append_child("dict");
        for (const auto& [key, entry] : value.asMap()) {
            if (!entry.isNull()) {
                map.append_child("key").text().set(key.c_str());
                append(map, entry);
            }
        }
        break;
    }
    }
}

} // namespace

Value parse(std::string_view xml, std::string_view sourceName, std::size_t mostValues)
{
    if (xml.size() > largestText) {
        logWarning("Cannot read the property list %s: it is too large", sourceName);
        return {};
    }
    const std::optional<std::string> converted = xmlText::inUtf8(xml);
    Reader reader(converted ? std::string_view(*converted) : xml, mostValues);
    Value value = reader.readDocument();
    if (!reader.problem().empty()) {
        logWarning("Cannot read the property list %s: %s", sourceName, reader.problem());
        return {};
    }
    return value;
}

std::string serialize(const Value& value)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    append(root, value);

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    document.save(xml, "\t", pugi::format_indent | pugi::format_no_declaration);
    return std::move(xml).str();
}

std::optional<std::string> serializeReadable(const Value& value, std::string_view nameInLog)
{
    std::size_t count = 0;
    countValues(value, count, mostValuesOfAFile);
    std::string xml = count <= mostValuesOfAFile ? serialize(value) : std::string();
    if (xml.empty() || xml.size() > largestText) {
        logWarning("Cannot write %s: it would be too large to read again", nameInLog);
        return std::nullopt;
    }
    return xml;
}

} // namespace obrin::propertyList
