// Fields that are each within their ranges multiply: a thousand switches of a thousand overlays each, a thousand
// particle entries that each name the heaviest file. A view of such a title must still be built and drawn within a
// moment and a bounded share of memory, and the rest of the room must play.

#include "Classes/Runtime/TopMenuSprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Runtime/StageTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace obrin {
namespace {

/// Of wall time, and of what the test program may hold during one test. The sanitizers slow
/// the game down some times over, and their shadow memory and quarantine take as much again as the game.
#ifdef __SANITIZE_ADDRESS__
constexpr double longestFrame = 10.0;
constexpr long mostMegabytes = 2048;
#else
constexpr double longestFrame = 2.0;
constexpr long mostMegabytes = 1024;
#endif
/// The most entries that one list of a title may hold.
constexpr int longest = 1000;
/// Long enough for the heavy particle systems to be full.
constexpr int framesToFill = 20;

/// The cells of the back's areas.
enum Cell { witness = 0, reload = 1 };

/// Makes the peak of the program's memory what it holds now, so that a test measures its own. Where the system does
/// not allow it, the peak stays that of the whole run.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

long peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6)) / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

ValueVector repeated(const Value& entry, int times = longest)
{
    return ValueVector(static_cast<std::size_t>(times), entry);
}

/// Every switch names the same pictures, so that a small archive holds them all.
ValueMap switchesOfAThousandOverlays()
{
    return {{"sprites",
             repeated(ValueMap{{"name", "sup_1_switch"}, {"count", longest}, {"addType", 1}, {"index", longest}})}};
}

ValueMap group(const Value& sprite)
{
    return {{"sprites", repeated(sprite)}};
}

ValueVector heavyParticles()
{
    return repeated(ValueMap{{"name", "heavy.plist"}, {"x", 0.5}, {"y", 0.5}});
}

class MultipliedSweepTest : public StageTest {
protected:
    MultipliedSweepTest()
    {
        writeResource("heavy.plist", fromJson(R"({"textureFileName": "spark.png", "count": 10000, "life": [0.25, 0],
                                                 "duration": -1})"));
        resetPeakMemory();
        // A flag to witness that the room plays, and a tap that builds the back again.
        title.addBack(1, "{}", R"([{"enFlagID": 10}, {"enFlagID": 9, "needReload": true}])");
    }

    ValueMap& backEntry() { return title.backs.edit("1").editMap(); }

    /// Times what the call does, the frame after it and its drawing.
    void timed(std::string_view what, const std::function<void()>& call)
    {
        const auto start = std::chrono::steady_clock::now();
        call();
        Director::getInstance()->tick(frameSeconds);
        // One window for the whole run, which outlives the engine of each test.
        static OffscreenCanvas* const canvas = new OffscreenCanvas(0.1);
        canvas->drawScene();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), longestFrame) << what;
    }

    void enter()
    {
        timed("entering the title", [this] {
            playTitle(title, FixtureTitle::key);
            Director::getInstance()->replaceScene(GameScene::createScene());
        });
        ASSERT_NE(GameScene::running(), nullptr);
    }

    void pass(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            timed("a frame of play", [] {});
    }

    /// Builds the back a second time, and plays on it.
    void playOn()
    {
        timed("the back built again", [this] { tap(cell(reload)); });
        EXPECT_TRUE(flag(9));
        timed("a tap on the back", [this] { tap(cell(witness)); });
        EXPECT_TRUE(flag(10)) << "the rest of the room no longer plays";
    }

    /// Opens the item's close-up from the bar.
    void openItem(int id)
    {
        data().addNewItem(id);
        pass(1);
        for (const char* what : {"selecting the item", "opening its close-up"})
            timed(what, [this, id] { tap(stage().topMenu()->itemBox(id)); });
        EXPECT_NE(popUp(), nullptr);
    }
};

TEST_F(MultipliedSweepTest, EveryListAtItsLargestAtOnce)
{
    ValueMap& back = backEntry();
    back.set("supplements", ValueMap{{"0", repeated("sup_1_flat.png")}});
    back.set("supplements_temporary", repeated(ValueMap{{"key", "t"}, {"value", 0}, {"name", "sup_1_temporary.png"}}));
    back.set("supplements_other", repeated(ValueMap{{"key", "o"}, {"value", 0}, {"name", "sup_1_other.png"}}));
    back.set("supplements_custom", repeated(ValueMap{{"name", "sup_1_custom.png"}, {"x", 0.5}, {"y", 0.5}}));
    back.set("anchorSprites", ValueMap{{"name", "sup_1_anchor"}, {"sprites", repeated(ValueMap{{"x", 0.5}})}});
    back.set("clippingNodes", repeated(ValueMap{{"name", "sup_1_window.png"},
                                                {"supplements", repeated(ValueMap{{"name", "sup_1_sky.png"}}, 10)}}));
    back.set("switchSprites", switchesOfAThousandOverlays());
    back.set("rotateSprites", group(ValueMap{{"name", "sup_1_dial.png"}, {"angle", 90}}));
    back.set("changingSprites",
             ValueMap{{"name", "sup_1_reel"}, {"sprites", repeated(ValueMap{{"indexs", ValueVector{0, 1}}})}});
    back.set("orderSprites", group(ValueMap{{"name", "sup_1_piece.png"}}));
    back.set("dragSprites", group(ValueMap{{"name", "piece.png"}, {"x", 0.5}, {"y", 0.5}}));
    back.set("sliderSprites",
             group(ValueMap{{"name", "sup_1_slider.png"}, {"positions", repeated(ValueMap{{"x", 0.5}}, 10)}}));
    back.set("useInput", group(ValueMap{{"name", "sup_1_button.png"}}));
    back.set("particles", heavyParticles());
    title.addItem(1, "{}");
    ValueMap& item = title.items.edit("1").editMap();
    item.set("supplements", ValueMap{{"0", repeated("sup_near.png")}});
    item.set("supplements_custom", repeated(ValueMap{{"name", "sup_seal.png"}}));
    item.set("switchSprites", switchesOfAThousandOverlays());
    item.set("rotateSprites", group(ValueMap{{"name", "sup_dial.png"}}));
    item.set("particles", heavyParticles());

    enter();
    pass(framesToFill);
    playOn();
    openItem(1);
    pass(framesToFill);
    EXPECT_LT(peakMegabytes(), mostMegabytes);
}

TEST_F(MultipliedSweepTest, AThousandSwitchesOfAThousandOverlays)
{
    backEntry().set("switchSprites", switchesOfAThousandOverlays());
    enter();
    pass(2);
    playOn();
    EXPECT_LT(peakMegabytes(), mostMegabytes);
}

TEST_F(MultipliedSweepTest, TheHeaviestParticleFileInEverySlot)
{
    backEntry().set("particles", heavyParticles());
    enter();
    pass(framesToFill);
    playOn();
    pass(framesToFill);
    EXPECT_LT(peakMegabytes(), mostMegabytes);
}

} // namespace
} // namespace obrin
