/*
 * Checks ObrinCommon's helpers for app texts, support mail, version numbers, coin gifts and small
 * scene effects. The text tests write a property list first and then restart in a language or ask
 * for the message. The effect tests show a node of a known size, run the effect, move the game's
 * time on with advance() and compare positions and scales at chosen moments.
 */
#include "Classes/Core/ObrinCommon.h"

#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Engine/Files/StoredSettings.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

class ObrinCommonTest : public GameTest {
protected:
    static ValueMap english(const char* text) { return {{"en", text}}; }

    // The node is put on a shown scene so that advance() moves its actions on. Pictures are stood
    // in first, before an effect asks for one.
    Node* showNode(Size size)
    {
        standInPictures();
        Node* node = Node::create();
        node->setSize(size);
        showScene(node);
        return node;
    }
};

TEST_F(ObrinCommonTest, AppTextsDoNotFallBackToEnglish)
{
    writeResource("app_text.plist", ValueMap{{"yes", ValueMap{{"en", "Yes"}, {"ja", "はい"}}}, {"no", english("No")}});
    restartInLanguage("ja");

    EXPECT_EQ(ObrinCommon::getSystemMessage("yes"), "はい");
    // A text without the current language is empty, while an unknown key gives a fixed message, so
    // the two can be told apart.
    EXPECT_EQ(ObrinCommon::getSystemMessage("no"), "");
    EXPECT_EQ(ObrinCommon::getSystemMessage("maybe"), "text is null.");
}

TEST_F(ObrinCommonTest, TipsTakeTurnsAcrossRestartsAndSkipEmptyLines)
{
    writeResource("talk_text.plist", ValueVector{english("first"), english("second"), ValueMap{{"ja", "三"}}});
    // The stored index may exceed the list: 7 modulo 3 lines is 1, the second line, and 2 is
    // stored for the next turn. That line has no English text, so the turn after the restart moves
    // on to index 0.
    StoredSettings::getInstance()->set("pigtalkindex", 7);
    EXPECT_EQ(ObrinCommon::getTalkMessage(), "second");
    EXPECT_EQ(StoredSettings::getInstance()->get("pigtalkindex").asInt(), 2);
    restart();
    EXPECT_EQ(ObrinCommon::getTalkMessage(), "first");

    // With no line to show, the search has to end: an empty list must not lead to a modulo by
    // zero, nor a list of empty lines to an endless round.
    for (const ValueVector& nothingToSay : {ValueVector{}, ValueVector{english("")}}) {
        writeResource("talk_text.plist", nothingToSay);
        restart();
        EXPECT_EQ(ObrinCommon::getTalkMessage(), "");
    }
}

TEST_F(ObrinCommonTest, TheSupportMailDescribesTheDevice)
{
    writeResource("app_text.plist", ValueMap{{"customerInfoPre", english("Hello")},
                                             {"customerInfoBugs", english("Bug")},
                                             {"customerInfoMysteries", english("Puzzle")},
                                             {"customerInfoMessage", english("100%s")},
                                             {"customerInfoAttention", english("Bye")}});
    const std::string rest = "\n\n\n100%s\nDevice Name:Test model\nOS Version:14\nApp Version:1.0.0\nUser ID:" +
                             UserDataManager::getInstance()->getUserID() + "\nBye";

    EXPECT_EQ(ObrinCommon::getCustomerInfo(CustomerInfo::Mail), Common::urlEncode("Hello\n\nBug" + rest));
    EXPECT_EQ(ObrinCommon::getCustomerInfo(CustomerInfo::Mystery), Common::urlEncode("Hello\n\nPuzzle" + rest));
}

TEST_F(ObrinCommonTest, MinorVersionsCountOnlyWithinOneMajor)
{
    EXPECT_TRUE(ObrinCommon::isNewAppVersion("2.0", "1.9"));
    // The parts are compared as numbers; as text, 1.10 would come before 1.9.
    EXPECT_TRUE(ObrinCommon::isNewAppVersion("1.10", "1.9"));
    EXPECT_FALSE(ObrinCommon::isNewAppVersion("1.9", "2.0"));
    // Only major and minor count, so a third part makes no version newer.
    EXPECT_FALSE(ObrinCommon::isNewAppVersion("1.2.5", "1.2"));
    EXPECT_FALSE(ObrinCommon::isNewAppVersion("", "1"));
}

TEST_F(ObrinCommonTest, TheOddsOfTheCoinGift)
{
    std::map<int, int> draws;
    for (int draw = 0; draw < 10'000; ++draw)
        ++draws[ObrinCommon::getRandomCoins()];
    // Must come before the lookups below, since operator[] adds a missing amount to the map.
    EXPECT_EQ(draws.size(), 3u);
    // Over 10,000 draws a chance of 80 % has a standard deviation of 40, and one of 3 % about 17.
    // The tolerances are more than three times that, so chance alone rarely fails the test.
    EXPECT_NEAR(draws[3], 8000, 150);
    EXPECT_NEAR(draws[5], 300, 60);
}

TEST_F(ObrinCommonTest, ABadgeIsAddedOnceAndHopsFromItsPlace)
{
    Node* button = showNode({200, 100});
    ObrinCommon::addBadgeSprite(button, 40);
    // The second call falls into the middle of a hop. If the hop were then measured from where the
    // badge happens to be, it would not come to rest at 90.
    advance(0.1);
    Sprite* badge = ObrinCommon::addBadgeSprite(button, 40);
    EXPECT_EQ(button->children().size(), 1u);

    advance(0.25);
    EXPECT_NEAR(badge->position().y, 96, 0.1);
    advance(0.5);
    EXPECT_NEAR(badge->position().y, 90, 1e-9);

    ObrinCommon::removeBadgeSprite(button);
    EXPECT_TRUE(button->children().empty());
}

TEST_F(ObrinCommonTest, AFramePulsesWithoutShrinkingOverTime)
{
    Node* button = showNode({200, 100});
    ObrinCommon::runFrameAniamtion(button, "frame.png");
    // The second call comes during a pulse. It must neither add another frame nor take the scale
    // of that moment as its new starting point.
    advance(0.3);
    ObrinCommon::runFrameAniamtion(button, "frame.png");
    ASSERT_EQ(button->children().size(), 1u);

    advance(7 + frameSeconds);
    EXPECT_NEAR(button->childAt(0)->scaleX(), 1.8, 0.01);
    EXPECT_NEAR(button->childAt(0)->scaleY(), 0.9, 0.01);
    EXPECT_NEAR(button->childAt(0)->opacity(), 100, 3);
}

TEST_F(ObrinCommonTest, ABounceSquashesAndComesToRest)
{
    Node* node = showNode({100, 100});
    node->run(ObrinCommon::createBounceAction(node, 0.5, 0.2, 2, false));
    advance(0.5);
    // With a scale of 2 and a strength of 0.2, the width loses half the strength, 2 * 0.9 = 1.8,
    // and the height gains all of it, 2 * 1.2 = 2.4.
    EXPECT_NEAR(node->scaleX(), 1.8, 0.02);
    EXPECT_NEAR(node->scaleY(), 2.4, 0.02);
    advance(0.8);
    // Compared almost exactly, since a remainder would add up if the bounce were repeated.
    EXPECT_DOUBLE_EQ(node->scaleX(), 2);
    EXPECT_DOUBLE_EQ(node->scaleY(), 2);
}

TEST_F(ObrinCommonTest, KeyholesTileTheNodeInStaggeredRows)
{
    Node* wall = showNode({1000, 700});
    ObrinCommon::addBackGroundImages(wall);
    ASSERT_EQ(wall->children().size(), 12u);
    EXPECT_EQ(wall->childAt(5)->position(), (Vec2{525, 350}));
    EXPECT_DOUBLE_EQ(wall->childAt(5)->scale(), 2);
}

TEST_F(ObrinCommonTest, ConfettiFallsFromAboveAndClearsItselfAway)
{
    // Each particle lives for one second without variation, which makes the time of the last one
    // predictable.
    writeResource("particle_texture.plist", ValueMap{{"count", 10}, {"life", ValueVector{1, 0}}});
    Node* screen = showNode({1000, 2000});
    ObrinCommon::clearParticleAction(screen, 0.5);

    ASSERT_EQ(screen->children().size(), 6u);
    // 35 above the upper edge at 2000, so that the pieces drift into view.
    EXPECT_NEAR(screen->childAt(0)->position().y, 2035, 1e-9);
    advance(0.4);
    EXPECT_FALSE(static_cast<ParticleSystem*>(screen->childAt(0))->particles().empty());
    // Emission ends after 0.5 seconds and the last particle a second later. At 2.4 seconds the
    // systems must have removed themselves.
    advance(2);
    EXPECT_TRUE(screen->children().empty());
}

} // namespace
} // namespace obrin
