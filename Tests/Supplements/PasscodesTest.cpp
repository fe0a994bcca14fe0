/*
 * Checks the buttons and levers through which a passcode is typed: how a press is animated, what a
 * view draws at first, how an answer is demonstrated and how keys already typed are restored.
 * Presses go through animateSupplement(), which reports by a callback whether the button was
 * there. Views are built with addInputSupplement() or addInputRotateSupplement() for a given
 * ShowType. Keys that have been typed live in the shared AnswerManager, so a test that adds some
 * has to clear them at its end.
 */
#include "Classes/Core/AnswerManager.h"
#include "Engine/Scene/Events.h"
#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class PasscodesTest : public ViewTest {
protected:
    // Empties `result` first, so that an empty one afterwards means the callback has not been
    // called yet.
    void press(SupAnimateType animate, int index, std::string_view group)
    {
        result.reset();
        SupplementsManager::animateSupplement(view, animate, back, index, map(group),
                                              [this](bool ran) { result = ran; });
    }

    // Taps the view with a listener of its own and tells whether the touch arrived. The listener
    // writes to a local variable, so it has to be removed before returning.
    bool viewCanBeTapped()
    {
        bool heard = false;
        const ListenerId listener =
            Events::getInstance()->listenToTouches(view, {.began = [&](const Touch&) { return heard = true; }});
        tap(view);
        Events::getInstance()->remove(listener);
        return heard;
    }

    void build(const std::string& group, ShowType shownIn = ShowType::Live)
    {
        SupplementsManager::addInputSupplement(newView(), back, false, {{"useInput", value(group)}}, shownIn);
    }

    int opacityOf(std::string_view name) const { return view->childNamed(name)->opacity(); }

    std::optional<bool> result;
};

TEST_F(PasscodesTest, AButtonFlashesWhileTouchesAreBlocked)
{
    constexpr std::string_view group = R"({"playSE": "beep.mp3", "sprites": [{}, {"flashName": "glow"}]})";
    press(SupAnimateType::Flash, 1, group);
    // A moment within the flash: both pictures are lit and touches do not get through. After 0.1 s
    // more the callback has run and the view listens again.
    advance(0.05);
    EXPECT_EQ(opacityOf("sup_12_1.png"), 255);
    EXPECT_EQ(opacityOf("glow"), 255);
    EXPECT_FALSE(viewCanBeTapped());

    advance(0.1);
    EXPECT_EQ(result, true);
    EXPECT_EQ(opacityOf("sup_12_1.png"), 0);
    EXPECT_TRUE(viewCanBeTapped());
    EXPECT_EQ(audio().names(), Names{"beep.mp3"});

    press(SupAnimateType::Flash, 1, group);
    EXPECT_EQ(view->children().size(), 2u) << "the pictures are used again";
}

TEST_F(PasscodesTest, AButtonThatIsNotThereIsRefusedAtOnce)
{
    constexpr std::string_view group = R"({"sprites": [{"needFlagID": 3}], "supplement": {"angles": [30]}})";
    // The first button waits for flag 3, the second index lies behind the only sprite, and the
    // third behind the only angle. No time passes before the checks, so the refusal must come
    // within the call itself.
    for (const auto& [animate, index] :
         {std::pair{SupAnimateType::Flash, 0}, {SupAnimateType::FadeIn, 1}, {SupAnimateType::Turn, 1}}) {
        press(animate, index, group);
        EXPECT_EQ(result, false);
        EXPECT_TRUE(viewCanBeTapped());
    }

    // No picture belongs to index 5, yet the press is reported as done, so the key can still be
    // taken.
    press(SupAnimateType::Flash, 5, R"({"animateSupplements": {"0": "a"}})");
    advance();
    EXPECT_EQ(result, true) << "a button without a picture still counts";
}

TEST_F(PasscodesTest, AButtonFadesOutForItsSecondPicture)
{
    const std::string group =
        R"({"addType": 2, "duration_animate": 0.2, "sprites": [{"name": "up", "flashFile": "down"}]})";
    build(group);
    press(SupAnimateType::FadeOut, 0, group);
    // A little more than the 0.2 s that the group sets for the animation.
    advance(0.25);
    EXPECT_EQ(opacityOf("up"), 0);
    EXPECT_EQ(opacityOf("down"), 255);
}

TEST_F(PasscodesTest, TheAddTypeSaysWhatIsDrawnAtFirst)
{
    // The opening brace is missing here because each row below brings it together with its own
    // keys.
    const std::string buttons = R"("name": "key", "sprites": [{}, {"needFlagID": 3}, {"name": "own"}, {}]})";
    // The second button waits for its flag and is not drawn, but it still counts: the last one is
    // key_3 and not key_2.
    const Names all{"key_0.png", "own", "key_3.png"};
    // Drawn with defaultAdd or with addType 2; addType 3 draws nothing even when defaultAdd is
    // set.
    for (const auto& [keys, drawn] : {std::pair{"{", Names{}},
                                      {R"({"defaultAdd": true,)", all},
                                      {R"({"addType": 2,)", all},
                                      {R"({"addType": 3, "defaultAdd": true,)", {}}}) {
        build(keys + buttons);
        EXPECT_EQ(childNames(view), drawn) << keys;
    }

    build(R"({"addType": 1, "zOrder": 4, "animateSupplements": {"0": "a"}})");
    EXPECT_EQ(view->childNamed("a")->zOrder(), 4);
}

TEST_F(PasscodesTest, AnAnswerPlaysWithoutEndUnlessItLeavesMarks)
{
    const std::string rest = R"("needFlagID": 3, "playSE": "beep.mp3", "answer": {"answer": "1A"}})";
    build("{" + rest, ShowType::AnswerDialog);
    advance(5);
    // A stands for 10, so the answer "1A" presses buttons 1 and 10. The group's flag is not set,
    // and the answer is shown nevertheless.
    EXPECT_EQ(childNames(view), (Names{"sup_12_1.png", "sup_12_10.png"}));
    ASSERT_EQ(audio().sounds().size(), 4u);
    // Sounds 0 and 2 are the first key of two rounds in a row, so their distance is the length of
    // a round. The tolerance is two frames.
    EXPECT_NEAR(audio().sounds()[2].time - audio().sounds()[0].time, 3.2, 2 * frameSeconds);

    audio().clear();
    build(R"({"addType": 3,)" + rest, ShowType::AnswerDialog);
    EXPECT_EQ(opacityOf("sup_12_10.png"), 0);
    // Long enough for three rounds of the kind above, yet there are only two sounds: with addType
    // 3 the answer is played once and its pictures stay lit.
    advance(10);
    EXPECT_EQ(opacityOf("sup_12_10.png"), 255);
    EXPECT_EQ(audio().sounds().size(), 2u);
}

TEST_F(PasscodesTest, ALeverTurnsThereAndBackForEachDigit)
{
    SupplementsManager::addInputRotateSupplement(view, back, map(R"({"useInputRotate": {
        "duration": 0.5, "answer": {"answer": "10"},
        "supplement": {"name": "lever", "x": 0.5, "angles": [-30, 40], "supplements_custom": [{"name": "knob"}]}}})"),
                                                 ShowType::AnswerPreview);
    const Node* lever = view->childNamed("lever");
    EXPECT_EQ(childNames(lever), Names{"knob"});

    // Each digit picks an angle by its index: the 1 comes first and turns the lever to 40, then
    // the 0 turns it to -30, and at the end it is back at 0.
    advance(1.5);
    EXPECT_NEAR(lever->rotation(), 40, 1);
    advance(1.5);
    EXPECT_NEAR(lever->rotation(), -30, 1);
    advance(1);
    EXPECT_NEAR(lever->rotation(), 0, 1e-9);
}

TEST_F(PasscodesTest, ALiveViewShowsTheKeysTypedIntoItsOwnPasscodeAsTheirPressesLeftThem)
{
    AnswerManager* answers = AnswerManager::getInstance();
    // The flag given with each key decides which picture is left: with false, button 1 shows its
    // second picture in place of the first, while button 0 keeps its first.
    answers->appendPasscode("1", false);
    answers->appendPasscode("0", true);

    build(R"({"addType": 2, "sprites": [{}, {"flashName": "sup_12_done_1.png"}]})");
    EXPECT_EQ(opacityOf("sup_12_0.png"), 255);
    EXPECT_EQ(opacityOf("sup_12_1.png"), 0);
    EXPECT_EQ(opacityOf("sup_12_done_1.png"), 255);

    // With addType 3 it is the key given with false that is drawn, and the one given with true is
    // not.
    build(R"({"addType": 3, "sprites": [{}, {}]})");
    EXPECT_EQ(childNames(view), Names{"sup_12_1.png"});
    EXPECT_EQ(opacityOf("sup_12_1.png"), 255);

    build(R"({"addType": 3, "sprites": [{}, {}]})", ShowType::Photo);
    EXPECT_EQ(childNames(view), Names{}) << "only the view that the player types into";
    // The keys are kept in a shared object and would otherwise still be typed in for the next
    // test.
    answers->resetPasscode();
}

TEST_F(PasscodesTest, ALongListOfButtonsOrALongAnswerIsCutToWhatAnEntryMayAskFor)
{
    ValueMap group = withValueAt(value(R"({"addType": 2})"), "sprites", longList()).asMap();
    // The answer is as long as the list of buttons, so one build shows that both are cut and that
    // each is logged.
    group.set("answer", ValueMap{{"answer", std::string(50'000, '1')}});
    SupplementsManager::addInputSupplement(newView(), back, false, {{"useInput", group}}, ShowType::AnswerDialog);
    advance();
    EXPECT_EQ(childNames(view).size(), std::size_t{titleRange::maxCount});
    EXPECT_TRUE(logged("sprites has 50000 entries"));
    EXPECT_TRUE(logged("answer has 50000 characters"));

    group = withValueAt(value(R"({"addType": 1})"), "animateSupplements", ValueMap{}).asMap();
    // The same limit for buttons given as a map of pictures: 50,000 keys go in, and no more than
    // maxCount nodes come out.
    ValueMap pictures;
    for (int picture = 0; picture < 50'000; ++picture)
        pictures.set(std::to_string(picture), "a");
    group.set("animateSupplements", pictures);
    SupplementsManager::addInputSupplement(newView(), back, false, {{"useInput", group}}, ShowType::Live);
    EXPECT_EQ(childNames(view).size(), std::size_t{titleRange::maxCount});
}

TEST_F(PasscodesTest, AnyPointOfALeverPlacesItWithinReachOfTheView)
{
    const Value group = value(R"({"useInputRotate": {"supplement": {"name": "lever", "x": 0.5, "y": 0.5}}})");
    // Puts extreme values in turn at each of the two paths. The last argument of the callback says
    // whether a warning is expected for that value.
    forEachExtreme(group.asMap(), {{"useInputRotate/supplement/x"}, {"useInputRotate/supplement/y"}},
                   [&](const ValueMap& entry, const std::string& label, bool logged) {
                       clearLog();
                       SupplementsManager::addInputRotateSupplement(newView(), back, entry, ShowType::Live);
                       const Node* lever = view->childNamed("lever");
                       // Leaves only this call of the lambda when it fails, so the remaining
                       // values are still tried.
                       ASSERT_NE(lever, nullptr) << label;
                       EXPECT_TRUE(isPlacedFinitely(*lever)) << label;
                       if (logged) {
                           EXPECT_FALSE(warnings().empty()) << label;
                       }
                   });
}

} // namespace
} // namespace obrin
