#include "Engine/Graphics/Image.h"

#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/JpegWriter.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace obrin {
namespace {

/// Inks as a print picture holds them, from 0 (none) to 255 (full): cyan, magenta, yellow and black.
using Inks = std::array<std::uint8_t, 4>;

using Storage = JpegShape::Storage;

/// The left half of the first inks, the right of the second, neither subsampled; in one scan, or in the encoder's
/// usual progression. Stored with the Adobe marker, every ink is inverted (255 for none).
std::string printJpeg(Inks left, Inks right, Storage storage, PixelSize size = {16, 8}, bool isProgressive = false)
{
    const bool isInverted = storage != Storage::Plain;
    std::vector<std::uint8_t> pixels(4 * static_cast<std::size_t>(size.width));
    for (int x = 0; x < size.width; ++x) {
        for (int ink = 0; ink < 4; ++ink) {
            const std::uint8_t amount = (x < size.width / 2 ? left : right)[ink];
            pixels[4 * x + ink] = isInverted ? 255 - amount : amount;
        }
    }
    return writeJpeg({.size = size,
                      .samples = JpegShape::Samples::Inks,
                      .storage = storage,
                      .quality = 100,
                      .hasFullResolution = true,
                      .isProgressive = isProgressive},
                     [&](int, std::span<std::uint8_t> row) { std::ranges::copy(pixels, row.begin()); });
}

/// A colour picture of one colour in one scan, its colours subsampled as the encoder does by default.
std::string colourJpeg(PixelSize size, Color3B colour)
{
    return writeJpeg({.size = size}, [&](int, std::span<std::uint8_t> row) {
        for (std::size_t at = 0; at < row.size(); at += 3) {
            row[at] = colour.r;
            row[at + 1] = colour.g;
            row[at + 2] = colour.b;
        }
    });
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
    case Storage::Adobe:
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
                         testing::Values(Storage::Plain, Storage::Adobe, Storage::AdobeYcck), nameOf);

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
