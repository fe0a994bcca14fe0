// A small title that has every gadget group, supplement and kind of touch area, played once for each field of the
// title format at each value that no real title holds: by taps, drags, a shake and the passing of time. The stage may
// log a warning; it must not crash, trip a sanitizer, hold the player for longer than its steps take, take more over a
// frame than the budgets allow, or stop playing the rest of the room. What the budgets count does not depend on the
// machine; how long the frames take is the benchmark's to say.
//
// Each field meets the extremes of its kind. OBRIN_SWEEP=all adds the rarer extremes, gives every field those of
// every kind, and plays a hundred titles with several fields broken at once.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/TitleFields.h"
#include "Classes/Runtime/AnimateLayer.h"
#include "Classes/Runtime/TopMenuSprite.h"
#include "Classes/Runtime/TouchManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Runtime/StageTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"
#include "Tests/Sweep/FrameBudgets.h"
#include "Tests/Sweep/SweepFields.h"

#include <algorithm>
#include <functional>

namespace obrin {
namespace {

using sweep::Change;
using sweep::slotAt;
using sweep::Variant;
using sweep::variants;

/// A tap runs three keys at most, and each of them at most turns a dial, waits, turns it back and pauses its answer:
/// five steps of the longest that a step may be. A frame more for the layers to go.
constexpr double longestHold = 3 * 5 * titleFields::stepSeconds.high + 1;
/// Of the game clock. Long frames run every step all the same, and are more than a real title has.
constexpr double stepSeconds = 0.1;
/// Once a tap has held the player for longer than a room's longest animation, the clock goes on in strides until its
/// steps have run.
constexpr double heldLong = 20;
constexpr double strideSeconds = 10;

/// The cells of the back's areas, and the places of its drag piece and its pattern's dots.
enum Cell {
    witness = 0,
    firstGadget = 1,
    lastGadget = 9,
    dragCell = 10,
    patternCell = 11,
    refusing = 12,
    effects = 13,
    circle = 14,
    priorityWarp = 15,
    warp = 16,
};

constexpr Vec2 dragFrom{0.55, 0.55};
constexpr Vec2 dragTo{0.65, 0.55};
constexpr Vec2 patternDots[]{{0.74, 0.55}, {0.8, 0.55}, {0.86, 0.55}};
constexpr Vec2 circleCentre{0.6, 0.7};

constexpr std::string_view baseBack = R"({
    "fileName": "back_1.png",
    "fileNameWithFlag": {"flag": 10, "name": "back_1_1.png"},
    "fileNameWithFlags": [{"flags": [10, 3], "name": "back_1_2.png"}],
    "arrow_left": {"warpID": 2, "replaceType": 2, "playSE": "walk.mp3", "customActionKey": "left", "closeSwitches": false,
                   "setTemporaryFlag": {"key": "walked", "value": 1}, "setOtherFlags": [{"key": "steps", "value": 1}]},
    "customActionKey": "back", "playSE": "arrive.mp3", "volume": 0.5,
    "bgm": {"name": "music.mp3", "volume": 0.5, "needFlagID": 10},
    "shakeMap": {"enFlagID": 6, "getItemIDs": [3]},
    "supplements": {"-1": ["sup_always.png", "sup_cover.png"], "10": ["sup_ten.png"]},
    "supplements_remove": {"3": ["sup_always.png"]},
    "zOrders": [{"key": "sup_ten.png", "value": 2}], "coverNames": ["sup_cover.png"],
    "supplements_temporary": [{"key": "t", "value": 1, "name": "sup_t", "zOrder": 1, "dynamic": true}],
    "supplements_other": [{"key": "o", "value": 1, "name": "sup_o.png", "zOrder": 1}],
    "supplements_custom": [{"name": "sup_custom.png", "x": 0.5, "y": 0.5, "pos_x": 0.4, "pos_y": 0.6, "scale": 0.5,
                            "scale_x": 0.8, "rotation": 30, "color": "ff8800", "opacity": 0.5, "zOrder": 3,
                            "clipName": "sup_mask.png", "needFlagIDs": [10]}],
    "anchorSprites": {"name": "sup_anchor", "sprites": [{"x": 0.2, "y": 0.2, "pos_x": 0.3, "pos_y": 0.3,
                                                         "opacity": 0.8}]},
    "clippingNodes": [{"name": "sup_window.png", "supplements": [{"name": "sup_sky.png"}]}],
    "particles": [{"name": "fire.plist", "x": 0.5, "y": 0.5, "var_x": 0.1, "var_y": 0.1, "zOrder": 2, "duration": -1, "disableFlagID": 9,
                   "max": 30, "lifeSpan": 1, "var_life": 0.5, "speed": 0.1, "var_speed": 0.05, "angle": 90,
                   "var_angle": 10, "gravity_x": 0, "gravity_y": 0.1, "startSize": 0.02, "var_startSize": 0.01,
                   "finishSize": 0.01, "var_finishSize": 0.01, "startSpin": 0, "endSpin": 90,
                   "blendFuncSource": 770, "blendFuncDestination": 1,
                   "startColorRed": 1, "startColorGreen": 0.5, "startColorBlue": 0, "startColorAlpha": 1,
                   "finishColorRed": 1, "finishColorGreen": 0, "finishColorBlue": 0, "finishColorAlpha": 0,
                   "finishColorRedVar": 0, "finishColorGreenVar": 0, "finishColorBlueVar": 0,
                   "finishColorAlphaVar": 0.1},
                  {"copyIndex": 0, "x": 0.3, "idName": "second", "clipName": "sup_mask.png"}],
    "labelSupplements": {"fontSize": 0.05, "textColor": "white", "enableOutline": true, "outlineWidth": 2,
                         "outlineColor": "000000",
                         "labels": [{"x": 0.2, "y": 0.2, "strings": ["A", "B"], "rotation": 10, "zOrder": 1,
                                     "stringsWithFlag": {"flag": 10, "values": ["C", "D"]}, "textColorV": "ff0000"}],
                         "answer": {"answer": "D", "enFlagID": 1}},
    "switchSprites": {"temporaryFlagKey": "sw", "volume": 0.5, "disableFlagID": 9,
                      "sprites": [{"count": 3, "minIndex": 0, "index": 1, "addType": 0,
                                   "supplements": {"2": {"10": [{"name": "sup_lit.png", "zOrder": 1}]}}}],
                      "answer": {"answer": "2", "enFlagID": 2, "delay": 0.5, "warpID": 1, "replaceType": 1}},
    "rotateSprites": {"sprites": [{"angle": 90, "maxAngle": 360, "duration": 0.3, "index": 1,
                                   "autoReverse": {"delay": 0.5}, "flashName": "sup_glow.png"}],
                      "answer": {"answer": "02"}},
    "sliderSprites": {"duration": 0.3,
                      "sprites": [{"positions": [{"x": 0.1, "y": 0.1}, {"x": 0.2, "y": 0.2}, {"x": 0.3, "y": 0.3}],
                                   "reverse": true, "supplements": {"10": ["sup_rail.png"]}}],
                      "answer": {"answer": "2"}},
    "orderSprites": {"animate": 1,
                     "sprites": [{"index": {"default": 1, "withFlag": {"flag": 10, "index": 2}},
                                  "distance": {"x": 0, "y": 0.1}},
                                 {"index": {"default": 0}}],
                     "setItem": [{"needItemID": 2, "setIndex": 2, "enFlagID": 4}], "answer": {"answer": "12"}},
    "changingSprites": {"name": "sup_reel", "delay": 0.5, "duration": 0.5, "startFlags": [10], "deflection": 0,
                        "zOrder": 1, "sprites": [{"indexs": [0, 1, 2], "x": 0.5, "y": 0.5}],
                        "answer": {"answer": "2"}},
    "dragSprites": {"sprites": [{"name": "piece.png", "x": 0.55, "y": 0.55, "end_x": 0.65, "end_y": 0.55,
                                 "end_width": 0.04, "end_height": 0.04, "end_filename": "sup_placed.png",
                                 "selected_distance": {"x": 0, "y": 0.01}, "border_left": 0, "border_right": 1,
                                 "border_bottom": 0, "border_top": 1}],
                    "answer": {"enFlagID": 8}},
    "useInput": {"addType": 0, "duration": 0.2, "duration_animate": 0.2, "zOrder": 1,
                 "sprites": [{"name": "sup_button.png", "flashName": "sup_flash.png"}, {}],
                 "answer": {"answer": "01"}},
    "useInputRotate": {"duration": 0.2, "zOrder": 1,
                       "supplement": {"name": "sup_handle.png", "x": 0.5, "y": 0.5, "angles": [-30, 30]},
                       "answer": {"answer": "011"}},
    "pattern": {"startPoses": [{"x": 0.74, "y": 0.55}, {"x": 0.8, "y": 0.55}, {"x": 0.86, "y": 0.55}],
                "centeringAnchor": true, "startAreaWidth": 0.04, "endAreaWidth": 0.04, "radius": 0.01,
                "needStartIndex": 0, "allowDuplicate": false, "incorrectPlaySE": "buzz.mp3",
                "shakeSupName": "sup_shake.png", "answer": {"answer": "012", "enFlagID": 5}}
})";

constexpr std::string_view baseAreas = R"([
    {"enFlagID": 10},
    {"customActionKey": "switch_0"},
    {"customActionKey": "rotate_0", "customActionKey_1": "after"},
    {"customActionKey": "slider_0"},
    {"customActionKey": "order_0"},
    {"customActionKey": "order_1"},
    {"customActionKey": "changing_0"},
    {"customActionKey": "input_0"},
    {"customActionKey": "input_rotate_0"},
    {"customActionKey": "label_0"},
    {"customActionKey": "drag_0"},
    {"customActionKey": "pattern", "useMoveAction": true},
    {"needFlagID": 1, "needFlagIDs": [1, 2], "disableFlagID": 9, "disableFlagIDs": [8, 9], "useItemID": 1,
     "needItemIDs": [1, 2], "needTemporaryFlag": {"key": "t", "value": 1},
     "needTemporaryFlags": [{"key": "t", "value": 1}], "needOtherFlag": {"key": "o", "values": [1, 2]},
     "needShelfID": 0, "closeSwitches": true, "disableSE": "locked.mp3", "touchThrough": true, "enFlagID": 9},
    {"playSE": "tap.mp3", "volume": 0.5, "enFlagID": 3, "setTemporaryFlag": {"key": "t", "value": 1},
     "setTemporaryFlags": [{"key": "u", "value": 2}], "setOtherFlag": {"key": "o", "value": 1},
     "setOtherFlags": [{"key": "p", "value": 2, "needFlagID": 3}], "setCamera": {"froms": [1], "to": 2},
     "retainItemWithFlag": {"itemIDs": [2], "flagIDs": [3]}, "removeItemWithFlag": {"id": 2, "flag": 3},
     "removeItemIDs": [3], "getItemID": 3, "getItemIDs": [1, 3], "dontShowPopUp": true, "needReload": true},
    {"x": 0.6, "y": 0.7, "radius": 0.05, "startAngle": 0, "degree": 360, "enFlagID": 4},
    {"priorityWarp": {"flagID": 10, "flagIDs": [10], "warpID": 2, "replaceType": 4, "playSE": "warp.mp3"}},
    {"warpID": 2, "warpWithFlag": {"flagID": 10, "warpID": 2}, "warpWithTemporary": {"key": "t", "value": 1,
     "warpID": 2}, "replaceType": 5}
])";

constexpr std::string_view baseItem = R"({
    "angles": {"images": ["item_1_1.png", "item_1_2.png"], "ses": ["turn.mp3", "turn.mp3"]},
    "supplements": {"0": ["sup_near.png"], "2": ["sup_far.png"]}, "supplements_remove": {"10": ["sup_far.png"]},
    "supplements_custom": [{"name": "sup_seal.png", "needAngle": 1}],
    "particles": [{"name": "fire.plist", "x": 0.5, "y": 0.5, "max": 10}],
    "customActionKey": "itemback",
    "switchSprites": {"sprites": [{"count": 2}]},
    "shakeMap": {"enFlagID": 7},
    "touches": [{"changeAngle": true}, {"setAngle": 2},
                {"needAngle": 2, "needAngles": [1, 2], "customActionKey": "switch_0", "retainItemAfterUse": true},
                {"getItemID": 3, "removeAfterUse": true, "close": true}]
})";

class TitleSweepTest : public StageTest, public testing::WithParamInterface<Variant> {
protected:
    TitleSweepTest()
    {
        Common::limitPictures();
        writeResource("fire.plist",
                      fromJson(R"({"textureFileName": "spark.png", "count": 20, "life": [1, 0.5], "duration": -1})"));
        title.addBack(1, baseBack, baseAreas);
        title.addBack(2, R"({"arrow_center": {"warpID": 1}})", R"([{"warpID": 1, "replaceType": 3}])");
        title.addItem(1, baseItem);
        title.addItem(2);
        title.addItem(3);
        title.files.set("bugfix.plist", fromJson(R"([{"getItemID": 2, "needFlagID": 0, "noFlagID": 9,
                                                        "noItemIDs": [3]}])"));
        title.files.set("panelAd.plist", fromJson(R"({"1": {"x": 0.5, "y": 0.1, "width": 0.5, "IDKey": "panel",
                                                            "needFlags": [], "removeFlags": [9]}})"));
    }

    /// Breaks the fields of the variant.
    void breakFields()
    {
        const bool mixed = GetParam().changes.size() > 1;
        for (const Change& change : GetParam().changes) {
            const auto& [field, extreme, atBound] = change;
            Value* slot = slotAt(title, field->path);
            // Of several changes, an earlier one may have taken the field's place.
            if (!slot && mixed)
                continue;
            ASSERT_NE(slot, nullptr) << "the base title has no " << field->path;
            *slot = change.atBound ? *change.atBound : extreme->make(*slot);
        }
    }

    /// Whether the variant leaves the first area of back 1 whole, so that it must still be heard.
    bool sparesWitness() const
    {
        return std::ranges::none_of(GetParam().changes, [](const Change& change) {
            return std::string_view("touches/1/0/").starts_with(std::string_view(change.field->path)) ||
                   std::string_view(change.field->path).starts_with("touches/1/0/");
        });
    }

    /// One window for the whole run, which outlives the engine of each test.
    static OffscreenCanvas& canvas()
    {
        static OffscreenCanvas* const window = new OffscreenCanvas(0.1);
        return *window;
    }

    /// Runs the call, and holds what it took to the budgets.
    static void withinBudgets(const std::string& what, const std::function<void()>& call)
    {
        const FrameCounter counter(canvas().renderer());
        call();
        expectWithinBudgets(counter.cost(what));
    }

    void frame(double seconds = stepSeconds)
    {
        withinBudgets("a frame after " + lastInput_, [seconds] { Director::getInstance()->tick(seconds); });
    }

    /// Draws the scene, as the window would after the frame.
    void draw()
    {
        withinBudgets("drawing after " + lastInput_, [] { canvas().drawScene(); });
    }

    void pass(double seconds)
    {
        for (double passed = 0; passed < seconds; passed += stepSeconds)
            frame();
    }

    static bool swallowing(const Node* node)
    {
        if (node->name() == AnswerManager::disableLayerName || dynamic_cast<const AnimateLayer*>(node))
            return true;
        return std::ranges::any_of(node->children(), [](const Node* child) { return swallowing(child); });
    }

    static bool busy()
    {
        const Scene* scene = Director::getInstance()->runningScene();
        return Director::getInstance()->isChangingScene() || (scene && swallowing(scene)) ||
               TouchManager::getInstance()->getIsManagingTouch();
    }

    /// Lets what the input set off play out. False when it held the player for too long.
    bool settle(std::string input)
    {
        lastInput_ = std::move(input);
        frame();
        double held = 0;
        while (busy()) {
            if (held > longestHold) {
                ADD_FAILURE() << lastInput_ << " still holds the player after " << held << " s";
                return false;
            }
            const double step = held < heldLong ? stepSeconds : strideSeconds;
            frame(step);
            held += step;
        }
        return !HasFatalFailure();
    }

    /// The touches themselves, handled within one frame of the game.
    void touch(const std::function<void()>& touches) { withinBudgets("the touches after " + lastInput_, touches); }

    bool tapCell(int index)
    {
        touch([&] { tap(cell(index)); });
        return settle("a tap on area " + std::to_string(index));
    }

    bool stroke(std::initializer_list<Vec2> fractions, std::string_view what)
    {
        Events* touches = Events::getInstance();
        touch([&] { touches->touchBegan(at(*fractions.begin())); });
        for (const Vec2 point : fractions) {
            touch([&] { touches->touchMoved(at(point)); });
            frame();
        }
        touch([&] { touches->touchEnded(at(*(fractions.end() - 1))); });
        return settle(std::string(what));
    }

    bool closePopUp()
    {
        for (double held = 0; popUp(); held += stepSeconds) {
            if (held > longestHold) {
                ADD_FAILURE() << "the close-up does not close, after " << lastInput_;
                return false;
            }
            popUp()->close();
            frame();
        }
        return settle("closing the close-up");
    }

    bool tapItem(int id)
    {
        if (!stage().topMenu()->itemBox(id))
            return true;
        touch([&] { tap(stage().topMenu()->itemBox(id)); });
        return settle("a tap on item " + std::to_string(id));
    }

    bool tapNamed(std::string_view name)
    {
        if (Node* node = named(name))
            touch([&] { tap(node); });
        return settle("a tap on " + std::string(name));
    }

    /// Every area of the back and of the item, the pieces, the pattern, a shake and the arrows; the warps last.
    void playRoom()
    {
        // The pattern and the passcode write one answer, so the pattern goes first.
        if (!stroke({dragFrom, (dragFrom + dragTo) / 2, dragTo}, "dragging the piece") ||
            !stroke({patternDots[0], patternDots[1], patternDots[2]}, "drawing the pattern"))
            return;
        for (int index = firstGadget; index <= lastGadget; ++index) {
            if (!tapCell(index) || !closePopUp())
                return;
        }
        touch(shake);
        if (!settle("a shake") || !closePopUp())
            return;
        if (!tapItem(1) || !tapCell(refusing) || !closePopUp() || !tapCell(effects) || !tapCell(circle) ||
            !closePopUp())
            return;

        data().addNewItem(1);
        if (!tapItem(1) || !tapItem(1))
            return;
        if (popUp()) {
            pass(0.5);
            touch(shake);
            if (!settle("a shake of the close-up"))
                return;
            for (int index = 0; index < 4 && popUp(); ++index) {
                if (!tapCell(index))
                    return;
            }
            if (!closePopUp())
                return;
        }

        if (back() == 1 && !tapNamed("arrow_left"))
            return;
        for (const int index : {priorityWarp, warp}) {
            arrivals_ += back() == 2;
            if (back() != 1 && !tapCell(0))
                return;
            if (back() == 1 && !tapCell(index))
                return;
        }
        arrivals_ += back() == 2;
        pass(5);
        draw();
    }

    /// A value at an end of its field's range is one that a title may hold: nothing brings it in.
    void keptAtBound() const
    {
        for (const Change& change : GetParam().changes) {
            const std::string key = sweep::boundKey(change);
            if (key.empty())
                continue;
            for (const std::string& line : warnings()) {
                EXPECT_FALSE(line.find(": " + key) != line.npos && broughtIn(line)) << line;
            }
        }
    }

    std::string lastInput_ = "entering";
    /// By the arrow and the warps.
    int arrivals_ = 0;
};

TEST_P(TitleSweepTest, PlaysOnWithAWarningAtMost)
{
    breakFields();
    if (HasFatalFailure())
        return;
    writeCatalogue({titleSetup::stageEntry(FixtureTitle::stageKey)});
    titleSetup::writeTitle(resources.path(), FixtureTitle::key, title);
    withinBudgets("entering the title", [this] {
        enterTitle(FixtureTitle::key);
        Director::getInstance()->replaceScene(GameScene::createScene());
        frame();
    });
    ASSERT_NE(GameScene::running(), nullptr);
    draw();
    CustomActionManager::bugFix();
    data().addNewItem(1);
    data().addNewItem(2);
    if (!settle("entering"))
        return;

    if (sparesWitness()) {
        if (!tapCell(witness))
            return;
        EXPECT_TRUE(flag(10)) << "the rest of the room no longer plays";
    }
    playRoom();
    keptAtBound();
}

class BaseTitleTest : public TitleSweepTest {};

// The sweep is worth only what the unbroken title reaches.
TEST_P(BaseTitleTest, ReachesEveryPartOfTheRoom)
{
    play();
    CustomActionManager::bugFix();
    data().addNewItem(1);
    data().addNewItem(2);
    ASSERT_TRUE(settle("entering"));
    ASSERT_TRUE(tapCell(witness));
    playRoom();
    for (const int id : {10, 8, 5, 3, 4, 6, 7})
        EXPECT_TRUE(flag(id)) << id;
    EXPECT_EQ(arrivals_, 3);
}

INSTANTIATE_TEST_SUITE_P(Unbroken, BaseTitleTest, testing::Values(Variant{"Unbroken"}),
                         [](const auto& variant) { return variant.param.name; });

INSTANTIATE_TEST_SUITE_P(EveryField, TitleSweepTest, testing::ValuesIn(variants()),
                         [](const auto& variant) { return variant.param.name; });

} // namespace
} // namespace obrin
