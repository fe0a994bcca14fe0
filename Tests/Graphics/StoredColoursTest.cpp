/*
 * Checks that decoding a PNG yields the stored sample values, with no gamma or depth conversion
 * changing them. The pictures are put together byte by byte, so no encoder can alter the samples:
 * `png` joins a header, optional chunks and one row of pixels, `chunk` frames each part with its
 * length and checksum, and `stored` wraps the row as uncompressed zlib data. A further test
 * decodes a deep picture from the source tree.
 */
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace obrin {
namespace {

using namespace std::string_literals;

std::string bigEndian32(std::uint32_t number)
{
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16 & 0xff),
            static_cast<char>(number >> 8 & 0xff), static_cast<char>(number & 0xff)};
}

// The CRC-32 that PNG prescribes: it starts from all ones, takes the lowest bit first and is
// inverted at the end.
std::uint32_t crc(std::string_view bytes)
{
    std::uint32_t sum = 0xffffffff;
    for (const char byte : bytes) {
        // A plain `char` may be signed; without the cast a byte such as 0x89 would also flip the
        // upper bits of the sum.
        sum ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            sum = sum >> 1 ^ (sum & 1 ? 0xedb88320 : 0);
    }
    return ~sum;
}

std::string chunk(std::string_view type, std::string_view data)
{
    const std::string body = std::string(type) + std::string(data);
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + body + bigEndian32(crc(body));
}

// The rows, unfiltered, in one stored block of a zlib stream.
std::string stored(std::string_view rows)
{
    // Adler-32, which ends a zlib stream. For the row 0, 128, 85 `low` goes 1, 129, 214 and `high`
    // 1, 130, 344.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : rows) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    // A stored block gives its length in 16 bits, low byte first, followed by the complement:
    // three bytes become 03 00 fc ff. So the rows must stay under 65536 bytes.
    const auto length = static_cast<std::uint16_t>(rows.size());
    const auto twoBytes = [](std::uint16_t number) {
        return std::string{static_cast<char>(number & 0xff), static_cast<char>(number >> 8)};
    };
    return "\x78\x01\x01"s + twoBytes(length) + twoBytes(static_cast<std::uint16_t>(~length)) + std::string(rows) +
           bigEndian32(high << 16 | low);
}

// One row of `samples` (each of `depth` bits, 8 or 16) of colour type `kind`, with `extra` chunks before the pixels.
std::string png(int kind, int depth, const std::vector<int>& samples, int width, std::string_view extra = {})
{
    // Each PNG row opens with its filter type; zero means unfiltered.
    std::string row(1, '\0');
    for (const int sample : samples) {
        if (depth == 16)
            row += static_cast<char>(sample >> 8);
        row += static_cast<char>(sample & 0xff);
    }
    // `width` counts pixels, not samples: an rgb pixel takes three. The `s` suffix keeps the three
    // zero bytes, which a plain literal would lose.
    const std::string header = bigEndian32(static_cast<std::uint32_t>(width)) + bigEndian32(1) +
                               static_cast<char>(depth) + static_cast<char>(kind) + "\0\0\0"s;
    return "\x89PNG\r\n\x1a\n"s + chunk("IHDR", header) + std::string(extra) + chunk("IDAT", stored(row)) +
           chunk("IEND", "");
}

std::string gamma(std::uint32_t hundredThousandths)
{
    // PNG stores gamma times 100000, so 45455 is 1 / 2.2.
    return chunk("gAMA", bigEndian32(hundredThousandths));
}

std::vector<Color4B> decoded(const std::string& bytes)
{
    return Image::decode(bytes, "stored.png").pixels();
}

using StoredColoursTest = EngineTest;

// A picture shows the bytes its painter stored: sixteen-bit samples keep their upper byte, and neither a gamma nor
// linear light brightens them.
TEST_F(StoredColoursTest, PngSamplesAreShownAsStored)
{
    constexpr int grey = 0;
    constexpr int rgb = 2;
    constexpr int rgba = 6;
    const Color4B half{128, 128, 128, 255};
    const Color4B third{85, 85, 85, 255};
    const struct {
        const char* what;
        std::string bytes;
        std::vector<Color4B> pixels;
    } cases[]{
        {"8-bit grey with a gamma of 1.0", png(grey, 8, {128, 85}, 2, gamma(100000)), {half, third}},
        {"8-bit colour with a gamma of 1.0", png(rgb, 8, {128, 128, 128}, 1, gamma(100000)), {half}},
        {"8-bit colour with a gamma of 2.2", png(rgb, 8, {128, 128, 128}, 1, gamma(45455)), {half}},
        {"16-bit grey", png(grey, 16, {0x8000, 0x55aa}, 2), {half, third}},
        {"16-bit grey with a gamma of 1.0", png(grey, 16, {0x8000}, 1, gamma(100000)), {half}},
        {"16-bit colour and alpha", png(rgba, 16, {0x8000, 0x55aa, 0x2301, 0x7fff}, 1), {Color4B{128, 85, 35, 127}}},
    };
    for (const auto& [what, bytes, pixels] : cases)
        EXPECT_EQ(decoded(bytes), pixels) << what;
}

TEST_F(StoredColoursTest, TheDeepSeedKeepsItsGreys)
{
    std::ifstream file(OBRIN_SOURCE_DIR "/Tests/Fuzzers/Seeds/picture/deep.png", std::ios::binary);
    const Image image = Image::decode(std::string(std::istreambuf_iterator<char>(file), {}), "deep.png");
    // Ends the test on a wrong size, before pixels are read that the picture may not have.
    ASSERT_EQ(image.size(), (PixelSize{7, 5}));
    EXPECT_EQ(image.at(0, 0), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(image.at(1, 0), (Color4B{35, 35, 35, 255}));
    EXPECT_EQ(image.at(2, 0), (Color4B{70, 70, 70, 255}));
    EXPECT_EQ(image.at(3, 0), (Color4B{105, 105, 105, 255}));
}

} // namespace
} // namespace obrin
