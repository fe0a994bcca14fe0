// What the starter titles draw lies far within every view's drawing budget: a tenth of it at most, so that the
// budget stops only titles that no author would make.

#include "Benchmarks/RealGame.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/ViewBudget.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace obrin {
namespace {

TEST(StarterViewsTest, TheHeaviestViewOfEveryTitleDrawsWithinATenthOfTheBudget)
{
    RealGame game;
    ASSERT_TRUE(game.isRunning());
    double mostWindows = 0;
    double mostTextWork = 0;
    for (const std::string_view title : realTitles) {
        ASSERT_TRUE(game.enterTitle(title)) << title;
        for (const int back : RealGame::backs()) {
            ASSERT_TRUE(game.showBack(back)) << title << " back " << back;
            game.drawFrame();
            const DrawingBudget* budget = GameScene::running()->mainSprite()->drawingBudget();
            ASSERT_NE(budget, nullptr);
            mostWindows = std::max(mostWindows, budget->mostWindows());
            mostTextWork = std::max(mostTextWork, budget->mostTextWork());
        }
    }
    EXPECT_GT(mostWindows, 0);
    EXPECT_LT(mostWindows, ViewBudget::drawnWindows / 10);
    EXPECT_LT(mostTextWork, ViewBudget::textPaintingSteps / 10);
    RecordProperty("mostWindows", std::to_string(mostWindows));
    RecordProperty("mostTextWork", std::to_string(mostTextWork));
    std::printf("heaviest view: %.2f windows, %.0f pixel steps of text\n", mostWindows, mostTextWork);
}

} // namespace
} // namespace obrin
