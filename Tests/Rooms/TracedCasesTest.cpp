// Runs the tables in Cases/, one file a room. Docs/WritingARoom.md describes them.

#include "Classes/Actions/StageRegistry.h"
#include "Tests/Support/Rooms/TraceJson.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace obrin {
namespace {

using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

// A step fires in the first frame that reaches it.
constexpr double oneFrame = 1.0 / 60 + 0.001;

// A sound is an array of its name and its start in seconds. Each expected sound claims the first
// heard one that is still free, bears its name and started within a frame of it, so two equal
// sounds need two heard ones.
void expectSounds(const Json& heard, const Json& expected)
{
    // With the counts equal, a partner for each expected sound also means that no heard sound is
    // left over.
    ASSERT_EQ(heard.size(), expected.size()) << "heard " << heard.dump();

    // Sounds that start together may come in any order.
    std::set<std::size_t> matched;
    for (const Json& sound : expected) {
        std::size_t i = 0;
        while (i < heard.size() && (matched.contains(i) || heard[i][0] != sound[0] ||
                                    std::abs(heard[i][1].get<double>() - sound[1].get<double>()) > oneFrame))
            ++i;
        EXPECT_LT(i, heard.size()) << sound.dump() << " is not in " << heard.dump();
        // After a miss this adds the size of the list, which is no index in it and so blocks no
        // later match.
        matched.insert(i);
    }
}

// Most names are fields of the trace, but "shows" and "hides" both look into its "visible". A
// "doneAt" that is no number in the trace falls through to the exact comparison at the end.
void expectField(const Json& trace, const std::string& name, const Json& expected)
{
    SCOPED_TRACE(name);
    if (name == "sounds") {
        expectSounds(trace[name], expected);
    } else if (name == "doneAt" && trace[name].is_number() && expected == 0) {
        // An answer at once comes before the first frame, not in it.
        EXPECT_EQ(trace[name].get<double>(), 0.0);
    } else if (name == "doneAt" && trace[name].is_number()) {
        // An expected 0.5 accepts about 0.482 to 0.518.
        EXPECT_NEAR(trace[name].get<double>(), expected.get<double>(), oneFrame);
    } else if (name == "pictures" || name == "visible") {
        EXPECT_THAT(trace[name].get<Names>(), UnorderedElementsAreArray(expected.get<Names>()));
    } else if (name == "shows") {
        // Other pictures may be visible too, whereas "visible" itself must list them all.
        EXPECT_THAT(trace["visible"].get<Names>(), testing::IsSupersetOf(expected.get<Names>()));
    } else if (name == "hides") {
        for (const std::string& picture : expected.get<Names>())
            EXPECT_THAT(trace["visible"].get<Names>(), Not(Contains(picture)));
    } else {
        // Through the unordered kind, whose objects are equal in any order.
        EXPECT_TRUE(nlohmann::json(trace.at(name)) == nlohmann::json(expected))
            << trace.at(name).dump() << " instead of " << expected.dump();
    }
}

class TracedCases : public testing::TestWithParam<std::string> {};

TEST_P(TracedCases, Hold)
{
    std::ifstream file(OBRIN_SOURCE_DIR "/Tests/Rooms/Cases/" + GetParam() + ".json");
    if (!file)
        GTEST_SKIP() << "the room has no table of cases";

    // Each case is a copy, since the stage is written into it from the test's parameter.
    for (Json roomCase : Json::parse(file)) {
        SCOPED_TRACE(roomCase.at("about").get<std::string>());
        roomCase["stage"] = GetParam();
        const Json trace = traceCase(roomCase);
        ASSERT_FALSE(trace.contains("error")) << trace.dump();
        // Only the fields that a case names are checked.
        for (const auto& [name, expected] : roomCase.at("expect").items())
            expectField(trace, name, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(, TracedCases, testing::ValuesIn(StageRegistry::keys()),
                         [](const auto& room) { return room.param; });

TEST(Trace, ABadCaseIsAnErrorAndNoCrash)
{
    // Each text must parse as JSON, because the parser's own exception would end the test before
    // traceCase could answer with an error.
    for (const char* text : {
             R"([])",
             R"({"stage": "fairy", "key": "clear"})",
             R"({"stage": "fairy", "hook": "kick", "key": "clear"})",
             R"({"stage": "../fairy", "hook": "touch", "key": "clear"})",
             R"({"stage": "fairy", "hook": "touch", "key": "clear", "flags": 3})",
             R"({"stage": "fairy", "hook": "touch", "key": "clear", "passcode": 3})",
         })
        EXPECT_TRUE(traceCase(Json::parse(text)).contains("error")) << text;
}

} // namespace
} // namespace obrin
