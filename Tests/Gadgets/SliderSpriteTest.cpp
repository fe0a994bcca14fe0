/*
 * Checks a sprite that slides from stop to stop and remembers its stop in a temporary flag. A new
 * slider starts at the stop that a solved answer gives, else at the stored one, and slide() calls
 * back after the move or at once if there is none to make. The fixture's sliders share the flag
 * slide_bolt_1, so a slider made later in a test begins where the previous one ended. The group
 * test builds its slider through supplements() and uses a flag of its own.
 */
#include "Classes/Gadgets/SliderSprite.h"

#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class SliderSpriteTest : public ViewTest {
protected:
    /// With three stops, unless `extra` says otherwise.
    SliderSprite* slider(const ValueMap& extra = {}, std::string_view answer = "null")
    {
        ValueMap entry = map(R"({"pos_y": 0.5, "positions": [{"x": 0.1}, {"x": 0.2}, {"x": 0.3, "y": 0.25}]})");
        // Settings in extra replace those of the same key, so a test can swap out even the list of
        // stops.
        for (const auto& [key, setting] : extra)
            entry.set(key, setting);
        SliderSprite* sprite = SliderSprite::create(entry, value(answer), "bolt", 1, view, {});
        view->addChild(sprite);
        return sprite;
    }

    std::string slideSixTimes(SliderSprite* sprite)
    {
        std::string stops;
        for (int tap = 0; tap < 6; ++tap) {
            // The stop is read inside the callback, so it must already be stored when that runs.
            // The 0.35 seconds that follow let one slide finish before the next begins.
            sprite->slide([&] { stops += stored("slide_bolt_1"); });
            advance(0.35);
        }
        return stops;
    }
};

TEST_F(SliderSpriteTest, WrapsAroundOrGoesBackAndForth)
{
    // From stop 0 the slider visits 1, 2 and then 0 again, twice. It ends on 0, which is where the
    // reversing one starts.
    EXPECT_EQ(slideSixTimes(slider()), "120120");

    SliderSprite* reversing = slider({{"reverse", true}});
    EXPECT_EQ(slideSixTimes(reversing), "121012");
    // The last stop has its own y: 0.25 of 800 is 200. The other stops take pos_y and lie at 400.
    EXPECT_THAT(reversing->position(), IsAt(Vec2{300, 200}));
}

TEST_F(SliderSpriteTest, StartsAtItsStoredStopUntilItIsSolved)
{
    constexpr std::string_view answer = R"({"secure": true, "enFlagID": 5, "answer": "201"})";
    data().setTemporaryFlag("slide_bolt_1", 1);
    EXPECT_THAT(slider({}, answer)->position(), IsAt(Vec2{200, 400}));

    setFlags({5});
    // Slider number 1, counted from 0, takes the middle digit of 201. That is stop 0 at x 100,
    // although stop 1 is stored.
    EXPECT_THAT(slider({}, answer)->position(), IsAt(Vec2{100, 400}));
}

TEST_F(SliderSpriteTest, AnswersAtOnceWhenItCannotMoveAndRecoversFromABadStop)
{
    int answers = 0;
    slider({{"needFlagID", 3}})->slide([&] { ++answers; });
    slider({{"positions", ValueVector{}}})->slide([&] { ++answers; });
    // No time has passed, so both callbacks ran inside slide().
    EXPECT_EQ(answers, 2);

    data().setTemporaryFlag("slide_bolt_1", -5);
    // The stored -5 wraps around three stops to 1, since -5 + 6 is 1, so the first slide leads to
    // 2.
    EXPECT_EQ(slideSixTimes(slider()), "201201");
}

TEST_F(SliderSpriteTest, CarriesTheMarksOfSetFlags)
{
    setFlags({12});
    const SliderSprite* sprite =
        slider(map(R"({"supplements": {"12": ["gem.png", "missing.png"], "13": ["no.png"]}})"));
    // One mark remains: missing.png adds no child, and flag 13 is not set.
    ASSERT_EQ(sprite->children().size(), 1u);
    EXPECT_EQ(pictureOf(sprite->childAt(0)), "gem.png");
}

TEST_F(SliderSpriteTest, CarriesTheMarksOfEachFlagOnce)
{
    // A loose reading would take 012, 12.0 and 12x for flag 12 as well and draw again.png on top.
    setFlags({12});
    const SliderSprite* sprite = slider(map(R"({"supplements": {"12": ["gem.png"], "012": ["again.png"],
        "12.0": ["again.png"], "12x": ["again.png"]}})"));
    ASSERT_EQ(sprite->children().size(), 1u);
    EXPECT_EQ(pictureOf(sprite->childAt(0)), "gem.png");
}

TEST_F(SliderSpriteTest, AnyNumberInItsGroupOrItsFlagSlidesWithinRange)
{
    const Value group = value(R"({"sliderSprites": {"duration": 0.3, "sprites": [
        {"pos_x": 0.5, "pos_y": 0.5, "positions": [{"x": 0.1}, {"x": 0.2, "y": 0.3}]}]}})");
    const auto slidesThrice = [&](const ValueMap& entry, const std::string& label, bool logged) {
        clearLog();
        supplements().addSliderSupplements(newView(), back, false, entry, ShowType::Live);
        // Adding a group replaces the sliders of the previous case, so the list stays at one.
        ASSERT_EQ(supplements().getSliderSprites().size(), 1u) << label;
        SliderSprite* sprite = supplements().getSliderSprites().front();
        for (int tap = 0; tap < 3; ++tap)
            sprite->slide({});
        outlastGadgetSteps();
        EXPECT_TRUE(isPlacedFinitely(*sprite)) << label;
        // The entry has two stops, so 0 and 1 are the valid indexes whatever was stored.
        EXPECT_THAT(sprite->getPosIndex(), testing::AllOf(testing::Ge(0), testing::Lt(2))) << label;
        if (logged) {
            EXPECT_FALSE(warnings().empty()) << label;
        }
        // Each case must start from its own entry or stored value, not from where the last slider
        // stopped.
        data().eraseTemporaryFlag("slide_sup_12_0");
    };
    const std::initializer_list<NumericKey> keys{{"sliderSprites/duration"},
                                                 {"sliderSprites/sprites/0/pos_x"},
                                                 {"sliderSprites/sprites/0/pos_y"},
                                                 {"sliderSprites/sprites/0/positions/0/x"},
                                                 {"sliderSprites/sprites/0/positions/1/y"}};
    forEachExtreme(group.asMap(), keys, slidesThrice);

    for (const TitleExtreme& extreme : titleExtremes()) {
        data().setTemporaryFlag("slide_sup_12_0", extreme.value.asInt());
        slidesThrice(group.asMap(), "stored " + std::string(extreme.name), extreme.outOfRange);
    }

    const ValueMap stops = withValueAt(group, "sliderSprites/sprites/0/positions", longList()).asMap();
    supplements().addSliderSupplements(newView(), back, false, stops, ShowType::Live);
    EXPECT_TRUE(logged("positions has 50000 entries"));
}

} // namespace
} // namespace obrin
