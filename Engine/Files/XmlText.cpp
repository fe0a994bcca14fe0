/*
 * Sorts letters for readers of XML, writes them as UTF-8, and works out a text's encoding from its
 * first bytes. `encodingOf` compares those bytes with known beginnings, and only when none fits
 * does it look for an encoding named in the declaration.
 */
#include "Engine/Files/XmlText.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace obrin::xmlText {

namespace {

/// What the declaration at the start of the text names as its encoding; empty when it names none.
std::string declaredEncoding(std::string_view xml)
{
    // The size is checked before the sixth byte is read. That byte must be blank, or an
    // instruction such as `<?xml-stylesheet` would pass for the declaration.
    if (!xml.starts_with("<?xml") || xml.size() < 6 || !isBlank(xml[5])) {
        return {};
    }
    // The search starts behind the opening question mark; without a closing one, the whole text is
    // taken.
    const std::string_view declaration = xml.substr(0, xml.find('?', 2));
    const std::size_t name = declaration.find("encoding");
    // When the word is not found, adding 8 to `npos` wraps round to 7, so this search is harmless
    // and the next check refuses its result.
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
    // Taken as unsigned, since `std::tolower` is undefined for negative values other than EOF.
    std::ranges::transform(encoding, encoding.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return encoding == "iso-8859-1" || encoding == "latin1" || encoding == "latin-1";
}

} // namespace

bool isBlank(std::uint32_t letter)
{
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

bool startsName(std::uint32_t letter)
{
    // Everything from 0x80 on is let through, so the single bytes of a longer UTF-8 letter pass as
    // well.
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '_' || letter == ':' ||
           letter >= 0x80;
}

bool continuesName(std::uint32_t letter)
{
    return startsName(letter) || (letter >= '0' && letter <= '9') || letter == '-' || letter == '.';
}

std::size_t utf8Size(std::uint32_t letter)
{
    return letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
}

std::size_t writeUtf8(char* bytes, std::uint32_t letter)
{
    const std::size_t size = utf8Size(letter);
    if (size == 1) {
        bytes[0] = static_cast<char>(letter);
        return 1;
    }
    // The first byte marks the length, and each byte after it carries six bits, the last ones last.
    constexpr unsigned char marks[]{0, 0, 0xc0, 0xe0, 0xf0};
    // Filled from the back: 0x20AC takes three bytes, its low six bits give 0xAC, the next six
    // 0x82, and the remaining 2 joins the mark 0xE0 as 0xE2.
    for (std::size_t byte = size - 1; byte > 0; --byte) {
        bytes[byte] = static_cast<char>(0x80 | (letter & 0x3f));
        letter >>= 6;
    }
    bytes[0] = static_cast<char>(marks[size] | letter);
    return size;
}

void appendUtf8(std::string& text, std::uint32_t letter)
{
    char bytes[4];
    text.append(bytes, writeUtf8(bytes, letter));
}

/// By the byte-order mark, else by how the first `<` is written, else by the declaration; UTF-8 when nothing says.
Encoding encodingOf(std::string_view xml)
{
    // The four-byte beginnings must come first, as the little-endian ones of UTF-32 begin with
    // those of UTF-16. The explicit lengths keep the zero bytes, at which a plain literal would
    // end.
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

} // namespace obrin::xmlText
