#include "Classes/Gadgets/SwitchSprite.h"

#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class SwitchSpriteTest : public ViewTest {
protected:
    SwitchSprite* gadget(std::string_view entry, std::string_view answer = "null", ShowType shownIn = ShowType::Live)
    {
        SwitchSprite* sprite = SwitchSprite::create(map(entry), view, value(answer), "sw", 2, {}, shownIn);
        view->addChild(sprite);
        return sprite;
    }
};

TEST_F(SwitchSpriteTest, StepsFromItsLowestStateRoundToItAgain)
{
    SwitchSprite* sprite = gadget(R"({"minIndex": 1, "count": 3})");
    EXPECT_EQ(stored("switch_sw_2"), "1");

    Names pictures;
    for (int tap = 0; tap < 3; ++tap)
        sprite->switching([&] { pictures.push_back(pictureOf(sprite) + stored("switch_sw_2")); });
    EXPECT_EQ(pictures, (Names{"sw_2_2.png2", "sw_2_3.png3", "sw_2_1.png1"}));
}

TEST_F(SwitchSpriteTest, ThatStartsEmptyStillCoversTheViewOnceSwitched)
{
    SwitchSprite* sprite = gadget(R"({"count": 2, "defaultEmpty": true})");
    EXPECT_EQ(pictureOf(sprite), "empty.png");
    sprite->switching();
    EXPECT_EQ(pictureOf(sprite), "sw_2_1.png");
    EXPECT_DOUBLE_EQ(sprite->boundingBox().size.width, viewSize.width);
}

TEST_F(SwitchSpriteTest, ShowsExactlyTheOverlaysUpToItsState)
{
    SwitchSprite* sprite = gadget(R"({"count": 4, "addType": 1, "index": 2})");
    EXPECT_EQ(childNames(sprite), (Names{"sw_2_1.png", "sw_2_2.png"}));
    sprite->switching({}, 1);
    EXPECT_EQ(childNames(sprite), Names{"sw_2_1.png"});
    sprite->switching({}, 3);
    EXPECT_EQ(childNames(sprite).size(), 3u);
    sprite->switching();
    EXPECT_EQ(childNames(sprite), Names{});
    EXPECT_EQ(pictureOf(sprite), "sw_2_0.png");
}

TEST_F(SwitchSpriteTest, DrawsTheSupplementsOfTheStateItShows)
{
    setFlags({4});
    SwitchSprite* sprite = gadget(R"({"count": 2,
        "supplements": {"1": {"0": [{"name": "key.png", "zOrder": 1}, {"name": "gone.png", "removeFlagID": 4}],
                              "9": [{"name": "later.png"}]}},
        "supplements_custom": [{"name": "lit.png", "needTemporaryFlag": {"key": "switch_sw_2", "value": 1}}]})");
    EXPECT_EQ(childNames(sprite), Names{});
    sprite->switching();
    EXPECT_EQ(childNames(sprite), (Names{"lit.png", "key.png"}));
    sprite->switching();
    EXPECT_EQ(childNames(sprite), Names{});

    sprite->showIndex(1);
    EXPECT_EQ(childNames(sprite), Names{"key.png"});
    EXPECT_EQ(stored("switch_sw_2"), "0");
}

TEST_F(SwitchSpriteTest, ASolvedAnswerDecidesItsStateIfItNamesIt)
{
    setFlags({5});
    data().setTemporaryFlag("switch_sw_2", 1);
    const auto stateFor = [&](const std::string& solution) {
        const std::string answer = R"({"secure": true, "enFlagID": 5, "answer": )" + solution + "}";
        return gadget(R"({"count": 4})", answer, ShowType::HintDialog)->getIndex();
    };
    EXPECT_EQ(stateFor(R"("003")"), 3);
    EXPECT_EQ(stateFor(R"("00")"), 1);
    EXPECT_EQ(stateFor(R"([{"key": "switch_sw_2", "value": 2}, {"key": "other", "value": 3}])"), 2);
    EXPECT_EQ(stored("switch_sw_2"), "1");
}

TEST_F(SwitchSpriteTest, DisabledOrWithoutStatesItOnlyAnswers)
{
    for (const char* entry : {R"({"count": 2, "needFlagID": 3, "playSE": "a.mp3"})", R"({"playSE": "a.mp3"})"}) {
        int answers = 0;
        SwitchSprite* sprite = gadget(entry);
        sprite->switching([&] { ++answers; });
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(sprite->getIndex(), 0);
    }
    EXPECT_EQ(audio().names(), Names{});
}

} // namespace
} // namespace obrin
