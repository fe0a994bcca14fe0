/*
 * Converts between UTF-8 bytes and char32_t letters, and counts or measures letters without
 * building the decoded string. Decoding, counting and measuring all step through the text with the
 * same strict test of its first letter, so they agree on where each letter starts. A byte that
 * fails the test is passed over alone, and the next byte is tried afresh.
 */
#include "Engine/Text/Utf8.h"

#include <bit>
#include <optional>

namespace obrin {
namespace {

constexpr int longestSequence = 4;

int encodedLength(char32_t letter)
{
    return letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
}

/// The letter that the text starts with, if it is well formed.
std::optional<char32_t> firstLetter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // One leading 1 bit marks a continuation byte, which cannot start a letter. The check against
    // the text's size keeps the loop below from taking a letter that is cut off at the end.
    if (length == 1 || length > longestSequence || length > std::ssize(text))
        return std::nullopt;

    // For E2 82 AC the length is 3, so 0xE2 & 0x0F leaves 2, and two bytes of six bits each make
    // it 0x20AC.
    char32_t letter = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1)
            return std::nullopt;
        letter = letter << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = letter >= 0xD800 && letter <= 0xDFFF;
    // Comparing lengths refuses overlong forms: C0 80 gives 0 from two bytes, where one is enough.
    if (encodedLength(letter) != length || isSurrogate || letter > 0x10FFFF)
        return std::nullopt;
    return letter;
}

/// The bytes that `decodeUtf8` takes for the text's first letter, or for the byte that stands for one.
std::size_t firstLetterBytes(std::string_view text)
{
    const std::optional<char32_t> letter = firstLetter(text);
    return letter ? encodedLength(*letter) : 1;
}

} // namespace

std::size_t countLetters(std::string_view text, std::size_t most)
{
    std::size_t count = 0;
    for (; !text.empty() && count <= most; ++count)
        text.remove_prefix(firstLetterBytes(text));
    return count;
}

std::size_t bytesOfLetters(std::string_view text, std::size_t letters)
{
    std::size_t bytes = 0;
    for (; bytes < text.size() && letters > 0; --letters)
        bytes += firstLetterBytes(text.substr(bytes));
    return bytes;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string letters;
    while (!text.empty()) {
        const std::optional<char32_t> letter = firstLetter(text);
        letters += letter.value_or(replacementLetter);
        text.remove_prefix(letter ? encodedLength(*letter) : 1);
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters)
{
    std::string text;
    for (const char32_t letter : letters) {
        const int length = encodedLength(letter);
        // For length 2 the shift gives 0x3FC0; the cast to char keeps only the low byte, 0xC0.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00U >> length;
        text += static_cast<char>(leadMark | letter >> (6 * (length - 1)));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (letter >> shift & 0x3F));
    }
    return text;
}

} // namespace obrin
