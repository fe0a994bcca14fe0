/*
 * Checks that a title's atlas pages are loaded and released together, and that this renews the
 * allowance for decoding on the main thread. The fixture writes four tiny pages with their frame
 * lists into the title's folder; the tests load or release them through EscapeDataManager and
 * count, inside its callback, the pages that Pictures holds.
 */
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Scene/Events.h"
#include "Tests/Support/Game/FakeHostTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;

const std::string folder = "Titles/Room_0/room_0_resource/";

class AtlasTest : public FakeHostTest {
protected:
    AtlasTest()
    {
        playTitle();
        for (const std::string& page : pages_) {
            resources.write(folder + page, Image({2, 2}).encodePng());
            writeResource(frameListOf(page), ValueMap{{"frames", ValueMap{}}});
        }
    }

    long loadedPages() const
    {
        return std::ranges::count_if(
            pages_, [](const std::string& page) { return Pictures::getInstance()->isAtlasLoaded(frameListOf(page)); });
    }

private:
    static std::string frameListOf(const std::string& page)
    {
        return folder + page.substr(0, page.find('.')) + ".plist";
    }

    // One j page and three p pages, the counts 1 and 3 that the tests give to operateCache. As a
    // member it is filled before the constructor's body runs, which already walks it.
    const std::vector<std::string> pages_{"atlas_p0.png", "atlas_p1.png", "atlas_p2.png", "atlas_j0.jpg"};
};

TEST_F(AtlasTest, ThePlayTitlesPagesAreLoadedAndReleased)
{
    std::vector<long> loadedWhenDone;
    for (const bool load : {true, false}) {
        EscapeDataManager::getInstance()->manageCacheAtlas(load, [&] { loadedWhenDone.push_back(loadedPages()); });
    }
    EXPECT_THAT(loadedWhenDone, ElementsAre(4, 0));
}

TEST_F(AtlasTest, CountedPagesReportTheirProgressAndAlwaysComplete)
{
    ValueVector percents;
    Events::getInstance()->listenWithPriority(1, events::downloadProgress,
                                              [&](const Value& percent) { percents.push_back(percent); });
    std::vector<long> loadedWhenDone;
    const auto done = [&] { loadedWhenDone.push_back(loadedPages()); };
    // No pages at all still call done, which notes 0 loaded, and they report no percentage.
    EscapeDataManager::operateCache(0, 0, true, folder, done);
    EscapeDataManager::operateCache(1, 3, true, folder, done);
    // The load has to end before the release begins, or the second count would not be sure to find
    // all four pages.
    settle();
    EscapeDataManager::operateCache(1, 3, false, folder, done);
    EXPECT_THAT(percents, ElementsAre(25.0, 50.0, 75.0, 100.0));
    EXPECT_THAT(loadedWhenDone, ElementsAre(0, 4, 0));
    EXPECT_TRUE(logged("operator():callback")) << "the last page is logged";
}

// The title's pictures are decoded on the main thread as they are first drawn; each title has that work anew, and so
// has the screen after it, whatever the title spent.
TEST_F(AtlasTest, EachTitleAndTheScreenAfterItDecodeAfresh)
{
    PictureBudget* budget = PictureBudget::getInstance();
    const auto decode = [] { return Pictures::getInstance()->texture(folder + "atlas_p1.png")->pixelsForUpload(); };
    // Room for one decoding of the page.
    const auto page = FileSystem::getInstance()->readBytes(folder + "atlas_p1.png");
    // The limit is exactly what Image::inspect reckons for this page, so a first decoding fits and
    // a second returns no pixels.
    budget->setLimits({.mainThreadWork = Image::inspect(page.value_or(""), "atlas_p1.png")->work});
    for (const bool load : {true, false, true}) {
        EXPECT_FALSE(decode().empty());
        EXPECT_TRUE(decode().empty()) << "the work is spent";
        // Loading and releasing alike set the spent work back to 0, here with an empty callback.
        EscapeDataManager::getInstance()->manageCacheAtlas(load, {});
        EXPECT_EQ(budget->mainThreadWork(), 0);
    }
    EXPECT_FALSE(decode().empty());
    EXPECT_TRUE(decode().empty());
    EscapeDataManager::operateCache(1, 3, true, folder, {});
    EXPECT_FALSE(decode().empty());
}

} // namespace
} // namespace obrin
