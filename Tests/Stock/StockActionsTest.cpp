#include "Classes/Actions/StageRegistry.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

using stock = StockActions;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

// Matches one entry of play(): the name exactly, the time to within 0.02 s, so 0.5 also matches a
// sound heard at 0.515.
auto at(const char* sound, double seconds)
{
    return Pair(sound, DoubleNear(seconds, 0.02));
}

class Stock : public EngineTest {
protected:
    Stock()
    {
        // Every picture measures 500 by 400 against a view of 1000 by 800, so one fitted to the
        // view gets a scale of 2; the checks on scale below count on that.
        providePictures(true);
        for (const char* file : {"particle_shower.plist", "smoke.plist"})
            writeResource(file, ValueMap{{"count", 5}, {"life", 1.0}});
        view = Sprite::createRectangle({1000, 800});
        showScene(view);
    }

    // With false, each name is answered with no size at all, which stands for a picture that does
    // not exist.
    static void providePictures(bool exist)
    {
        Pictures::getInstance()->setStandIn([exist](std::string_view) {
            return exist ? std::optional(Size{500, 400}) : std::nullopt;
        });
    }

    Sprite* picture(std::string_view name, bool hidden = false)
    {
        return stock::createSpriteToCenter(name, hidden, view, true);
    }

    /// Runs the action to its end, and gives the sounds with their times.
    std::vector<std::pair<std::string, double>> play(const Action& action)
    {
        // Sounds of an earlier action must go first, or they would be counted with this one's.
        audio().clear();
        view->run(action);
        // The clock moves by the action's own duration, so a sound that came later than that would
        // be missing from the result.
        advance(action.duration());
        std::vector<std::pair<std::string, double>> heard;
        for (const auto& sound : audio().sounds())
            heard.emplace_back(sound.name, sound.time);
        return heard;
    }

    Handle<Node> view;
};

TEST_F(Stock, OnlyTheRoomItsPopUpAndTheDialogsMakeSounds)
{
    std::vector<int> sounding;
    // The cast walks the raw values of ShowType, and the expected list holds those same numbers;
    // reordering the enum changes which views they mean.
    for (int view = 0; view <= 7; ++view) {
        if (!play(stock::createSoundAction("pa.mp3", static_cast<ShowType>(view))).empty())
            sounding.push_back(view);
    }
    EXPECT_THAT(sounding, ElementsAre(0, 2, 5, 7));
}

TEST_F(Stock, AKeySoundsAfterEachFadeAndOnlyWaitsWithoutPictures)
{
    // The first picture has faded out again at the end while the last one stays, hence 0 and 255
    // below.
    EXPECT_THAT(play(stock::keyAction(view, 5)), ElementsAre(at("key_0.mp3", 0.5), at("key_1.mp3", 1.7)));
    EXPECT_EQ(view->childNamed("sup_5_key_0.png")->opacity(), 0);
    EXPECT_EQ(view->childNamed("sup_5_key_1.png")->opacity(), 255);

    providePictures(false);
    EXPECT_DOUBLE_EQ(stock::keyAction(view, 6).duration(), 1.0);
}

TEST_F(Stock, ToolsKeepTheirTimeAndSoundsWithoutPicturesOrAView)
{
    // One row of the table: how to build the action on a parent, how long it lasts and how many
    // sounds it makes. The same two numbers must hold in all three cases of the loop below.
    struct Tool {
        std::function<Action(Node*)> build;
        double seconds;
        std::size_t sounds;
    };
    // Several rows pass a null node in a list on purpose; it must change neither time nor sounds.
    const Tool tools[]{
        {[](Node* on) { return stock::driverAction(1, 2, on); }, 3.4, 2},
        {[](Node* on) {
             return stock::driverAction(1, PointList{{0.2, 0.2}, {0.8, 0.2}}, on);
         },
         4.5, 2},
        {[](Node* on) { return stock::wrenchAction(on, 1, 2, true); }, 2.0, 2},
        {[](Node* on) {
             return stock::scopAction(1, Vec2{0.5, 0.5}, on, {.shown = {nullptr}, .times = 2});
         },
         6.0, 2},
        {[](Node* on) { return stock::wateringAction(1, on, {.shown = {nullptr}, .sound = "pop.mp3"}); }, 4.7, 2},
        {[](Node* on) {
             return stock::hammerAction(1, on, {.smokeSpread = {0.2, 0.1}});
         },
         2.8, 2},
        {[](Node* on) {
             return stock::knifeAction(on, 1, {0, -0.3}, {nullptr}, {});
         },
         2.7, 1},
        {[](Node* on) { return stock::openDoorAction(on, {.door = "d.png", .part = "p.png", .sound = "s"}); }, 3.5, 1},
        {[](Node* on) {
             return stock::matchAction(on, 1, {{"name", "smoke.plist"}});
         },
         1.9, 1},
        {[](Node* on) { return stock::cloudBounceAction(on, {"bear.png"}, {}, "cloud.png", {}, ""); }, 1.1, 1},
        {[](Node* on) { return stock::attentionAction(on, "bear.png", {}, "mark.png"); }, 1.0, 1},
        {[](Node* on) { return stock::bounceJumpAction(nullptr, {}, on, "hop.mp3", 2); }, 1.18, 2},
    };

    for (const Tool& tool : tools) {
        // Adds the row's index in the table to a failure message, since the rows have no names.
        SCOPED_TRACE(&tool - tools);
        // Pictures and a parent, a parent without pictures, then neither. Even without a parent
        // the action is run on the view, because play() always uses it.
        for (auto [hasPictures, parent] : {std::pair{true, view.get()}, {false, view.get()}, {false, nullptr}}) {
            view->removeAllChildren();
            providePictures(hasPictures);
            const Action action = tool.build(parent);
            EXPECT_NEAR(action.duration(), tool.seconds, 1e-9);
            EXPECT_EQ(play(action).size(), tool.sounds);
        }
    }
}

TEST_F(Stock, ASwipeSoundsAtItsIntervalAndChangesThePicturesHalfway)
{
    Node* brush = picture("brush.png", true);
    Node* clean = picture("clean.png", true);
    const PointList path{{0.1, 0.5}, {0.2, 0.5}, {0.3, 0.5}, {0.4, 0.5}, {0.5, 0.25}};
    // The sounds come 0.4 s apart, which is two steps of 0.2 s, and the list starts over when it
    // is used up: a, b, a.
    const Action swipe = stock::swipeAction(
        brush, view, {.path = path, .shown = {clean}, .sounds = {"a.mp3", "b.mp3"}, .every = 1, .step = 0.2});

    // Checked before the action runs: building it already puts the brush at the first point, 0.1 x
    // 1000 and 0.5 x 800.
    EXPECT_EQ(brush->position(), (Vec2{100, 400}));
    EXPECT_THAT(play(swipe), ElementsAre(at("a.mp3", 1.0), at("b.mp3", 1.4), at("a.mp3", 1.8)));
    EXPECT_DOUBLE_EQ(swipe.duration(), 1.0 + 0.5 + 0.5);
    EXPECT_EQ(brush->position(), (Vec2{500, 200}));
    EXPECT_EQ(clean->opacity(), 255);
}

TEST_F(Stock, WaterPoursFromTheCanAndAHammerWithoutSpreadRaisesNoDust)
{
    Node* can = picture("can.png", true);
    // Run directly and not through play(), because the water has to be looked at while it is
    // pouring.
    view->run(stock::wateringAction(can, view, {.spout = {0.2, 0.5}, .angle = 200, .speed = 0.1}));
    advance(1.3);
    const auto* water = dynamic_cast<ParticleSystem*>(can->childAt(0));
    ASSERT_NE(water, nullptr);
    // The spout is a fraction of the can's own 500 by 400, not of the view: 0.2 x 500 = 100 and
    // 0.5 x 400 = 200. The speed of 0.1 becomes 50 by the same width.
    EXPECT_EQ(water->position(), (Vec2{100, 200}));
    EXPECT_EQ(water->settings().angle, (Spread{200, 30}));
    EXPECT_DOUBLE_EQ(water->settings().speed.value, 50);

    view->removeAllChildren();
    // One side of the spread being 0 is enough to leave out the dust, so the hammer is the only
    // child. It ends turned by half the angle to the other side: -50 gives 25.
    play(stock::hammerAction(1, view, {.smokeSpread = {0.2, 0}, .angle = -50}));
    ASSERT_EQ(view->children().size(), 1U);
    EXPECT_NEAR(view->childAt(0)->rotation(), 25, 1e-9);
}

TEST_F(Stock, AFlashLightsAHiddenNodeAndDarkensAVisibleOne)
{
    Node* hidden = picture("hidden.png", true);
    Node* visible = picture("visible.png");
    // Grouped so that both flashes share one clock and can be compared at the same moments.
    view->run(act::group({stock::flashAction(hidden, 0.2, 1, 0.6), stock::flashAction(visible, 0.2, 1, 0.6)}));

    advance(0.3);
    EXPECT_EQ(hidden->opacity(), 255);
    EXPECT_NEAR(visible->opacity(), 127, 2);
    advance(1.5);
    EXPECT_EQ(hidden->opacity(), 0);
    EXPECT_EQ(visible->opacity(), 255);
}

TEST_F(Stock, SwingsHopsAndBouncesEndWhereTheyBegan)
{
    Node* node = picture("a.png");
    const Vec2 rest = node->position();
    view->run(stock::jumpAction(Vec2{40, 20}, 0.5, node, 1.5));
    advance(0.5);
    // Halfway through, the node has covered half of the 40 across and the full 20 in height.
    EXPECT_NEAR((node->position() - rest).distanceTo({20, 20}), 0, 1e-6);
    advance(0.5);

    view->run(stock::createBounceAction(node, 0.2));
    advance(0.2);
    EXPECT_NEAR(node->scaleX(), 2 * 1.1, 1e-6);
    EXPECT_NEAR(node->scaleY(), 2 * 0.95, 1e-6);
    advance(0.3);

    play(stock::swingAction(30, 0.1, node, 1.5, Swing::TwoSided, 3));
    play(stock::swingAction(Vec2{5, 7}, 0.1, node, 1.5, Swing::OneSided, 2, 0.3));
    // The resting place is compared only here, so one check covers the jump, the bounce and both
    // swings.
    EXPECT_NEAR(node->position().distanceTo(rest), 0, 1e-6);
    EXPECT_NEAR(node->rotation(), 0, 1e-6);
    EXPECT_DOUBLE_EQ(node->scaleY(), 2);
}

TEST_F(Stock, ACycleOfPicturesClosesItsLoopUnlessItRunsOnce)
{
    play(stock::createChangeSequenceAction(view, 0.2, 0.1, "once", 0, 2, 1, "", ShowType::Live));
    play(stock::createChangeSequenceAction(view, 0.2, 0.1, "twice", 0, 2, 2, "", ShowType::Live));

    // Pictures that had their turn stay in the view with opacity 0, so only the visible ones are
    // gathered.
    std::vector<std::string> shown;
    for (const Node* child : view->children()) {
        if (child->opacity() > 0)
            shown.push_back(child->name());
    }
    EXPECT_THAT(shown, ElementsAre("once_2.png", "twice_0.png"));
}

TEST_F(Stock, AnAnswerIsReplayedDigitByDigitAndAnUnknownDigitOnlyWaits)
{
    const ActionList digits{stock::createSoundAction("0.mp3"), stock::createSoundAction("1.mp3")};
    // The digits serve as indexes into the list, which has no entry 7. That digit still takes its
    // 0.4 s: the sounds lie 0.8 s apart, and the whole lasts 1.0 + 3 x 0.4 = 2.2.
    const Action demonstration = stock::backActionForAnswer("170", 1.0, 0.4, digits, 1);

    EXPECT_THAT(play(demonstration), ElementsAre(at("1.mp3", 0.5), at("0.mp3", 1.3)));
    EXPECT_DOUBLE_EQ(demonstration.duration(), 2.2);
}

TEST_F(Stock, MovingTheAnchorLeavesAFullViewPictureInPlace)
{
    Node* node = picture("a.png");
    const Rect before = node->boundingBox();
    // A new anchor alone would shift the picture, so its position has to move along, here from
    // (500, 400) to (250, 800).
    play(stock::changeAnchorAction(view, node, {0.25, 1}));
    EXPECT_EQ(node->anchor(), (Vec2{0.25, 1}));
    EXPECT_EQ(node->boundingBox(), before);
}

TEST_F(Stock, ADelayedCallShieldsTheSceneOnlyWhileItWaits)
{
    const Node* scene = view->parent();
    int calls = 0;
    stock::delayAndCallBack(view, 0.5, false, [&] { ++calls; });
    advance(0.4);
    // The second child is the shield, which is put beside the view in its scene and is gone once
    // the call has been made.
    EXPECT_EQ(scene->children().size(), 2U);
    EXPECT_EQ(calls, 0);
    advance(0.1);
    EXPECT_EQ(scene->children().size(), 1U);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace obrin
