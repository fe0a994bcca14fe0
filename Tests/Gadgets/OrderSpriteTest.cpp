/*
 * Checks a piece that shows a numbered picture, can be lifted and put back, and can take an item
 * into its empty place. Each piece keeps its index in the temporary flag order_book_0, which
 * outlives the sprite and wins over the entry, so tests erase it when the entry should decide.
 * Outcomes arrive through a callback into an optional, which lets a test tell a refusal from an
 * answer that has not come yet.
 */
#include "Classes/Gadgets/OrderSprite.h"

#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class OrderSpriteTest : public ViewTest {
protected:
    OrderSprite* piece(std::string_view entry)
    {
        // The name book and the number 0 give both the flag order_book_0 and pictures such as
        // book_0_2.png.
        OrderSprite* sprite = OrderSprite::create(map(entry), view, {}, "book", {}, 0, setItems.asVector());
        sprite->setDefaultPos(sprite->position());
        sprite->setPlaySE("tap.mp3");
        view->addChild(sprite);
        return sprite;
    }

    std::function<void(bool)> noteResult()
    {
        // Clearing the old outcome first means an empty result stands for a callback that has not
        // run since this call.
        result.reset();
        return [this](bool outcome) { result = outcome; };
    }

    const Value setItems = value(R"([{"needItemID": 7, "setIndex": 4, "enFlagID": 31}])");
    std::optional<bool> result;
};

TEST_F(OrderSpriteTest, ItsFirstPictureMayWaitForAFlag)
{
    const auto firstPicture = [&](const std::string& withFlag) {
        // Without this, the index stored by the previous piece would win over the new entry.
        data().eraseTemporaryFlag("order_book_0");
        return pictureOf(piece(R"({"index": {"default": 2, "withFlag": )" + withFlag + "}}"));
    };
    EXPECT_EQ(firstPicture("null"), "book_0_2.png");
    EXPECT_EQ(firstPicture("31"), "empty.png");
    // The index is stored even while the flag is unset and the empty picture is shown.
    EXPECT_EQ(stored("order_book_0"), "2");

    setFlags({31});
    // The bare flag number brings picture 4, not the default 2: 4 is the setIndex of the item in
    // setItems whose enFlagID is 31. The object form on the next line names its own index instead.
    EXPECT_EQ(firstPicture("31"), "book_0_4.png");
    EXPECT_EQ(firstPicture(R"({"flag": 31, "index": 3})"), "book_0_3.png");
    EXPECT_EQ(piece(R"({"index": {"default": 1}})")->getIndex(), 3) << "the stored index wins";
}

TEST_F(OrderSpriteTest, LiftsInEachWayAndComesBackToRest)
{
    const struct {
        // Jump reports its outcome before up() returns; Slide and Grow report it within the next
        // 0.2 seconds. A lift of 0.2 of the 800 high view goes from 400 to 560. Grow stays at 400
        // and scales 2 by 1.1 to 2.2.
        OrderAnimateType type;
        bool atOnce;
        double y, scale;
    } cases[] = {
        {OrderAnimateType::Jump, true, 560, 2},
        {OrderAnimateType::Slide, false, 560, 2},
        {OrderAnimateType::Grow, false, 400, 2.2},
    };
    for (const auto& [type, atOnce, y, scale] : cases) {
        OrderSprite* sprite = piece(R"({"index": {"default": 1}, "distance": {"y": 0.2}})");
        sprite->setOrderAnimateType(type);
        sprite->up(noteResult());
        EXPECT_EQ(result.has_value(), atOnce);
        advance(0.2);
        EXPECT_EQ(result, true);
        EXPECT_NEAR(sprite->position().y, y, 1e-9);
        EXPECT_NEAR(sprite->scale(), scale, 1e-9);

        sprite->down();
        EXPECT_FALSE(sprite->getIsSelected());
        // No time passes after down(), so the piece must be back over the whole view at once.
        EXPECT_EQ(sprite->boundingBox(), (Rect{{}, viewSize}));
    }
}

TEST_F(OrderSpriteTest, KeepsItsWidthThroughAnEmptyPlace)
{
    OrderSprite* sprite = piece(R"({"index": {"default": 1}})");
    sprite->change(0, true, true);
    sprite->up(noteResult());
    EXPECT_EQ(result, false);
    EXPECT_EQ(pictureOf(sprite), "empty.png");
    EXPECT_EQ(audio().names(), Names{});

    sprite->change(3, false, true);
    EXPECT_EQ(pictureOf(sprite), "book_0_3.png");
    EXPECT_DOUBLE_EQ(sprite->boundingBox().size.width, viewSize.width);
    // With false as its second argument, change() shows picture 3 but leaves the stored index at
    // 0. This change is heard, while the one to the empty place was silent.
    EXPECT_EQ(stored("order_book_0"), "0");
    EXPECT_EQ(audio().names(), Names{"tap.mp3"});
}

TEST_F(OrderSpriteTest, AnEmptyPlaceTakesOnlyTheListedItem)
{
    OrderSprite* sprite = piece(R"({"index": {"default": 0}})");
    data().addNewItem(item);
    sprite->useItem(setItems, noteResult());
    // Owning the item is not enough; it must also be selected.
    EXPECT_EQ(result, false);

    data().setSelectedItemID(item);
    const auto events = recordEvents({"willChangeBack"});
    sprite->useItem(setItems, noteResult());
    advance(0.7);
    // The outcome comes between 0.7 and 0.85 seconds after the item is used.
    EXPECT_EQ(result, std::nullopt);
    advance(0.15);
    EXPECT_EQ(result, true);
    EXPECT_EQ(stored("order_book_0"), "4");
    EXPECT_TRUE(data().getEnableFlagWithFlagID(31));
    EXPECT_FALSE(data().findItemWithItemID(item));
    EXPECT_EQ(events->size(), 1u);
}

TEST_F(OrderSpriteTest, AnyNumberInItsEntryLiftsItWithinReachOfItsPlace)
{
    const ValueMap entry = map(R"({"index": {"default": 2}, "distance": {"x": 0, "y": 0.1}, "scale": 1.1})");
    const std::initializer_list<NumericKey> keys{{"distance/x"}, {"distance/y"}, {"scale"}, {"index/default", false}};
    for (const OrderAnimateType animation : {OrderAnimateType::Jump, OrderAnimateType::Slide, OrderAnimateType::Grow}) {
        forEachExtreme(entry, keys, [&](const ValueMap& changed, const std::string& label, bool logged) {
            clearLog();
            OrderSprite* sprite = OrderSprite::create(changed, view, {}, "book", {}, 0, setItems.asVector());
            ASSERT_NE(sprite, nullptr) << label;
            sprite->setDefaultPos(sprite->position());
            view->addChild(sprite);
            sprite->setOrderAnimateType(animation);
            // An empty place refuses to lift, so a real picture is set whatever the changed
            // default index was.
            sprite->change(3, true, true);
            sprite->up({});
            advance(0.2);
            EXPECT_TRUE(isPlacedFinitely(*sprite)) << label;
            sprite->down();
            // Its index only names a picture.
            if (logged && !label.starts_with("index")) {
                EXPECT_FALSE(warnings().empty()) << label;
            }
            sprite->removeFromParent();
            // The stored 3 would otherwise override index/default in the next case.
            data().eraseTemporaryFlag("order_book_0");
        });
    }
}

} // namespace
} // namespace obrin
