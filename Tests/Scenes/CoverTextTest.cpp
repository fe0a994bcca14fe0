#include "Classes/Scenes/EscapeCollectionCell.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/Viewport.h"
#include "Engine/Text/Label.h"
#include "Tests/Scenes/ScreensTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <cmath>

namespace obrin {
namespace {

/// The windows that players played in: the phone-shaped ones, the desktop's default on a common screen, a wide one.
const PixelSize windows[]{{360, 640}, {540, 960}, windowSizeFitting({1920, 1080}), {1280, 720}};

double pixelsPerPoint(PixelSize window)
{
    return Viewport(window).area().size.width / windowSize.width;
}

Label* coverTextOf(const EscapeCollectionCell* cell)
{
    for (Node* child : cell->getCoverSprite()->children()) {
        if (auto* label = dynamic_cast<Label*>(child))
            return label;
    }
    return nullptr;
}

/// Pixels that differ from the empty canvas more than a pixel outside the rectangle, which is in points.
int inkOutside(const OffscreenCanvas& canvas, Rect tile, double pixelsPerPoint)
{
    const Image& image = canvas.image();
    // In whole pixels, rows counted from the top.
    const int left = static_cast<int>(std::floor(tile.left() * pixelsPerPoint)) - 1;
    const int right = static_cast<int>(std::ceil(tile.right() * pixelsPerPoint)) + 1;
    const int top = image.height() - static_cast<int>(std::ceil(tile.top() * pixelsPerPoint)) - 1;
    const int bottom = image.height() - static_cast<int>(std::floor(tile.bottom() * pixelsPerPoint)) + 1;
    const Color4B empty = image.at(0, 0);
    int count = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int x = 0; x < image.width(); ++x) {
            const bool isOnTile = x >= left && x < right && row >= top && row < bottom;
            count += !isOnTile && image.at(x, row) != empty ? 1 : 0;
        }
    }
    return count;
}

/// The real catalogue, texts and fonts, in one language.
class CoverTextTest : public ScreensTest, public testing::WithParamInterface<const char*> {
protected:
    CoverTextTest() { restartInLanguage(GetParam()); }

    void onRestarted() override
    {
        ScreensTest::onRestarted();
        FileSystem::getInstance()->addSearchPath(OBRIN_BUILD_DIR "/Resources/");
    }

    /// The covered tiles that the grid shows now, each with the text of what opens it.
    static std::vector<const EscapeCollectionCell*> coveredCells()
    {
        std::vector<const EscapeCollectionCell*> covered;
        for (int title = 0; title < std::ssize(catalogue()->getTitleDataVector()); ++title) {
            const EscapeCollectionCell* cell = cellOf(title);
            const Label* text = cell && cell->isVisible() ? coverTextOf(cell) : nullptr;
            if (text && text->isVisible() && !text->text().empty())
                covered.push_back(cell);
        }
        return covered;
    }

    /// Each on a tile of its own, drawn as large as the window shows it.
    static void expectDrawnOnTheirTiles(Size tileSize, const std::vector<std::string>& texts, PixelSize window)
    {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        const double scale = pixelsPerPoint(window);
        OffscreenCanvas canvas(scale);
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            EscapeCollectionCell* tile = EscapeCollectionCell::create(0, 0, tileSize);
            tile->getCoverSprite()->setVisible(true);
            tile->setCoverText(text);
            tile->setPosition(windowSize.center());
            canvas.draw(tile);
            ASSERT_GT(coverTextOf(tile)->pictureBytes(), 0) << "the text was not painted";
            EXPECT_EQ(inkOutside(canvas, tile->boundingBox(), scale), 0);
        }
    }
};

TEST_P(CoverTextTest, ACoveredTilesTextStaysOnItsTileAtEveryWindowSize)
{
    resources.write(
        "LocalVersion/version.plist",
        FileSystem::getInstance()->readBytes(OBRIN_BUILD_DIR "/Resources/LocalVersion/version.plist").value());
    std::vector<std::string> seen;
    Size tileSize;
    // With the hut cleared the old house waits, and with the old house cleared the snow dome.
    for (const std::string stage : {"hut", "oldhouse"}) {
        markStagesCleared({stage});
        openCollection();
        for (const EscapeCollectionCell* cell : coveredCells()) {
            const Label* text = coverTextOf(cell);
            SCOPED_TRACE(text->text());
            seen.push_back(text->text());
            tileSize = cell->size();
            const Rect tile{{}, cell->getCoverSprite()->size()};
            const Rect box = text->boundingBox();
            EXPECT_EQ(box.united(tile), tile) << "the text's box " << testing::PrintToString(box);
            // Fitted, not shrunk past reading.
            EXPECT_GE(text->fontSize(), 0.06 * tile.size.height);
        }
    }
    ASSERT_EQ(seen.size(), 4U) << testing::PrintToString(seen);
    for (const PixelSize window : windows)
        expectDrawnOnTheirTiles(tileSize, seen, window);
    EXPECT_FALSE(logged("The font")) << "measured in the fonts that the game ships";
}

INSTANTIATE_TEST_SUITE_P(Languages, CoverTextTest, testing::Values("en", "ja", "zh-Hans", "zh-Hant", "ko", "id", "vi"));

} // namespace
} // namespace obrin
