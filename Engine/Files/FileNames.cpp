#include "Engine/Files/FileNames.h"

#include <string>

namespace obrin {

namespace {

bool contains(std::string_view text, auto part)
{
    return text.find(part) != std::string_view::npos;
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

} // namespace obrin
