#include "Engine/Graphics/Pictures.h"

#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/PngWriter.h"

#include <fstream>
#include <limits>

namespace obrin {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;

std::string fileBytes(const std::string& path)
{
    std::ifstream file(OBRIN_SOURCE_DIR + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string bigEndian16(int number)
{
    return {static_cast<char>(number >> 8 & 0xff), static_cast<char>(number & 0xff)};
}

std::string comment(std::string_view text)
{
    return "\xff\xfe"s + bigEndian16(static_cast<int>(text.size()) + 2) + std::string(text);
}

// The 24 x 16 green picture, its frame set to `size`, behind a restart marker and two comments. A restart marker
// stands alone, so a walk that reads a length after it lands in the second comment, on a frame header of 16 x 16.
std::string lyingJpeg(PixelSize size)
{
    std::string real = fileBytes("/Tests/Graphics/green.jpg");
    const std::size_t frame = real.find("\xff\xc0");
    real.replace(frame + 5, 4, bigEndian16(size.height) + bigEndian16(size.width));

    const std::string start = "\xff\xd8\xff\xd0"s;
    const std::string first = comment(std::string(65516, 'a'));
    const std::size_t landing = 2 + 2 + 0xfffe;
    const std::size_t secondText = start.size() + first.size() + 4;
    const std::string fakeFrame = "\xff\xc0\x00\x0b\x08\x00\x10\x00\x10\x01\x01\x11\x00"s;
    const std::string second = comment(std::string(landing - secondText, 'b') + fakeFrame);
    return start + first + second + real.substr(2);
}

class PictureSizeTest : public EngineTest {};

TEST_F(PictureSizeTest, AJpegIsMeasuredByTheFrameThatIsDecoded)
{
    const std::string bytes = lyingJpeg({24, 16});
    ASSERT_EQ(Image::measure(bytes, "lying.jpg"), (PixelSize{24, 16}));
    const Image decoded = Image::decode(bytes, "lying.jpg");
    EXPECT_EQ(decoded.size(), (PixelSize{24, 16}));
    EXPECT_THAT(decoded.at(20, 12).rgb(), Shows(green));
}

TEST_F(PictureSizeTest, AJpegTooLargeBehindAFakeFrameIsRefusedBeforeDecoding)
{
    const std::string bytes = lyingJpeg({16000, 16000});
    EXPECT_LT(bytes.size(), 70'000);
    ASSERT_EQ(Image::measure(bytes, "lying.jpg"), std::nullopt);
    EXPECT_THAT(warnings(), Contains(HasSubstr("16000 x 16000")));

    EXPECT_TRUE(Image::decode(bytes, "lying.jpg").empty());
    resources.write("atlas_j0.jpg", bytes);
    writeResource("atlas_j0.plist",
                  ValueMap{{"frames", ValueMap{{"back_1.png", ValueMap{{"width", 8}, {"height", 8}}}}}});
    EXPECT_FALSE(Pictures::getInstance()->loadAtlas("atlas_j0.plist", "atlas_j0.jpg"));
    EXPECT_THAT(warnings(), Contains(HasSubstr("atlas_j0.jpg")));
}

// Each scan of a progressive picture is a pass over the whole frame, and a small file can hold thousands.
TEST_F(PictureSizeTest, AJpegOfEndlessScansIsRefused)
{
    const std::string progressive = fileBytes("/Tests/Fuzzers/Seeds/picture/progressive.jpg");
    ASSERT_EQ(Image::decode(progressive, "progressive.jpg").size(), (PixelSize{20, 12}));

    const std::size_t lastScan = progressive.rfind("\xff\xda");
    const std::size_t end = progressive.size() - 2;
    std::string endless = progressive.substr(0, end);
    for (int scan = 0; scan < 600; ++scan)
        endless += progressive.substr(lastScan, end - lastScan);
    endless += progressive.substr(end);
    // Its markers tell, before any scan is decoded.
    EXPECT_EQ(Image::measure(endless, "endless.jpg"), std::nullopt);
    EXPECT_TRUE(Image::decode(endless, "endless.jpg").empty());
    EXPECT_THAT(warnings(), Contains(HasSubstr("endless.jpg")));
}

// The picture with one of its scans said `times` times more, before its end.
std::string withScanRepeated(const std::string& picture, int scan, int times)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = picture.find("\xff\xda"); at != picture.npos; at = picture.find("\xff\xda", at + 2))
        starts.push_back(at);
    const std::size_t end = picture.size() - 2;
    const std::size_t from = starts.at(static_cast<std::size_t>(scan));
    const std::size_t to =
        scan + 1 < static_cast<int>(starts.size()) ? starts[static_cast<std::size_t>(scan) + 1] : end;
    std::string repeated = picture.substr(0, end);
    for (int time = 0; time < times; ++time)
        repeated += picture.substr(from, to - from);
    return repeated + picture.substr(end);
}

// A scan costs a pass over the blocks of its components: sixty more refinements of the small blue component are a
// picture that decodes, sixty more of the large brightness component a picture that takes too long.
TEST_F(PictureSizeTest, AProgressiveJpegIsBoundedByItsWorkNotItsScans)
{
    const std::string colours = fileBytes("/Tests/Graphics/progressive.jpg");
    constexpr int blueRefinement = 8;
    constexpr int brightnessRefinement = 9;
    const Image plain = Image::decode(colours, "colours.jpg");
    ASSERT_EQ(plain.size(), (PixelSize{32, 32}));

    const Image refined = Image::decode(withScanRepeated(colours, blueRefinement, 60), "blue.jpg");
    ASSERT_EQ(refined.size(), (PixelSize{32, 32}));
    EXPECT_THAT(refined.at(4, 4).rgb(), Shows(plain.at(4, 4).rgb()));
    EXPECT_THAT(refined.at(28, 28).rgb(), Shows(plain.at(28, 28).rgb()));

    const std::string bright = withScanRepeated(colours, brightnessRefinement, 60);
    EXPECT_EQ(Image::measure(bright, "bright.jpg"), std::nullopt);
    EXPECT_TRUE(Image::decode(bright, "bright.jpg").empty());
    EXPECT_THAT(warnings(), Contains(HasSubstr("bright.jpg")));
}

// A plain picture is one pass over its pixels; a progressive one is a share of a pass for each scan.
TEST_F(PictureSizeTest, DecodingIsMeasuredAndStopsWhereItsAllowanceEnds)
{
    const std::string colours = fileBytes("/Tests/Graphics/progressive.jpg");
    DecodingWork work = 0;
    constexpr auto unlimited = std::numeric_limits<DecodingWork>::max();
    ASSERT_FALSE(Image::decode(withScanRepeated(colours, 8, 60), "blue.jpg", unlimited, work).empty());
    EXPECT_GT(work, 10 * 32 * 32);
    EXPECT_LT(work, 20 * 32 * 32);

    ASSERT_FALSE(Image::decode(colours, "colours.jpg", unlimited, work).empty());
    const DecodingWork whole = work;
    EXPECT_GT(whole, 3 * 32 * 32);
    // The header tells it before the decoding: the markers give the scans that are decoded.
    EXPECT_EQ(Image::inspect(colours, "colours.jpg")->work, whole);

    EXPECT_TRUE(Image::decode(colours, "colours.jpg", whole - 1, work).empty());
    EXPECT_FALSE(Image::decode(colours, "colours.jpg", whole, work).empty());
    const std::string png = quarters().encodePng();
    const DecodingWork pngWork = Image::inspect(png, "quarters.png")->work;
    EXPECT_GE(pngWork, 100 * 100);
    EXPECT_TRUE(Image::decode(png, "quarters.png", pngWork - 1, work).empty());
    EXPECT_EQ(work, 0);
    EXPECT_FALSE(Image::decode(png, "quarters.png", pngWork, work).empty());
    EXPECT_EQ(work, pngWork);
}

// Of pictures of one size, each kind is dearer to decode than the one before it (timed at 4096 pixels a side: 6, 15,
// 24, 30 and 51 ns a pixel, and more), and the header says so: the samples of a pixel, their depth, interlacing and a
// file that does not compress all count.
TEST_F(PictureSizeTest, APngIsCountedByWhatDecodingItTakesNotByItsPixels)
{
    constexpr int side = 256;
    constexpr DecodingWork pixels = side * side;
    const PngShape kinds[] = {
        {.side = side, .bitDepth = 1, .colorType = 0},
        {.side = side, .bitDepth = 8, .colorType = 6, .paeth = true},
        {.side = side, .bitDepth = 16, .colorType = 6, .paeth = true},
        {.side = side, .bitDepth = 16, .colorType = 6, .interlaced = true, .paeth = true},
        {.side = side, .bitDepth = 8, .colorType = 6, .paeth = true, .noise = true},
        {.side = side, .bitDepth = 16, .colorType = 6, .interlaced = true, .paeth = true, .noise = true},
    };
    DecodingWork before = 0;
    for (const PngShape& kind : kinds) {
        const std::string png = writePng(kind);
        const DecodingWork work = Image::inspect(png, "kind.png")->work;
        EXPECT_GT(work, before) << kind.bitDepth << " bits, interlaced " << kind.interlaced << ", noise " << kind.noise;
        before = work;
        DecodingWork done = 0;
        EXPECT_FALSE(Image::decode(png, "kind.png", work, done).empty());
        EXPECT_EQ(done, work);
    }
    // Interlaced in 16 bits, with the dearest filter on every row, it takes five times a plain pass and more.
    const PngShape heaviest{.side = side, .bitDepth = 16, .colorType = 6, .interlaced = true, .paeth = true};
    EXPECT_GT(Image::inspect(writePng(heaviest), "heaviest.png")->work, 5 * pixels);
}

} // namespace
} // namespace obrin
