#pragma once

#include <string>
#include <string_view>

namespace obrin {

inline constexpr char32_t replacementLetter = U'\uFFFD';

/// Every byte that is no part of a well-formed letter becomes the replacement letter.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

} // namespace obrin
