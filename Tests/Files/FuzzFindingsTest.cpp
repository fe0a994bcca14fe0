#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/ReaderFeeder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace obrin {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// What Tools/fuzz starts from, and what it kept of crashes, leaks and timeouts: each reader's own folder.
class FuzzFindingsTest : public EngineTest {
protected:
    struct Case {
        std::string name;
        std::string bytes;
    };

    static std::vector<Case> casesIn(std::string_view kind, const char* reader)
    {
        const fs::path folder = fs::path(OBRIN_SOURCE_DIR "/Tests/Fuzzers") / kind / reader;
        std::vector<Case> cases;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, fs::directory_options::none, ignored)) {
            std::ifstream file(entry.path(), std::ios::binary);
            cases.push_back({entry.path().filename(), std::string(std::istreambuf_iterator<char>(file), {})});
        }
        std::ranges::sort(cases, {}, &Case::name);
        return cases;
    }

    static inline std::error_code ignored;
    ReaderFeeder feeder{resources};
};

// So that a refusal below is the reader's own, and not the way the bytes are handed to it.
TEST_F(FuzzFindingsTest, EveryReaderTakesItsSeeds)
{
    for (const auto& [reader, name] : fedReaders) {
        const std::vector<Case> seeds = casesIn("Seeds", name);
        EXPECT_FALSE(seeds.empty()) << name;
        for (const auto& [file, bytes] : seeds)
            EXPECT_TRUE(feeder.feed(reader, bytes, file)) << name << ": " << file;
    }
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(FuzzFindingsTest, WhatTheFuzzersFoundIsRefusedWithAReason)
{
    for (const auto& [reader, name] : fedReaders) {
        for (const auto& [file, bytes] : casesIn("Regressions", name)) {
            clearLog();
            // In a buffer of just its size, as the fuzzer hands it over, so that the sanitizers see a read past it.
            const auto exact = std::make_unique_for_overwrite<char[]>(bytes.size());
            std::ranges::copy(bytes, exact.get());
            EXPECT_FALSE(feeder.feed(reader, {exact.get(), bytes.size()}, file)) << name << ": " << file;
            EXPECT_THAT(warnings(), Contains(HasSubstr(file))) << name;
        }
    }
}

} // namespace
} // namespace obrin
