#include "Classes/Catalogue/SafeNames.h"

#include <string>

namespace obrin {

namespace {

bool contains(std::string_view text, auto part)
{
    return text.find(part) != std::string_view::npos;
}

bool consistsOf(std::string_view text, std::string_view characters)
{
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

// A backslash separates on some systems, and a zero would end the path early.
bool hasTreacherousCharacter(std::string_view text)
{
    return contains(text, '\\') || contains(text, '\0');
}

} // namespace

bool isPlainName(std::string_view name)
{
    return !contains(name, '/') && !contains(name, "..") && !hasTreacherousCharacter(name);
}

bool isContainedPath(std::string_view path)
{
    return !path.empty() && !path.starts_with('/') && !contains("/" + std::string(path) + "/", "/../") &&
           !hasTreacherousCharacter(path);
}

bool isVersionNumber(std::string_view text)
{
    constexpr std::size_t mostDigits = 9;
    return consistsOf(text, "0123456789") && text.size() <= mostDigits;
}

bool isUserId(std::string_view text)
{
    return consistsOf(text, "0123456789-");
}

} // namespace obrin
