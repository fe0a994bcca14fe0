#pragma once

#include <string>
#include <string_view>

namespace obrin {

/// The letters in units of one byte (Latin-1, or UTF-8 for letters below 128), or of two or four (UTF-16 or UTF-32),
/// the little end first: a file as another tool could have written it.
std::string encodedText(std::u32string_view letters, int width);

} // namespace obrin
