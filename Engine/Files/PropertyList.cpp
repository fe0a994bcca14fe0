#include "Engine/Files/PropertyList.h"

#include "Engine/Base/Log.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace obrin::propertyList {

namespace {

constexpr int deepestNesting = 100;

std::string textOf(pugi::xml_node node)
{
    std::string text;
    for (const pugi::xml_node part : node) {
        text += part.value();
    }
    return text;
}

pugi::xml_node elementFrom(pugi::xml_node node)
{
    while (node && node.type() != pugi::node_element) {
        node = node.next_sibling();
    }
    return node;
}

/// Turns elements into values, and stops at the first thing that is wrong.
class Reader {
public:
    const std::string& problem() const { return problem_; }

    Value readDocument(std::string_view xml)
    {
        if (xml.size() > largestText) {
            return fail("it is too large");
        }
        // Texts come back as they were written: blank ones, and line ends of any kind.
        constexpr unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
        pugi::xml_document document;
        if (const auto result = document.load_buffer(xml.data(), xml.size(), options); !result) {
            return fail(formatText("%s at byte %d", result.description(), result.offset));
        }
        const pugi::xml_node root = elementFrom(document.child("plist").first_child());
        return root ? read(root, 0) : fail("it holds no value");
    }

private:
    Value fail(std::string problem)
    {
        problem_ = std::move(problem);
        return {};
    }

    Value read(pugi::xml_node node, int depth)
    {
        const std::string_view tag = node.name();
        if (depth > deepestNesting) {
            return fail("it is nested too deeply");
        }
        if (tag == "dict") {
            return readMap(node, depth);
        }
        if (tag == "array") {
            return readVector(node, depth);
        }
        if (tag == "string" || tag == "date" || tag == "data") {
            return textOf(node);
        }
        if (tag == "integer") {
            return readNumber<std::int64_t>(node);
        }
        if (tag == "real") {
            return readNumber<double>(node);
        }
        if (tag == "true" || tag == "false") {
            return tag == "true";
        }
        return fail(formatText("<%.40s> is no value", tag));
    }

    Value readMap(pugi::xml_node node, int depth)
    {
        ValueMap map;
        for (auto key = elementFrom(node.first_child()); key && problem_.empty();) {
            const pugi::xml_node value = elementFrom(key.next_sibling());
            if (std::string_view(key.name()) != "key" || !value) {
                return fail("keys and values do not alternate");
            }
            map.set(textOf(key), read(value, depth + 1));
            key = elementFrom(value.next_sibling());
        }
        return map;
    }

    Value readVector(pugi::xml_node node, int depth)
    {
        ValueVector list;
        for (auto entry = elementFrom(node.first_child()); entry && problem_.empty();) {
            list.push_back(read(entry, depth + 1));
            entry = elementFrom(entry.next_sibling());
        }
        return list;
    }

    template <class Number>
    Value readNumber(pugi::xml_node node)
    {
        const std::string text = textOf(node);
        const std::size_t start = text.find_first_not_of(" \t\r\n+");
        if (start != std::string::npos) {
            const char* end = text.data() + text.find_last_not_of(" \t\r\n") + 1;
            Number number = 0;
            const auto result = std::from_chars(text.data() + start, end, number);
            if (result.ec == std::errc() && result.ptr == end) {
                return number;
            }
        }
        return fail(formatText("\"%.40s\" is no <%s>", text, node.name()));
    }

    std::string problem_;
};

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

Value parse(std::string_view xml, std::string_view sourceName)
{
    Reader reader;
    Value value = reader.readDocument(xml);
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
    std::string xml = serialize(value);
    if (xml.size() > largestText) {
        logWarning("Cannot write %s: it would be too large to read again", nameInLog);
        return std::nullopt;
    }
    return xml;
}

} // namespace obrin::propertyList
