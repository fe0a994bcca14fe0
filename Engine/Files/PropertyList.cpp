#include "Engine/Files/PropertyList.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/XmlText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace obrin::propertyList {

namespace {

using xmlText::appendUtf8;
using xmlText::continuesName;
using xmlText::Encoding;
using xmlText::isBlank;
using xmlText::Letters;
using xmlText::startsName;
using xmlText::utf8Size;

constexpr int deepestNesting = 100;

/// How deep mark-up may nest at all: the deepest value inside the document and its root, and one element below it
/// that a text leaves out.
constexpr int deepestElement = deepestNesting + 2;

constexpr std::size_t npos = std::string_view::npos;

/// A name of the mark-up, as the units of the text where it stands.
struct Span {
    std::size_t from = 0;
    std::size_t to = 0;

    bool empty() const { return from == to; }
};

/// Reads the text straight into values, one piece of mark-up after the other, and stops at the first thing that is
/// wrong or at the first value past the bound: a refused text costs what it held up to there. The text is read in its
/// own encoding, and each value's letters are written once, into the value.
template <Encoding encoding>
class Reader {
public:
    Reader(std::string_view xml, std::size_t mostValues) : text_(xml), mostValues_(mostValues) {}

    const std::string& problem() const { return problem_; }
    /// The byte of the first letter 0 that a text held and was read without; `npos` when none did.
    std::size_t letterZeroAt() const { return letterZeroAt_; }

    Value readDocument();

private:
    enum class Tag { Open, Closed, None };

    /// What a reference stands for, and how many units it takes; none when its `&` stands for itself.
    struct Reference {
        std::uint32_t letter = 0;
        std::size_t length = 0;
    };

    Value fail(std::string problem)
    {
        if (problem_.empty()) {
            problem_ = std::move(problem);
        }
        return {};
    }
    bool failed() const { return !problem_.empty(); }
    bool atEnd() const { return at_ >= text_.size(); }
    bool ahead(std::string_view mark) const { return text_.holds(at_, mark); }
    bool aheadIsElement() const
    {
        return !atEnd() && !ahead("</") && !ahead("<!--") && !ahead("<?") && !ahead("<![CDATA[");
    }
    bool skipPast(std::size_t opening, std::string_view mark, std::string_view what);
    bool skipDoctype();
    bool skipMarkup();
    bool counted();

    bool is(Span name, std::string_view word) const;
    std::string shown(Span name) const;
    Span name();
    Tag startTag(Span& tagName);
    bool endTag(Span tagName);

    Reference referenceAt(std::size_t at, std::size_t end) const;
    std::size_t characterData(std::size_t from, std::size_t to, bool withReferences, std::string* text);

    Value element(Span tag, Tag tagType, int depth);
    Value readMap(Span tag, int depth);
    Value readVector(Span tag, int depth);
    std::optional<std::string> readText(Span tag, int depth);
    std::optional<std::size_t> walkText(Span tag, int depth, std::string* text);
    bool skipContent(Span tag, int depth);
    template <class Number>
    Value readNumber(Span tag, const std::string& text);

    /// The next element inside `tag`, passing over text and notes; false at its end tag, or when something is wrong.
    bool nextChild(Span tag, Span& child, Tag& childType);

    Letters<encoding> text_;
    std::size_t at_ = 0;
    std::size_t mostValues_;
    std::size_t count_ = 0;
    std::size_t letterZeroAt_ = npos;
    std::string problem_;
};

template <Encoding encoding>
bool Reader<encoding>::counted()
{
    if (++count_ > mostValues_) {
        fail(formatText("it holds more than %d values", mostValues_));
        return false;
    }
    return true;
}

/// From the opening `opening` to past `mark`, which may not overlap it.
template <Encoding encoding>
bool Reader<encoding>::skipPast(std::size_t opening, std::string_view mark, std::string_view what)
{
    const std::size_t end = text_.find(mark, at_ + opening);
    if (end == npos) {
        fail(formatText("%s is not closed", what));
        return false;
    }
    at_ = end + mark.size();
    return true;
}

template <Encoding encoding>
bool Reader<encoding>::skipDoctype()
{
    std::uint32_t quote = 0;
    int groups = 0;
    int declarations = 0;
    for (at_ += std::string_view("<!DOCTYPE").size(); !atEnd(); ++at_) {
        const std::uint32_t letter = text_[at_];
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
template <Encoding encoding>
bool Reader<encoding>::skipMarkup()
{
    if (ahead("<!--")) {
        return skipPast(4, "-->", "a comment");
    }
    if (ahead("<?")) {
        if (at_ + 2 >= text_.size() || !startsName(text_[at_ + 2])) {
            fail(formatText("the instruction at byte %d has no name", text_.byteOf(at_)));
            return false;
        }
        return skipPast(2, "?>", "an instruction");
    }
    if (ahead("<![CDATA[")) {
        return skipPast(9, "]]>", "a character data section");
    }
    return false;
}

template <Encoding encoding>
bool Reader<encoding>::is(Span name, std::string_view word) const
{
    return name.to - name.from == word.size() && text_.holds(name.from, word);
}

/// The name as a message shows it: its first 40 letters.
template <Encoding encoding>
std::string Reader<encoding>::shown(Span name) const
{
    std::string text;
    text_.toUtf8(name.from, std::min(name.to, name.from + 40), &text);
    return text;
}

template <Encoding encoding>
Span Reader<encoding>::name()
{
    const std::size_t start = at_;
    if (!atEnd() && startsName(text_[at_])) {
        while (!atEnd() && continuesName(text_[at_])) {
            ++at_;
        }
    }
    return {start, at_};
}

/// Reads a start tag from `<` and its attributes, which no value uses.
template <Encoding encoding>
typename Reader<encoding>::Tag Reader<encoding>::startTag(Span& tagName)
{
    ++at_;
    tagName = name();
    if (tagName.empty()) {
        fail(formatText("mark-up at byte %d is no element", text_.byteOf(at_ - 1)));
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
        const std::uint32_t quote = atEnd() ? 0 : text_[at_];
        const std::size_t end = quote == '"' || quote == '\'' ? text_.find(static_cast<char>(quote), at_ + 1) : npos;
        if (end == npos) {
            break;
        }
        at_ = end + 1;
    }
    fail(formatText("the tag <%s> is broken", shown(tagName)));
    return Tag::None;
}

/// Reads an end tag from `</`, which must close `tagName`.
template <Encoding encoding>
bool Reader<encoding>::endTag(Span tagName)
{
    at_ += 2;
    const Span closed = name();
    while (!atEnd() && isBlank(text_[at_])) {
        ++at_;
    }
    bool same = closed.to - closed.from == tagName.to - tagName.from;
    for (std::size_t letter = 0; same && letter < closed.to - closed.from; ++letter) {
        same = text_[closed.from + letter] == text_[tagName.from + letter];
    }
    if (!same || !ahead(">")) {
        fail(formatText("<%s> is not closed", shown(tagName)));
        return false;
    }
    ++at_;
    return true;
}

/// An entity or a character reference at `&`; any other `&` stands for itself. The letter after the `&` tells the
/// entities apart, so that a text of references costs little more than one of letters.
template <Encoding encoding>
typename Reader<encoding>::Reference Reader<encoding>::referenceAt(std::size_t at, std::size_t end) const
{
    const std::size_t room = end - at;
    const auto entity = [&](std::string_view name, char letter) {
        return room >= name.size() && text_.holds(at, name) ? Reference{static_cast<unsigned char>(letter), name.size()}
                                                            : Reference{};
    };
    switch (room >= 2 ? text_[at + 1] : 0) {
    case 'l':
        return entity("&lt;", '<');
    case 'g':
        return entity("&gt;", '>');
    case 'a':
        return room >= 3 && text_[at + 2] == 'm' ? entity("&amp;", '&') : entity("&apos;", '\'');
    case 'q':
        return entity("&quot;", '"');
    case '#':
        break;
    default:
        return {};
    }
    const bool isHex = room >= 3 && text_[at + 2] == 'x';
    // The number wraps as it grows, as it always has; every such letter is written as some four bytes.
    const std::size_t digits = at + (isHex ? 3 : 2);
    std::uint32_t letter = 0;
    std::size_t length = digits;
    for (; length < end; ++length) {
        const std::uint32_t digit = text_[length];
        const bool isLetter = isHex && ((digit >= 'a' && digit <= 'f') || (digit >= 'A' && digit <= 'F'));
        const std::uint32_t worth = digit >= '0' && digit <= '9' ? digit - '0'
                                    : isLetter                   ? (digit | 0x20) - 'a' + 10
                                                                 : 16;
        if (worth > 15) {
            break;
        }
        letter = letter * (isHex ? 16 : 10) + worth;
    }
    if (length == digits || length >= end || text_[length] != ';') {
        return {};
    }
    return {letter, length + 1 - at};
}

/// Writes a run of character data after `text`, when there is one, as XML reads it: every line ends in a line feed,
/// references become what they stand for (outside character data sections), and a letter 0, which no text may hold,
/// is left out. A reference to the letter 0 ends the run there. Gives the bytes of what it wrote, or would write.
template <Encoding encoding>
std::size_t Reader<encoding>::characterData(std::size_t from, std::size_t to, bool withReferences, std::string* text)
{
    const auto put = [text](std::uint32_t letter) -> std::size_t {
        if (letter < 0x80) {
            if (text != nullptr) {
                text->push_back(static_cast<char>(letter));
            }
            return 1;
        }
        if (text != nullptr) {
            appendUtf8(*text, letter);
        }
        return utf8Size(letter);
    };
    const auto stops = [&](std::uint32_t unit) { return unit == '\r' || unit == 0 || (unit == '&' && withReferences); };
    std::size_t size = 0;
    for (std::size_t at = from; at < to;) {
        std::size_t plain = at;
        while (plain < to && !stops(text_[plain])) {
            ++plain;
        }
        if (plain > at) {
            size += text_.toUtf8(at, plain, text);
        }
        if (plain == to) {
            break;
        }
        at = plain + 1;
        const std::uint32_t unit = text_[plain];
        if (unit == '\r') {
            size += put('\n');
            at += at < to && text_[at] == '\n' ? 1 : 0;
        } else if (unit == 0) {
            letterZeroAt_ = std::min(letterZeroAt_, text_.byteOf(plain));
        } else if (const Reference reference = referenceAt(plain, to); reference.length == 0) {
            size += put('&');
        } else if (reference.letter == 0) {
            break;
        } else {
            size += put(reference.letter);
            at = plain + reference.length;
        }
    }
    return size;
}

template <Encoding encoding>
bool Reader<encoding>::nextChild(Span tag, Span& child, Tag& childType)
{
    while (!failed()) {
        const std::size_t open = text_.find('<', at_);
        if (open == npos) {
            fail(formatText("<%s> is not closed", shown(tag)));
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
template <Encoding encoding>
bool Reader<encoding>::skipContent(Span tag, int depth)
{
    Span child;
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

/// The text of an element, made at its full size at once: it is measured on a first pass and written on a second.
template <Encoding encoding>
std::optional<std::string> Reader<encoding>::readText(Span tag, int depth)
{
    const std::size_t start = at_;
    const std::size_t countBefore = count_;
    const std::optional<std::size_t> size = walkText(tag, depth, nullptr);
    if (!size) {
        return std::nullopt;
    }
    at_ = start;
    count_ = countBefore;
    std::string text;
    text.reserve(*size);
    walkText(tag, depth, &text);
    return text;
}

/// The character data of an element joined, as XML reads it, down to its end tag. Elements inside it are left out,
/// and so are the blanks beside them. Writes after `text` when there is one; gives the bytes of the text.
template <Encoding encoding>
std::optional<std::size_t> Reader<encoding>::walkText(Span tag, int depth, std::string* text)
{
    std::size_t size = 0;
    bool afterElement = false;
    while (!failed()) {
        const std::size_t start = at_;
        const std::size_t open = text_.find('<', at_);
        at_ = open == npos ? text_.size() : open;
        bool isBlankRun = true;
        for (std::size_t at = start; isBlankRun && at < at_; ++at) {
            isBlankRun = isBlank(text_[at]);
        }
        if (!isBlankRun || (!afterElement && !aheadIsElement() && !atEnd())) {
            size += characterData(start, at_, true, text);
        }
        afterElement = false;
        if (atEnd()) {
            fail(formatText("<%s> is not closed", shown(tag)));
        } else if (ahead("</")) {
            return endTag(tag) ? std::optional(size) : std::nullopt;
        } else if (ahead("<![CDATA[")) {
            const std::size_t data = at_ + 9;
            if (skipPast(9, "]]>", "a character data section")) {
                size += characterData(data, at_ - 3, false, text);
            }
        } else if (!skipMarkup() && !failed()) {
            Span child;
            const Tag childType = startTag(child);
            afterElement = true;
            if (childType == Tag::None || !counted()) {
                break;
            }
            if (depth + 1 > deepestElement) {
                fail("it is nested too deeply");
            } else if (childType == Tag::Open) {
                skipContent(child, depth + 1);
            }
        }
    }
    return std::nullopt;
}

template <Encoding encoding>
Value Reader<encoding>::element(Span tag, Tag tagType, int depth)
{
    if (!counted()) {
        return {};
    }
    if (depth > deepestNesting) {
        return fail("it is nested too deeply");
    }
    const bool isOpen = tagType == Tag::Open;
    if (is(tag, "dict")) {
        return isOpen ? readMap(tag, depth) : Value(ValueMap());
    }
    if (is(tag, "array")) {
        return isOpen ? readVector(tag, depth) : Value(ValueVector());
    }
    const bool isText = is(tag, "string") || is(tag, "date") || is(tag, "data");
    const bool isInteger = is(tag, "integer");
    if (isText || isInteger || is(tag, "real")) {
        std::optional<std::string> text = isOpen ? readText(tag, depth + 1) : std::string();
        if (!text) {
            return {};
        }
        if (isText) {
            return std::move(*text);
        }
        return isInteger ? readNumber<std::int64_t>(tag, *text) : readNumber<double>(tag, *text);
    }
    const bool isTrue = is(tag, "true");
    if (isTrue || is(tag, "false")) {
        if (isOpen && !skipContent(tag, depth + 1)) {
            return {};
        }
        return isTrue;
    }
    return fail(formatText("<%s> is no value", shown(tag)));
}

template <Encoding encoding>
Value Reader<encoding>::readMap(Span tag, int depth)
{
    ValueMap map;
    Span key;
    Tag keyType = Tag::None;
    while (nextChild(tag, key, keyType)) {
        std::optional<std::string> keyText = keyType == Tag::Open ? readText(key, depth + 1) : std::string();
        Span entry;
        Tag entryType = Tag::None;
        if (!is(key, "key") || !keyText || !nextChild(tag, entry, entryType)) {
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

template <Encoding encoding>
Value Reader<encoding>::readVector(Span tag, int depth)
{
    ValueVector list;
    Span entry;
    Tag entryType = Tag::None;
    while (nextChild(tag, entry, entryType)) {
        list.push_back(element(entry, entryType, depth + 1));
        if (failed()) {
            return {};
        }
    }
    return failed() ? Value() : Value(std::move(list));
}

template <Encoding encoding>
template <class Number>
Value Reader<encoding>::readNumber(Span tag, const std::string& text)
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
    return fail(formatText("\"%.40s\" is no <%s>", text, shown(tag)));
}

/// Only the first element named "plist" counts, and only the first value in it; the rest need only be sound.
template <Encoding encoding>
Value Reader<encoding>::readDocument()
{
    bool anyElement = false;
    bool foundList = false;
    Value root;
    while (!failed()) {
        const std::size_t open = text_.find('<', at_);
        if (open == npos) {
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
        Span tag;
        const Tag tagType = ahead("</") ? Tag::None : startTag(tag);
        if (tagType == Tag::None) {
            return fail(failed() ? problem_ : formatText("an end tag at byte %d closes nothing", text_.byteOf(at_)));
        }
        anyElement = true;
        if (!is(tag, "plist") || foundList) {
            if (counted() && tagType == Tag::Open) {
                skipContent(tag, 1);
            }
            continue;
        }
        foundList = true;
        Span child;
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

template <Encoding encoding>
Value read(std::string_view xml, std::string_view sourceName, std::size_t mostValues)
{
    Reader<encoding> reader(xml, mostValues);
    Value value = reader.readDocument();
    if (!reader.problem().empty()) {
        logWarning("Cannot read the property list %s: %s", sourceName, reader.problem());
        return {};
    }
    if (reader.letterZeroAt() != npos) {
        logWarning("The property list %s holds the letter 0, which no text may hold, at byte %d: it is read without it",
                   sourceName, reader.letterZeroAt());
    }
    return value;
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

/// Takes the document as it is written, with each carriage return of a text as a reference: a reader takes the end
/// of a line as a line feed alone, and would read the text back without it.
class TextWriter final : public pugi::xml_writer {
public:
    void write(const void* data, std::size_t size) override
    {
        const std::string_view bytes(static_cast<const char*>(data), size);
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t carriageReturn = bytes.find('\r', at);
            text.append(bytes.substr(at, carriageReturn - at));
            if (carriageReturn == npos) {
                break;
            }
            text += "&#13;";
            at = carriageReturn + 1;
        }
    }

    std::string text;
};

} // namespace

Value parse(std::string_view xml, std::string_view sourceName, std::size_t mostValues)
{
    if (xml.size() > largestText) {
        logWarning("Cannot read the property list %s: it is too large", sourceName);
        return {};
    }
    switch (xmlText::encodingOf(xml)) {
    case Encoding::Utf8:
        return read<Encoding::Utf8>(xml, sourceName, mostValues);
    case Encoding::Latin1:
        return read<Encoding::Latin1>(xml, sourceName, mostValues);
    case Encoding::Utf16LittleEnd:
        return read<Encoding::Utf16LittleEnd>(xml, sourceName, mostValues);
    case Encoding::Utf16BigEnd:
        return read<Encoding::Utf16BigEnd>(xml, sourceName, mostValues);
    case Encoding::Utf32LittleEnd:
        return read<Encoding::Utf32LittleEnd>(xml, sourceName, mostValues);
    case Encoding::Utf32BigEnd:
        return read<Encoding::Utf32BigEnd>(xml, sourceName, mostValues);
    }
    return {};
}

std::string serialize(const Value& value)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    append(root, value);

    TextWriter xml;
    xml.text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    document.save(xml, "\t", pugi::format_indent | pugi::format_no_declaration);
    return std::move(xml.text);
}

std::optional<std::string> serializeReadable(const Value& value, std::string_view nameInLog)
{
    Measure measured;
    return serializeReadable(value, nameInLog, measured);
}

std::optional<std::string> serializeReadable(const Value& value, std::string_view nameInLog, Measure& measured)
{
    measured = measure(value);
    std::string xml = isReadable(measured) ? serialize(value) : std::string();
    if (xml.empty() || xml.size() > largestText) {
        logWarning("Cannot write %s: it would be too large to read again", nameInLog);
        return std::nullopt;
    }
    return xml;
}

} // namespace obrin::propertyList
