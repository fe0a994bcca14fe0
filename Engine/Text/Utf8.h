#pragma once

#include <string>
#include <string_view>

namespace obrin {

inline constexpr char32_t replacementLetter = U'\uFFFD';

/// Every byte that is no part of a well-formed letter becomes the replacement letter.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

/// Letters as `decodeUtf8` counts them, without decoding them: it stops counting once there are more than `most`.
std::size_t countLetters(std::string_view text, std::size_t most);
/// The bytes of the first `letters` letters of the text, as `decodeUtf8` counts them.
std::size_t bytesOfLetters(std::string_view text, std::size_t letters);

} // namespace obrin
