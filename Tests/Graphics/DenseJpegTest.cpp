#include "Engine/Graphics/Image.h"

#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/JpegWriter.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <cstdint>
#include <span>
#include <string>
#include <tuple>

namespace obrin {
namespace {

/// A colour picture in one scan at the encoder's finest quality, its colours at full resolution: noise in its left
/// half, which leaves the most bytes for its decoder to read, or none, and `colour` in its right half.
std::string colourJpeg(PixelSize size, Color3B colour, bool isNoisy)
{
    std::uint32_t noise = 2463534242u;
    return writeJpeg({.size = size, .quality = 100, .hasFullResolution = true}, [&](int, std::span<std::uint8_t> row) {
        for (int x = 0; x < size.width; ++x) {
            std::uint8_t* pixel = &row[3 * static_cast<std::size_t>(x)];
            if (!isNoisy || x >= size.width / 2) {
                pixel[0] = colour.r;
                pixel[1] = colour.g;
                pixel[2] = colour.b;
                continue;
            }
            for (int channel = 0; channel < 3; ++channel) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                pixel[channel] = static_cast<std::uint8_t>(noise);
            }
        }
    });
}

DecodingWork pixelsOf(PixelSize size)
{
    return DecodingWork{size.width} * size.height;
}

// A file of many bytes takes its decoder longer than its pixels alone do: of two pictures of one size, the one of
// more bytes takes more work, and the main thread counts what it took as its header told it.
class DenseJpegTest : public EngineTest {};

TEST_F(DenseJpegTest, APictureOfMoreBytesTakesMoreWorkThanItsPixels)
{
    constexpr PixelSize size{48, 48};
    const std::string smooth = colourJpeg(size, colors::red, false);
    const std::string noisy = colourJpeg(size, colors::red, true);
    ASSERT_GT(noisy.size(), 4 * smooth.size());
    const auto smoothHeader = Image::inspect(smooth, "smooth.jpg");
    const auto noisyHeader = Image::inspect(noisy, "noisy.jpg");
    ASSERT_TRUE(smoothHeader && noisyHeader);
    EXPECT_GT(noisyHeader->work, 2 * pixelsOf(size));
    EXPECT_GT(noisyHeader->work, 2 * smoothHeader->work);

    PictureBudget& budget = *PictureBudget::getInstance();
    budget.setLimits({});
    budget.restartWork();
    PictureBudget::Share share;
    const auto decoded = budget.decode(noisy, "noisy.jpg", PictureBudget::Thread::Main, share);
    ASSERT_TRUE(decoded && !decoded->empty());
    EXPECT_EQ(decoded->size(), size);
    EXPECT_EQ(budget.mainThreadWork(), noisyHeader->work);
}

// Where the main thread decodes a picture that takes as many passes as it has pixels, a picture of about half those
// pixels whose file is dense with noise is decoded beside it and shows a frame later; a smooth one of the full size is
// still decoded as the frame is drawn.
TEST_F(DenseJpegTest, AFewPixelsOfManyBytesAreDecodedBesideTheMainThread)
{
    constexpr PixelSize full{64, 64};
    constexpr PixelSize dense{48, 48};
    OffscreenCanvas canvas;
    Handle<Node> root = Node::create();
    showScene(root);
    PictureBudget::getInstance()->setLimits({.mainThreadPicture = pixelsOf(full)});
    resources.write("noisy.jpg", colourJpeg(dense, blue, true));
    resources.write("smooth.jpg", colourJpeg(full, colors::red, false));
    for (const auto& [file, x, scale] : {std::tuple{"noisy.jpg", 100.0, 4.0}, std::tuple{"smooth.jpg", 400.0, 3.0}}) {
        Sprite* sprite = Sprite::createWithFile(file);
        sprite->setScale(scale);
        sprite->setPosition({x, 200});
        root->addChild(sprite);
    }

    // The right half of the noisy picture is blue.
    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({150, 200}), Shows(colors::black));
    EXPECT_THAT(canvas.colorAt({400, 200}), Shows(colors::red));
    Director::getInstance()->finishPendingWork();
    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({150, 200}), Shows(blue));
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

} // namespace
} // namespace obrin
