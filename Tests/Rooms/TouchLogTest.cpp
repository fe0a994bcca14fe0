// A tap's key goes to the log in the form its room writes, or not at all.

#include "Classes/Stages/Shared/Kit/RoomScript.h"
#include "Engine/Base/Log.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace obrin {
namespace {

using rooms::TouchLog;

// A key that no room knows, so that the hook calls back at once and logs nothing else.
const std::string probeKey = "probe-key";

// The lines of the log that carry the probe key.
class KeyLines {
public:
    KeyLines()
    {
        setLogSink([this](LogLevel, std::string_view line) {
            if (line.find(probeKey) != std::string_view::npos)
                lines_.emplace_back(line);
        });
    }
    KeyLines(const KeyLines&) = delete;
    ~KeyLines() { setLogSink({}); }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

struct BareRoom : rooms::RoomScript {};

TEST(TouchLog, TheKitWritesTheChosenLineOrNone)
{
    const struct {
        TouchLog choice;
        std::vector<std::string> lines;
    } cases[]{
        {TouchLog::Named, {"touchAction : " + probeKey}},
        {TouchLog::Bare, {"key=" + probeKey}},
        {TouchLog::None, {}},
    };
    for (const auto& [choice, lines] : cases) {
        BareRoom room;
        room.touchLog = choice;
        std::vector<bool> completions;
        const KeyLines log;
        room.touchAction(probeKey, nullptr, [&completions](bool result) { completions.push_back(result); });
        EXPECT_EQ(log.lines(), lines) << static_cast<int>(choice);
        EXPECT_EQ(completions, std::vector<bool>{true}) << static_cast<int>(choice);
    }
}

// A few rooms of each kind: those that name the hook, those that write the key alone, and those that write nothing,
// the log house among them.
TEST(TouchLog, EachRoomWritesItsOwnLine)
{
    const std::string named = "touchAction : " + probeKey;
    const std::string bare = "key=" + probeKey;
    const struct {
        const char* stage;
        std::vector<std::string> lines;
    } rooms[]{
        {"honey", {named}}, {"mermaid", {named}}, {"camp", {named}}, {"submarine", {named}}, {"astronomy", {named}},
        {"spring", {bare}}, {"witch", {bare}},    {"china", {bare}}, {"fancy", {}},          {"sagehouse", {}},
        {"moonroom", {}},   {"school", {}},       {"nightcamp", {}}, {"fairy", {}},          {"christmas", {}},
        {"desert", {}},     {"mansion", {}},      {"tower", {}},     {"loghouse", {}},
    };
    for (const auto& [stage, lines] : rooms) {
        RoomWorld world({.stage = stage});
        const KeyLines log;
        const RoomTrace& trace = world.call({.hook = Hook::Touch, .key = probeKey});
        EXPECT_EQ(log.lines(), lines) << stage;
        EXPECT_EQ(trace.completions, std::vector<bool>{true}) << stage;
    }
}

} // namespace
} // namespace obrin
