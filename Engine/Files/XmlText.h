#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The letters of XML text, for the readers that go through it themselves.
namespace obrin::xmlText {

/// The blanks between pieces of mark-up.
bool isBlank(char letter);
/// The letters that may begin a name, and those that may follow.
bool startsName(char letter);
bool continuesName(char letter);

/// Writes the letter in UTF-8; a number past the last letter takes the four-byte pattern all the same, as such a text
/// has always read.
void appendUtf8(std::string& text, std::uint32_t letter);

/// The text in UTF-8 when it is written in another encoding (UTF-16 or UTF-32 by their marks or their first `<`, or
/// Latin-1 by its declaration); nothing when it is UTF-8 already.
std::optional<std::string> inUtf8(std::string_view xml);

} // namespace obrin::xmlText
