#include "Engine/Graphics/Image.h"

#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

// The library's header needs the standard one before it.
#include <cstdio>

#include <array>
#include <cstdlib>
#include <jpeglib.h>
#include <utility>
#include <vector>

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

/// The left half of the first inks, the right of the second, neither subsampled; in one scan, or in the encoder's
/// usual progression.
std::string printJpeg(Inks left, Inks right, Storage storage, PixelSize size = {16, 8}, bool isProgressive = false)
{
    const int width = size.width;
    const int height = size.height;
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&codec, &bytes, &length);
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
    if (isProgressive)
        jpeg_simple_progression(&codec);
    jpeg_start_compress(&codec, TRUE);

    const bool isInverted = storage != Storage::Plain;
    std::vector<JSAMPLE> row(4 * static_cast<std::size_t>(width));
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
    std::string file(reinterpret_cast<const char*>(bytes), length);
    std::free(bytes);
    return file;
}

/// A colour picture of one colour in one scan, its colours subsampled as the encoder does by default.
std::string colourJpeg(PixelSize size, Color3B colour)
{
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&codec, &bytes, &length);
    codec.image_width = size.width;
    codec.image_height = size.height;
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_start_compress(&codec, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < size.width; ++x)
        row.insert(row.end(), {colour.r, colour.g, colour.b});
    for (int y = 0; y < size.height; ++y) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    std::string file(reinterpret_cast<const char*>(bytes), length);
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

// A picture in several scans is held whole while it is read, and four inks at full resolution take eight bytes a
// pixel of the decoder for that. At this size that is more than six bytes a pixel of its longest side, with room for
// the rest; the decoder takes what the picture needs, whatever side it is measured against.
TEST_P(PrintJpegTest, InksInManyScansAreDecodedAtTheLongestSide)
{
    constexpr int side = 3072;
    const std::string bytes = printJpeg({0, 128, 255, 64}, {255, 0, 0, 0}, GetParam(), {side, side}, true);
    const Image decoded = Image::decode(bytes, "print.jpg", side);
    ASSERT_EQ(decoded.size(), (PixelSize{side, side})) << testing::PrintToString(warnings());
    EXPECT_THAT(decoded.at(0, side - 1).rgb(), Shows(Color3B{191, 95, 0}));
    EXPECT_THAT(decoded.at(side - 1, 0).rgb(), Shows(Color3B{0, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(EveryStorage, PrintJpegTest,
                         testing::Values(Storage::Plain, Storage::AdobeInverted, Storage::AdobeYcck), nameOf);

// A print picture costs about twice as much to decode as a colour picture of its size. So where the main thread
// decodes a picture that takes as many passes as it has pixels, a print picture of that size is decoded beside it,
// and shows a frame later; a colour one of the same size is still decoded as the frame is drawn.
class PrintPictureCostTest : public EngineTest {};

TEST_F(PrintPictureCostTest, APrintPictureAsLargeAsTheMainThreadTakesIsDecodedBesideIt)
{
    constexpr PixelSize size{64, 64};
    OffscreenCanvas canvas;
    Handle<Node> root = Node::create();
    showScene(root);
    PictureBudget::getInstance()->setLimits({.mainThreadPicture = DecodingWork{size.width} * size.height});
    resources.write("print.jpg", printJpeg({255, 0, 0, 0}, {255, 0, 0, 0}, Storage::AdobeYcck, size));
    resources.write("colour.jpg", colourJpeg(size, colors::red));
    for (const auto& [file, x] : {std::pair{"print.jpg", 100.0}, std::pair{"colour.jpg", 400.0}}) {
        Sprite* sprite = Sprite::createWithFile(file);
        sprite->setScale(4);
        sprite->setPosition({x, 200});
        root->addChild(sprite);
    }

    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({100, 200}), Shows(colors::black));
    EXPECT_THAT(canvas.colorAt({400, 200}), Shows(colors::red));
    Director::getInstance()->finishPendingWork();
    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({100, 200}), Shows(Color3B{0, 255, 255}));
}

} // namespace
} // namespace obrin
