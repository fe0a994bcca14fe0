/*
 * Checks the colours the stage really draws, using pictures of one flat patch each so that a
 * single pixel tells which picture lies on top. The constructor paints and loads these pictures,
 * writes the texts, builds the title and enters it. Each test then brings the stage into a state,
 * calls look to draw it, and reads colours from the canvas. A state changed after the last look is
 * not seen until the next one.
 */
#include "Engine/Graphics/Pictures.h"
#include "Tests/Runtime/StageTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <cstdlib>

namespace obrin {
namespace {

constexpr Color3B wall{200, 180, 140};
constexpr Color3B door{120, 70, 30};
constexpr Color3B brass{220, 170, 20};
constexpr Color3B icon{40, 90, 200};

/// A picture of one patch of colour, which covers these fractions of it.
struct PlainPicture {
    std::string name;
    Size size;
    Color3B color;
    // In fractions with y upwards, and by default the whole picture. Writing {} for it, as
    // empty.png does, gives a default Rect instead, so nothing is painted.
    Rect patch{{}, {1, 1}};
};

/// What the stage really draws. With OBRIN_SCREENSHOTS naming a folder, every look is also saved there.
class StageLookTest : public StageTest {
protected:
    StageLookTest()
    {
        constexpr Size backSize{200, 300};
        constexpr Rect middle{{0.15, 0.15}, {0.7, 0.7}};
        std::vector<PlainPicture> pictures{
            {"back_1.png", backSize, wall},
            {"sup_1_door.png", backSize, door, {{0.55, 0.3}, {0.3, 0.4}}},
            {"sup_1_0.png", backSize, brass, {{0.24, 0.6}, {0.02, 0.08}}},
            {"item_1.png", {100, 100}, brass, middle},
            {"item_2.png", {100, 100}, door, middle},
            {"empty.png", {10, 10}, {}, {}},
            {"empty_long.png", {20, 30}, {}, {}},
        };
        for (const char* name : {"hint_icon", "menu", "left_arrow", "center_arrow", "right_arrow", "side_skip",
                                 "side_camera", "side_bgm_on", "side_se_on", "side_vibe_on", "progress_on"})
            pictures.push_back({formatText("%s.png", name), {100, 100}, icon, middle});
        for (const PlainPicture& picture : pictures)
            load(picture);
        writeResource("app_text.plist", fromJson(R"({"camera_description": {"en": "Take a photo to remember a clue."},
            "information": {"en": "Information"}, "skipTutorial": {"en": "Skip the tutorial?"}, "ok": {"en": "OK"}, "close": {"en": "Close"}})"));

        title.addBack(1, R"({"supplements": {"0": ["sup_1_door.png"]}, "arrow_left": {"warpID": 1},
            "arrow_center": {"warpID": 1}, "arrow_right": {"warpID": 1, "replaceType": 5},
            "rotateSprites": {"sprites": [{"angle": 90, "x": 0.25, "y": 0.6}]},
            "labelSupplements": {"fontSize": 0.1, "labels": [{"x": 0.25, "y": 0.45, "posFix": true}]}})",
                      R"([{"customActionKey": "rotate_0", "enFlagID": 1}, {"customActionKey": "label_0"}])");
        title.addItem(1);
        title.addItem(2);
        play();
    }

    void load(const PlainPicture& picture)
    {
        const Size size = picture.size;
        Image image({static_cast<int>(size.width), static_cast<int>(size.height)});
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Tests the pixel's centre and turns y over, as row 0 is the top: in a picture 100
                // high, row 0 lies at 0.995 and row 99 at 0.005.
                if (picture.patch.contains({(x + 0.5) / size.width, 1 - (y + 0.5) / size.height}))
                    image.at(x, y) = withAlpha(picture.color, 255);
            }
        }
        // Each picture becomes an atlas of its own, whose one frame has the size of the whole
        // image.
        const ValueMap frames{{picture.name, ValueMap{{"width", size.width}, {"height", size.height}}}};
        Pictures::getInstance()->loadAtlas(writeResource(picture.name + ".plist", ValueMap{{"frames", frames}}),
                                           resources.write(picture.name, image.encodePng()));
    }

    void look(std::string_view name)
    {
        canvas.drawScene();
        if (const char* folder = std::getenv("OBRIN_SCREENSHOTS"))
            canvas.savePng(formatText("%s/%s.png", folder, name));
    }

    Color3B colorOf(const Node* node) const { return canvas.colorAt(node->toWorld(node->size().center())); }

    OffscreenCanvas canvas;
};

TEST_F(StageLookTest, TheBarsLieOnTheRoomAndThePopUpDimsBoth)
{
    data().addNewItem(2);
    look("stage-entered");
    press({0, 1});
    pressItem(2);
    look("stage");
    EXPECT_EQ(canvas.colorAt({540, 100}), (Color3B{0x02, 0x9d, 0x8f}));
    EXPECT_EQ(canvas.colorAt(at({0.7, 0.5})), door);
    // Upright, the hand covers x from 0.24 to 0.26 only, so brass at 0.33 needs the quarter turn.
    EXPECT_EQ(canvas.colorAt(at({0.33, 0.6})), brass) << "the dial's hand has turned to three o'clock";
    EXPECT_EQ(colorOf(named("menu.png")), icon);
    EXPECT_EQ(colorOf(named("arrow_left")), icon);

    openItem(1);
    look("stage-pop-up");
    // With the pop-up open, at() measures in its frame. The item's patch runs from 0.15 to 0.85,
    // so the centre is brass and 0.05 shows what lies behind the item.
    EXPECT_EQ(canvas.colorAt(at({0.5, 0.5})), brass);
    EXPECT_EQ(canvas.colorAt(at({0.05, 0.5})), (Color3B{240, 240, 240}));
    // Black at 100/255 over the button leaves 155/255 of its colour: blue 200 becomes about 121.6.
    EXPECT_NEAR(colorOf(named("menu.png")).b, icon.b * 155 / 255.0, 2);
}

TEST_F(StageLookTest, ThePhotoIsCutToItsFrame)
{
    pressButton("menu.png");
    look("side-bar");
    pressButton("side_camera.png");
    look("side-bar-photo");

    // The frame is 818 by 900 around (454.5, 1080), and the photo nine tenths of it.
    EXPECT_EQ(canvas.colorAt({600, 1080}), door);
    // Nine tenths of 900 is 810, so the photo ends at y 1080 + 405 = 1485 and the frame at 1530.
    // Hence 1470 is still wall and 1510 is the white border.
    EXPECT_EQ(canvas.colorAt({200, 1470}), wall);
    EXPECT_EQ(canvas.colorAt({200, 1510}), colors::white);
    EXPECT_EQ(canvas.colorAt({1075, 100}), (Color3B{10, 10, 10}));

    pressButton("side_skip.png");
    look("side-bar-question");
}

} // namespace
} // namespace obrin
