#include "Engine/Files/ZipReader.h"

#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/ZipWriter.h"

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ZipReaderTest : public EngineTest {
protected:
    std::unique_ptr<ZipReader> open(const std::string& bytes)
    {
        clearLog();
        return ZipReader::open(writable.write("title.zip", bytes));
    }

    /// An archive whose directory claims another size for its one entry.
    static std::string archiveClaiming(std::string_view littleEndianSize)
    {
        constexpr std::size_t sizeOffset = 24;
        std::string bytes = zipArchive({{"a", std::string(1000, 'x')}});
        return bytes.replace(bytes.find("PK\1\2") + sizeOffset, littleEndianSize.size(), littleEndianSize);
    }
};

TEST_F(ZipReaderTest, ReadsNamesAndContentsAsStored)
{
    const std::string longName(200, 'n');
    const std::string large(300'000, 'x');
    const auto reader = open(zipArchive({{"room/", ""}, {"../鍵", large}, {longName, ""}}));
    ASSERT_TRUE(reader);
    EXPECT_THAT(reader->names(), ElementsAre("room/", "../鍵", longName));
    EXPECT_EQ(reader->read(1), large);
    EXPECT_EQ(reader->read(2), "");
    EXPECT_EQ(reader->read(3), std::nullopt);
}

TEST_F(ZipReaderTest, RefusesWhatIsNoArchiveOrTooLarge)
{
    const std::string good = zipArchive({{"a", "contents"}});
    for (const std::string& bytes : {{}, std::string("<html>"), good.substr(0, 60), archiveClaiming("\1\1\1\x7f")}) {
        EXPECT_FALSE(open(bytes));
        EXPECT_THAT(warnings(), ElementsAre(HasSubstr("title.zip")));
    }
}

TEST_F(ZipReaderTest, NoticesADamagedEntry)
{
    std::string flipped = zipArchive({{"a", "contents"}}, ZipPacking::Stored);
    flipped[flipped.find("contents")] = 'C';
    for (const std::string& bytes : {flipped, archiveClaiming("\1\1"), archiveClaiming("\1\x7f")}) {
        const auto reader = open(bytes);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->read(0), std::nullopt);
        EXPECT_THAT(warnings(), ElementsAre(HasSubstr("title.zip")));
    }
}

} // namespace
} // namespace obrin
