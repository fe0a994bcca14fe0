/*
 * Writes each letter as one little-endian unit, or as a surrogate pair where two bytes are too
 * few.
 */
#include "Tests/Support/Engine/EncodedText.h"

namespace obrin {

std::string encodedText(std::u32string_view letters, int width)
{
    std::string bytes;
    const auto put = [&](char32_t unit) {
        for (int byte = 0; byte < width; ++byte) {
            bytes += static_cast<char>(unit >> (8 * byte));
        }
    };
    for (const char32_t letter : letters) {
        if (width == 2 && letter >= 0x10000) {
            // For 0x1f600 the rest is 0xf600, which gives 0xd83d and then 0xde00.
            put(0xd800 + ((letter - 0x10000) >> 10));
            put(0xdc00 + ((letter - 0x10000) & 0x3ff));
        } else {
            put(letter);
        }
    }
    return bytes;
}

} // namespace obrin
