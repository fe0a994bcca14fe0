#include "Engine/Files/XmlText.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace obrin::xmlText {

namespace {

enum class Encoding { Utf8, Utf16LittleEnd, Utf16BigEnd, Utf32LittleEnd, Utf32BigEnd, Latin1 };

/// What the declaration at the start of the text names as its encoding; empty when it names none.
std::string declaredEncoding(std::string_view xml)
{
    if (!xml.starts_with("<?xml") || xml.size() < 6 || !isBlank(xml[5])) {
        return {};
    }
    const std::string_view declaration = xml.substr(0, xml.find('?', 2));
    const std::size_t name = declaration.find("encoding");
    const std::size_t equals = declaration.find_first_not_of(" \t\r\n", name + 8);
    if (name == std::string_view::npos || equals == std::string_view::npos || declaration[equals] != '=') {
        return {};
    }
    const std::size_t open = declaration.find_first_not_of(" \t\r\n", equals + 1);
    const char quote = open == std::string_view::npos ? 0 : declaration[open];
    const std::size_t close =
        quote == '"' || quote == '\'' ? declaration.find(quote, open + 1) : std::string_view::npos;
    return close == std::string_view::npos ? std::string()
                                           : std::string(declaration.substr(open + 1, close - open - 1));
}

bool isLatin1(std::string encoding)
{
    std::ranges::transform(encoding, encoding.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return encoding == "iso-8859-1" || encoding == "latin1" || encoding == "latin-1";
}

/// By the byte-order mark, else by how the first `<` is written, else by the declaration; UTF-8 when nothing says.
Encoding encodingOf(std::string_view xml)
{
    constexpr std::pair<std::string_view, Encoding> starts[]{
        {{"\0\0\xfe\xff", 4}, Encoding::Utf32BigEnd}, {{"\xff\xfe\0\0", 4}, Encoding::Utf32LittleEnd},
        {{"\0\0\0<", 4}, Encoding::Utf32BigEnd},      {{"<\0\0\0", 4}, Encoding::Utf32LittleEnd},
        {"\xfe\xff", Encoding::Utf16BigEnd},          {"\xff\xfe", Encoding::Utf16LittleEnd},
        {{"\0<", 2}, Encoding::Utf16BigEnd},          {{"<\0", 2}, Encoding::Utf16LittleEnd},
    };
    for (const auto& [start, encoding] : starts) {
        if (xml.starts_with(start)) {
            return encoding;
        }
    }
    return isLatin1(declaredEncoding(xml)) ? Encoding::Latin1 : Encoding::Utf8;
}

/// The text in UTF-8. Half of a pair of UTF-16 that has no other half is left out.
std::string converted(std::string_view xml, Encoding encoding)
{
    const bool isNarrow = encoding == Encoding::Latin1;
    const bool isWide = encoding == Encoding::Utf32BigEnd || encoding == Encoding::Utf32LittleEnd;
    const bool isBigEnd = encoding == Encoding::Utf32BigEnd || encoding == Encoding::Utf16BigEnd;
    const std::size_t width = isNarrow ? 1 : isWide ? 4 : 2;
    const auto unitAt = [&](std::size_t at) {
        std::uint32_t unit = 0;
        for (std::size_t byte = 0; byte < width; ++byte) {
            const auto part = static_cast<unsigned char>(xml[at + (isBigEnd ? byte : width - 1 - byte)]);
            unit = unit << 8 | part;
        }
        return unit;
    };
    std::string text;
    text.reserve(xml.size());
    for (std::size_t at = 0; at + width <= xml.size(); at += width) {
        std::uint32_t letter = unitAt(at);
        const bool isHigh = !isWide && !isNarrow && letter >= 0xd800 && letter < 0xdc00;
        if (isHigh && at + 2 * width <= xml.size() && unitAt(at + width) >= 0xdc00 && unitAt(at + width) < 0xe000) {
            letter = 0x10000 + ((letter - 0xd800) << 10) + (unitAt(at + width) - 0xdc00);
            at += width;
        } else if (!isWide && !isNarrow && letter >= 0xd800 && letter < 0xe000) {
            continue;
        }
        if (at > 0 || letter != 0xfeff) {
            appendUtf8(text, letter);
        }
    }
    return text;
}

} // namespace

bool isBlank(char letter)
{
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

bool startsName(char letter)
{
    const auto byte = static_cast<unsigned char>(letter);
    return std::isalpha(byte) || letter == '_' || letter == ':' || byte >= 0x80;
}

bool continuesName(char letter)
{
    return startsName(letter) || std::isdigit(static_cast<unsigned char>(letter)) || letter == '-' || letter == '.';
}

void appendUtf8(std::string& text, std::uint32_t letter)
{
    if (letter < 0x80) {
        text += static_cast<char>(letter);
    } else if (letter < 0x800) {
        text += static_cast<char>(0xc0 | (letter >> 6));
        text += static_cast<char>(0x80 | (letter & 0x3f));
    } else if (letter < 0x10000) {
        text += static_cast<char>(0xe0 | (letter >> 12));
        text += static_cast<char>(0x80 | ((letter >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (letter & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | (letter >> 18));
        text += static_cast<char>(0x80 | ((letter >> 12) & 0x3f));
        text += static_cast<char>(0x80 | ((letter >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (letter & 0x3f));
    }
}

std::optional<std::string> inUtf8(std::string_view xml)
{
    const Encoding encoding = encodingOf(xml);
    return encoding == Encoding::Utf8 ? std::nullopt : std::optional(converted(xml, encoding));
}

} // namespace obrin::xmlText
