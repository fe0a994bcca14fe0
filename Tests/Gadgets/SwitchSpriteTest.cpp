/*
 * Checks a sprite that steps through numbered states, each with its own picture, overlays or
 * supplements. The state is kept in the temporary flag switch_sw_2, which outlives the sprite and
 * wins over the index in the entry; a solved answer that names a state wins over both. switching()
 * changes picture, children and flag and calls back before it returns, so these tests need no
 * clock. The last tests try extreme numbers and overlong lists, which must not create more
 * children or switches than titleRange::maxCount allows for one list.
 */
#include "Classes/Gadgets/SwitchSprite.h"

#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class SwitchSpriteTest : public ViewTest {
protected:
    SwitchSprite* gadget(std::string_view entry, std::string_view answer = "null", ShowType shownIn = ShowType::Live)
    {
        return gadget(map(entry), answer, shownIn);
    }

    SwitchSprite* gadget(const ValueMap& entry, std::string_view answer = "null", ShowType shownIn = ShowType::Live)
    {
        // The name sw and the number 2 give the flag switch_sw_2 and pictures such as sw_2_1.png.
        // The number also picks the switch's digit in a shared answer.
        SwitchSprite* sprite = SwitchSprite::create(entry, view, value(answer), "sw", 2, {}, shownIn);
        view->addChild(sprite);
        return sprite;
    }
};

TEST_F(SwitchSpriteTest, StepsFromItsLowestStateRoundToItAgain)
{
    SwitchSprite* sprite = gadget(R"({"minIndex": 1, "count": 3})");
    // Creating the switch already stores its lowest state, before any tap.
    EXPECT_EQ(stored("switch_sw_2"), "1");

    Names pictures;
    for (int tap = 0; tap < 3; ++tap)
        sprite->switching([&] { pictures.push_back(pictureOf(sprite) + stored("switch_sw_2")); });
    // Each text is the picture's name followed by the stored state, which shows that both have
    // changed when the callback runs. With three states from 1 upwards, 3 is followed by 1.
    EXPECT_EQ(pictures, (Names{"sw_2_2.png2", "sw_2_3.png3", "sw_2_1.png1"}));
}

TEST_F(SwitchSpriteTest, ThatStartsEmptyStillCoversTheViewOnceSwitched)
{
    SwitchSprite* sprite = gadget(R"({"count": 2, "defaultEmpty": true})");
    EXPECT_EQ(pictureOf(sprite), "empty.png");
    sprite->switching();
    EXPECT_EQ(pictureOf(sprite), "sw_2_1.png");
    // The switch starts with the empty picture, so its size must be fitted again when the real one
    // replaces it.
    EXPECT_DOUBLE_EQ(sprite->boundingBox().size.width, viewSize.width);
}

TEST_F(SwitchSpriteTest, ShowsExactlyTheOverlaysUpToItsState)
{
    // With addType 1 a state n carries the overlays 1 to n as children, here two of them.
    SwitchSprite* sprite = gadget(R"({"count": 4, "addType": 1, "index": 2})");
    EXPECT_EQ(childNames(sprite), (Names{"sw_2_1.png", "sw_2_2.png"}));
    // The second argument is the state to go to, not a number of steps: 1 after 2 takes an overlay
    // away.
    sprite->switching({}, 1);
    EXPECT_EQ(childNames(sprite), Names{"sw_2_1.png"});
    sprite->switching({}, 3);
    EXPECT_EQ(childNames(sprite).size(), 3u);
    sprite->switching();
    // Four states end at 3, so the next tap returns to 0, where no overlay is left.
    EXPECT_EQ(childNames(sprite), Names{});
    EXPECT_EQ(pictureOf(sprite), "sw_2_0.png");
}

TEST_F(SwitchSpriteTest, DrawsTheSupplementsOfTheStateItShows)
{
    // Supplements are listed by state and then by flag. Those under flag 0 need no flag to be set,
    // those under 9 wait for one that is unset here, and gone.png is dropped because its
    // removeFlagID 4 is set.
    setFlags({4});
    SwitchSprite* sprite = gadget(R"({"count": 2,
        "supplements": {"1": {"0": [{"name": "key.png", "zOrder": 1}, {"name": "gone.png", "removeFlagID": 4}],
                              "9": [{"name": "later.png"}]}},
        "supplements_custom": [{"name": "lit.png", "needTemporaryFlag": {"key": "switch_sw_2", "value": 1}}]})");
    EXPECT_EQ(childNames(sprite), Names{});
    sprite->switching();
    // The zOrder of 1 puts key.png after lit.png.
    EXPECT_EQ(childNames(sprite), (Names{"lit.png", "key.png"}));
    sprite->switching();
    EXPECT_EQ(childNames(sprite), Names{});

    sprite->showIndex(1);
    // showIndex() draws state 1 without storing it. The flag still holds 0, so lit.png, which
    // needs the stored value 1, stays away.
    EXPECT_EQ(childNames(sprite), Names{"key.png"});
    EXPECT_EQ(stored("switch_sw_2"), "0");
}

TEST_F(SwitchSpriteTest, DrawsTheSupplementsOfEachFlagOnce)
{
    SwitchSprite* sprite = gadget(R"({"count": 2, "supplements": {"1": {"0": [{"name": "key.png"}],
        "00": [{"name": "again.png"}], "0.0": [{"name": "again.png"}], "a": [{"name": "nonsense.png"}]}}})");
    sprite->switching();
    // Read loosely, 00, 0.0 and a would all become flag 0 and draw their pictures too; each of
    // them is skipped.
    EXPECT_EQ(childNames(sprite), Names{"key.png"});
}

TEST_F(SwitchSpriteTest, ASolvedAnswerDecidesItsStateIfItNamesIt)
{
    setFlags({5});
    // The stored 1 is what the switch falls back on when the answer says nothing about it.
    data().setTemporaryFlag("switch_sw_2", 1);
    const auto stateFor = [&](const std::string& solution) {
        const std::string answer = R"({"secure": true, "enFlagID": 5, "answer": )" + solution + "}";
        return gadget(R"({"count": 4})", answer, ShowType::HintDialog)->getIndex();
    };
    // Switch number 2, counted from 0, takes the third digit of 003. The answer 00 has no third
    // digit, so the stored 1 holds. In a list, the entry with the switch's own key decides.
    EXPECT_EQ(stateFor(R"("003")"), 3);
    EXPECT_EQ(stateFor(R"("00")"), 1);
    EXPECT_EQ(stateFor(R"([{"key": "switch_sw_2", "value": 2}, {"key": "other", "value": 3}])"), 2);
    // The states taken from the answer were only shown; the flag keeps its value.
    EXPECT_EQ(stored("switch_sw_2"), "1");
}

TEST_F(SwitchSpriteTest, DisabledOrWithoutStatesItOnlyAnswers)
{
    // The first entry waits for flag 3, which is unset, and the second has no count. Both still
    // call back, but neither moves nor plays its sound.
    for (const char* entry : {R"({"count": 2, "needFlagID": 3, "playSE": "a.mp3"})", R"({"playSE": "a.mp3"})"}) {
        int answers = 0;
        SwitchSprite* sprite = gadget(entry);
        sprite->switching([&] { ++answers; });
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(sprite->getIndex(), 0);
    }
    EXPECT_EQ(audio().names(), Names{});
}

TEST_F(SwitchSpriteTest, ALayeredSwitchMakesNoMorePicturesThanOneEntryMayAskFor)
{
    for (const int index : {5000, std::numeric_limits<int>::max()}) {
        clearLog();
        // The state stored in the round before would win over the new index.
        data().eraseTemporaryFlag("switch_sw_2");
        SwitchSprite* sprite = gadget(R"({"count": 4, "addType": 1, "index": )" + std::to_string(index) + "}");
        // Each overlay is a child, so an index of 5000 taken as it stands would create 5000 of
        // them.
        ASSERT_LE(childNames(sprite).size(), std::size_t{titleRange::maxCount}) << index;
        EXPECT_TRUE(logged("index")) << index;
        sprite->switching();
        EXPECT_THAT(sprite->getIndex(), testing::AllOf(testing::Ge(0), testing::Le(3))) << index;
        // One tap brings the switch back among its four states, with as many overlays as its state
        // says.
        EXPECT_EQ(childNames(sprite).size(), std::size_t(sprite->getIndex())) << index;
    }
}

TEST_F(SwitchSpriteTest, AnyNumberInItsEntryOrItsFlagSwitchesWithinRange)
{
    const auto switchesThrice = [&](const ValueMap& entry, const std::string& label, bool logged) {
        clearLog();
        SwitchSprite* sprite = SwitchSprite::create(entry, view, Value(), "sw", 2, {});
        ASSERT_NE(sprite, nullptr) << label;
        view->addChild(sprite);
        for (int tap = 0; tap < 3; ++tap)
            sprite->switching();
        EXPECT_LE(childNames(sprite).size(), std::size_t{titleRange::maxCount}) << label;
        if (logged) {
            EXPECT_FALSE(warnings().empty()) << label;
        }
        sprite->removeFromParent();
        // The next case has to start from its own entry or stored value.
        data().eraseTemporaryFlag("switch_sw_2");
    };
    // With addType 1 the number of children follows the state, so a state that is too large shows
    // up in the count.
    const ValueMap entry = map(R"({"count": 3, "addType": 1})");
    forEachExtreme(entry, {{"minIndex", false}, {"count", false}}, switchesThrice);
    // A state below the lowest is raised to it, as real titles expect; only one far above it is out of range.
    forEachExtreme(entry, {{"index", false}, {"addType", false}},
                   [&](const ValueMap& changed, const std::string& label, bool) {
                       const int index = changed["index"].asInt();
                       switchesThrice(changed, label, index > titleRange::maxCount);
                   });
    for (const TitleExtreme& extreme : titleExtremes()) {
        // A flag can hold text or a number, so each extreme is stored in its own type.
        if (extreme.value.isString())
            data().setTemporaryFlag("switch_sw_2", extreme.value.asString());
        else
            data().setTemporaryFlag("switch_sw_2", extreme.value.asInt());
        // As with the index above, a warning is due only for a stored state above maxCount, not
        // for one that is too low.
        switchesThrice(entry, "stored " + std::string(extreme.name), extreme.value.asInt() > titleRange::maxCount);
    }
}

TEST_F(SwitchSpriteTest, ALongListOfSwitchesOrOfTheirPicturesIsCutToWhatAnEntryMayAskFor)
{
    ValueMap entry = map(R"({"count": 2, "index": 1})");
    entry = withValueAt(entry, "supplements/1/0", longList(value(R"({"name": "key.png"})"))).asMap();
    entry = withValueAt(entry, "supplements_custom", longList(value(R"({"name": "lit.png"})"))).asMap();
    // The two lists are cut separately, each to maxCount, and state 1 draws both in full, which
    // makes twice maxCount children.
    EXPECT_EQ(childNames(gadget(entry)).size(), std::size_t{2 * titleRange::maxCount});
    EXPECT_TRUE(logged("supplements has 50000 entries"));
    EXPECT_TRUE(logged("supplements_custom has 50000 entries"));

    const Value group =
        withValueAt(value(R"({"switchSprites": {}})"), "switchSprites/sprites", longList(value(R"({"count": 2})")));
    supplements().addSwitchSupplements(newView(), back, false, group.asMap(), ShowType::Live);
    // The list of switches in a group has the same limit as the lists inside one switch.
    EXPECT_EQ(supplements().getSwitchSprites(false).size(), std::size_t{titleRange::maxCount});
}

} // namespace
} // namespace obrin
