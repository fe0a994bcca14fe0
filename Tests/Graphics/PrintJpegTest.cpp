#include "Engine/Graphics/Image.h"

#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"

// The library's header needs the standard one before it.
#include <cstdio>

#include <array>
#include <cstdlib>
#include <jpeglib.h>

namespace obrin {
namespace {

/// Inks as a print picture holds them, from 0 (none) to 255 (full): cyan, magenta, yellow and black.
using Inks = std::array<std::uint8_t, 4>;

/// How a print picture may be stored.
enum class Storage {
    /// The inks as they stand, without the Adobe marker.
    Plain,
    /// With the Adobe marker, every ink inverted (255 for none).
    AdobeInverted,
    /// With the Adobe marker, inverted, and turned into brightness, two colour differences and black.
    AdobeYcck,
};

/// 16 x 8 pixels: the left block of the first inks, the right of the second, neither subsampled.
std::string printJpeg(Inks left, Inks right, Storage storage)
{
    constexpr int width = 16;
    constexpr int height = 8;
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&codec, &bytes, &size);
    codec.image_width = width;
    codec.image_height = height;
    codec.input_components = 4;
    codec.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&codec);
    jpeg_set_colorspace(&codec, storage == Storage::AdobeYcck ? JCS_YCCK : JCS_CMYK);
    codec.write_Adobe_marker = storage != Storage::Plain;
    jpeg_set_quality(&codec, 100, TRUE);
    for (int component = 0; component < 4; ++component)
        codec.comp_info[component].h_samp_factor = codec.comp_info[component].v_samp_factor = 1;
    jpeg_start_compress(&codec, TRUE);

    const bool isInverted = storage != Storage::Plain;
    std::array<JSAMPLE, 4 * width> row{};
    for (int x = 0; x < width; ++x) {
        for (int ink = 0; ink < 4; ++ink) {
            const std::uint8_t amount = (x < width / 2 ? left : right)[ink];
            row[4 * x + ink] = isInverted ? 255 - amount : amount;
        }
    }
    for (int y = 0; y < height; ++y) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

class PrintJpegTest : public EngineTest, public testing::WithParamInterface<Storage> {};

// Each ink lets through what it does not cover of the light, and the black what it does not: red is
// (255 - C) x (255 - K) / 255.
// Half magenta, full yellow, a quarter black: 255 x 191 / 255, 127 x 191 / 255 (95.1) and 0.
// Full cyan alone: 0, 255 and 255.
TEST_P(PrintJpegTest, InksAreDecodedToTheLightTheyLeave)
{
    const std::string bytes = printJpeg({0, 128, 255, 64}, {255, 0, 0, 0}, GetParam());
    const Image decoded = Image::decode(bytes, "print.jpg");
    ASSERT_EQ(decoded.size(), (PixelSize{16, 8}));
    for (const int y : {0, 7}) {
        EXPECT_THAT(decoded.at(0, y).rgb(), Shows(Color3B{191, 95, 0}));
        EXPECT_THAT(decoded.at(7, y).rgb(), Shows(Color3B{191, 95, 0}));
        EXPECT_THAT(decoded.at(8, y).rgb(), Shows(Color3B{0, 255, 255}));
        EXPECT_THAT(decoded.at(15, y).rgb(), Shows(Color3B{0, 255, 255}));
    }
    EXPECT_EQ(decoded.at(3, 3).a, 255);
}

// No ink is white, and full black under anything is black.
TEST_P(PrintJpegTest, NoInkIsWhiteAndFullBlackIsBlack)
{
    const Image decoded = Image::decode(printJpeg({0, 0, 0, 0}, {40, 200, 90, 255}, GetParam()), "print.jpg");
    ASSERT_FALSE(decoded.empty());
    EXPECT_THAT(decoded.at(2, 2).rgb(), Shows(colors::white));
    EXPECT_THAT(decoded.at(12, 2).rgb(), Shows(colors::black));
}

std::string nameOf(const testing::TestParamInfo<Storage>& storage)
{
    switch (storage.param) {
    case Storage::Plain:
        return "Plain";
    case Storage::AdobeInverted:
        return "AdobeInverted";
    case Storage::AdobeYcck:
        return "AdobeYcck";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(EveryStorage, PrintJpegTest,
                         testing::Values(Storage::Plain, Storage::AdobeInverted, Storage::AdobeYcck), nameOf);

} // namespace
} // namespace obrin
