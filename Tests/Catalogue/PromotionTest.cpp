/*
 * Checks how promotions read from a property list reach the player, as a dialog or as a menu icon,
 * and which link each one opens. The fixture offers the native call that opens links, so a test
 * can write its promotions, act on the screen and then compare the recorded calls.
 */
#include "Classes/Catalogue/PromotionManager.h"
#include "Classes/Utils/CustomAlert.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Tests/Support/Game/FakeHostTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;

const std::string openUrl = "NativeBridge.openUrl(S)V";

class PromotionTest : public FakeHostTest {
protected:
    PromotionTest()
    {
        standInPictures();
        offer(openUrl);
        writeResource("app_text.plist",
                      ValueMap{{"confirm", ValueMap{{"en", "Go"}}}, {"close", ValueMap{{"en", "Close"}}}});
    }

    static ValueMap promotion(const ValueVector& types, const char* link)
    {
        // In types, 0 makes a promotion a dialog and 1 an icon; one entry may hold both.
        return {{"types", types}, {"link", link}, {"fileName", "big.png"}, {"fileName_icon", "small.png"}};
    }
};

TEST_F(PromotionTest, EachDialogShowsOnceAndOnlyItsFirstButtonOpensTheLink)
{
    writeResource("promotion.plist", ValueMap{{"a", promotion({1}, "icon")},
                                              {"b", promotion({0}, "declined")},
                                              {"c", promotion({0, 1}, "accepted")}});
    Layer* screen = Layer::create();
    showScene(screen);
    int closed = 0;
    // Button 1 turns down "b", then button 0 accepts "c"; "a" has only type 1, so two dialogs come
    // up.
    for (const int button : {1, 0}) {
        ASSERT_TRUE(PromotionManager::isThereAlertPromotion());
        PromotionManager::showPromotion(screen, [&] { ++closed; });
        advance(1);
        // The reference cast throws if the first child is no dialog, so the earlier one must have
        // left by the second round.
        tap(dynamic_cast<CustomAlert&>(*screen->childAt(0)).getButton(button));
        advance(1);
    }
    EXPECT_EQ(closed, 2);
    EXPECT_THAT(callsOf(openUrl), ElementsAre(ElementsAre("accepted")));
    restart();
    EXPECT_FALSE(PromotionManager::isThereAlertPromotion());
}

TEST_F(PromotionTest, TheIconOpensTheLinkOfAnIconPromotion)
{
    writeResource("promotion.plist", ValueMap{{"a", promotion({0}, "dialog")}, {"b", promotion({1}, "icon")}});
    showScene();
    PromotionManager::getIconMenu()->activate();
    EXPECT_THAT(callsOf(openUrl), ElementsAre(ElementsAre("icon")));
}

TEST_F(PromotionTest, WithoutPromotionsThereIsNoIconAndNoWait)
{
    EXPECT_EQ(PromotionManager::getIconMenu(), nullptr);
    bool done = false;
    // No frame is advanced before the check, so the callback has to run within the call.
    PromotionManager::showPromotion(nullptr, [&] { done = true; });
    EXPECT_TRUE(done);
}

} // namespace
} // namespace obrin
