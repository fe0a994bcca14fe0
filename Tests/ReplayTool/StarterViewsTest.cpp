// What the starter titles draw lies far within every view's drawing budget: a tenth of it at most, so that the
// budget stops only titles that no author would make.

#include "Benchmarks/RealGame.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Text/Label.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace obrin {
namespace {

/// The bytes of the pictures of the texts within the node, as painted for the screen.
std::int64_t textPictureBytes(const Node& node)
{
    const auto* label = dynamic_cast<const Label*>(&node);
    std::int64_t bytes = label ? label->pictureBytes() : 0;
    for (const Handle<Node>& child : node.children())
        bytes += textPictureBytes(*child);
    return bytes;
}

TEST(StarterViewsTest, TheHeaviestViewOfEveryTitleDrawsWithinATenthOfTheBudget)
{
    RealGame game;
    ASSERT_TRUE(game.isRunning());
    double mostWindows = 0;
    double mostTextWork = 0;
    std::int64_t mostTextBytes = 0;
    for (const std::string_view title : realTitles) {
        ASSERT_TRUE(game.enterTitle(title)) << title;
        for (const int back : RealGame::backs()) {
            ASSERT_TRUE(game.showBack(back)) << title << " back " << back;
            game.drawFrame();
            const MainSprite* view = GameScene::running()->mainSprite();
            const DrawingBudget* budget = view->drawingBudget();
            ASSERT_NE(budget, nullptr);
            mostWindows = std::max(mostWindows, budget->mostWindows());
            mostTextWork = std::max(mostTextWork, budget->mostTextWork());
            mostTextBytes = std::max(mostTextBytes, textPictureBytes(*view));
        }
    }
    EXPECT_GT(mostWindows, 0);
    EXPECT_LT(mostWindows, ViewBudget::drawnWindows / 10);
    EXPECT_LT(mostTextWork, ViewBudget::textPaintingSteps / 10);
    // The texts' pictures share the bytes of the pictures with those of the title.
    EXPECT_GT(mostTextBytes, 0);
    ASSERT_LT(PictureBudget::getInstance()->limits().bytes, PictureBudget::unbounded);
    EXPECT_LT(mostTextBytes, PictureBudget::getInstance()->limits().bytes / 10);
    RecordProperty("mostWindows", std::to_string(mostWindows));
    RecordProperty("mostTextWork", std::to_string(mostTextWork));
    RecordProperty("mostTextBytes", std::to_string(mostTextBytes));
    std::printf("heaviest view: %.2f windows, %.0f pixel steps of text, %lld bytes of text pictures\n", mostWindows,
                mostTextWork, static_cast<long long>(mostTextBytes));
}

} // namespace
} // namespace obrin
