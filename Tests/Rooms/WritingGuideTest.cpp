// The guide to writing a room shows the party room; what it shows must stand in the real file, in that order.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace obrin {
namespace {

std::vector<std::string> linesOf(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::string trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

/// The first block of code in the guide, less its blank lines and the marks of what it leaves out.
std::vector<std::string> example(const std::vector<std::string>& guide)
{
    std::vector<std::string> shown;
    bool inside = false;
    for (const std::string& line : guide) {
        if (line.starts_with("```")) {
            if (inside)
                break;
            inside = line == "```cpp";
            continue;
        }
        if (inside && !trimmed(line).empty() && trimmed(line) != "// ...")
            shown.push_back(line);
    }
    return shown;
}

TEST(WritingGuide, ShowsThePartyRoomAsItIs)
{
    const std::vector<std::string> shown = example(linesOf(OBRIN_SOURCE_DIR "/Docs/WritingARoom.md"));
    const std::vector<std::string> room = linesOf(OBRIN_SOURCE_DIR "/Classes/Stages/PartyActionManager.cpp");
    ASSERT_GT(shown.size(), 20u);

    auto next = room.begin();
    for (const std::string& line : shown) {
        next = std::find(next, room.end(), line);
        ASSERT_NE(next, room.end()) << "not in the room, or out of order: " << line;
        ++next;
    }
}

} // namespace
} // namespace obrin
