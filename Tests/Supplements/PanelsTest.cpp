/*
 * Checks when a panel is shown, judged by the frame that showing it writes to the log.
 */
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class PanelsTest : public ViewTest {
protected:
    PanelsTest()
    {
        play({.files = {{"panelAd.plist", value(R"({"12": {"x": 0.5, "y": 0.25, "width": 0.5, "IDKey": "a_big",
            "needFlags": [3, 4], "removeFlags": [9]}})")}}});
        view->setScale(0.8);
    }

    /// At its place from the top of the window, and in its size on screen.
    bool showsPanel(int ofBack = back)
    {
        // Cleared first, so that the frame of an earlier panel is not taken for a new one. The
        // width expected is 0.5 x 1000 x the view's scale of 0.8 = 400.
        clearLog();
        supplements().showPanel(view, ofBack);
        return logged("400.000000,2000.000000,400.000000,240.000000");
    }
};

TEST_F(PanelsTest, APanelShowsOnceBetweenItsFlagsAndNeverOverAnItem)
{
    setFlags({3});
    EXPECT_FALSE(showsPanel());

    // Flag 3 alone was not enough; from here on only the back or the item stands in the way.
    setFlags({4});
    EXPECT_FALSE(showsPanel(back + 1));
    data().setShowingItemID(item);
    EXPECT_FALSE(showsPanel());
    data().setShowingItemID(0);

    EXPECT_TRUE(showsPanel());
    EXPECT_FALSE(showsPanel());
    supplements().hidePanel();
    EXPECT_TRUE(showsPanel());

    supplements().hidePanel();
    setFlags({9});
    EXPECT_FALSE(showsPanel());
}

} // namespace
} // namespace obrin
