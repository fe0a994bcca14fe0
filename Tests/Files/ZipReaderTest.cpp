/*
 * Builds zip archives in memory, writes them to the writable folder as title.zip and opens them
 * from there. Two kinds of failure are told apart: an archive refused on opening gives no reader,
 * while a damaged entry lets the archive open and makes only the read of it give nothing. Each
 * open clears the log first, so a test can demand exactly one warning for its own archive.
 */
#include "Engine/Files/ZipReader.h"

#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/ZipWriter.h"

#include <algorithm>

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
        // In a zip directory header, which starts with "PK\1\2", the unpacked size stands at byte
        // 24 as four little-endian bytes. A shorter argument changes only the low ones: "\1\1"
        // turns 1000 into 0x0101, which is 257.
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
    // The entries are 0 to 2, so 3 is one past the last.
    EXPECT_EQ(reader->read(3), std::nullopt);
}

TEST_F(ZipReaderTest, RefusesWhatIsNoArchiveOrTooLarge)
{
    const std::string good = zipArchive({{"a", "contents"}});
    // The archive's end record lies at its back, so the first 60 bytes lack it; the last case
    // claims 0x7f010101 bytes, about 2 GB.
    for (const std::string& bytes : {{}, std::string("<html>"), good.substr(0, 60), archiveClaiming("\1\1\1\x7f")}) {
        EXPECT_FALSE(open(bytes));
        EXPECT_THAT(warnings(), ElementsAre(HasSubstr("title.zip")));
    }
}

TEST_F(ZipReaderTest, RefusesAnArchiveThatUnpacksToFarMoreThanItsSize)
{
    // Zeros pack to almost nothing, and more so by bzip2.
    const std::string zeros(16 << 20, '\0');
    for (const ZipPacking packing : {ZipPacking::Bzip2, ZipPacking::Deflated}) {
        const std::string bomb = zipArchive({{"back.plist", zeros}}, packing);
        ASSERT_LT(bomb.size(), 100'000);
        EXPECT_FALSE(open(bomb)) << bomb.size() << " bytes";
        EXPECT_THAT(warnings(), ElementsAre(HasSubstr("it holds too much")));
    }

    // What a title holds, past what any archive may unpack to: pictures that hardly pack, and positions in text that
    // packs to a fifth of itself or so.
    std::uint32_t seed = 1;
    const auto next = [&seed] { return seed = seed * 1'664'525 + 1'013'904'223; };
    std::string text;
    while (text.size() < (12 << 20))
        text += "<key>x</key><real>0." + std::to_string(next() % 1'000'000) + "</real>\n";
    std::string picture(1 << 20, '\0');
    // The top byte is taken because the low bits of such a generator repeat after short periods,
    // which would let the picture pack well.
    std::ranges::generate(picture, [&next] { return static_cast<char>(next() >> 24); });
    for (const ZipPacking packing : {ZipPacking::Bzip2, ZipPacking::Deflated}) {
        const auto reader = open(zipArchive({{"back.plist", text}, {"back_1.png", picture}}, packing));
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->read(0), text);
    }
}

TEST_F(ZipReaderTest, NoticesADamagedEntry)
{
    // Stored unpacked, the contents can be found as plain bytes; the changed letter keeps the size
    // and breaks only the checksum.
    std::string flipped = zipArchive({{"a", "contents"}}, ZipPacking::Stored);
    flipped[flipped.find("contents")] = 'C';
    // The 1000 bytes are claimed once as fewer, 257, and once as more, 0x7f01 or 32,513.
    for (const std::string& bytes : {flipped, archiveClaiming("\1\1"), archiveClaiming("\1\x7f")}) {
        const auto reader = open(bytes);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->read(0), std::nullopt);
        EXPECT_THAT(warnings(), ElementsAre(HasSubstr("title.zip")));
    }
}

} // namespace
} // namespace obrin
