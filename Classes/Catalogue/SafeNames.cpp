/*
 * Accepts a text only if every character is in a fixed set, which leaves out slashes and dots.
 */
#include "Classes/Catalogue/SafeNames.h"

namespace obrin {

namespace {

bool consistsOf(std::string_view text, std::string_view characters)
{
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

} // namespace

bool isVersionNumber(std::string_view text)
{
    // Nine digits reach 999,999,999; ten could pass 2,147,483,647.
    constexpr std::size_t mostDigits = 9;
    return consistsOf(text, "0123456789") && text.size() <= mostDigits;
}

bool isUserId(std::string_view text)
{
    return consistsOf(text, "0123456789-");
}

} // namespace obrin
