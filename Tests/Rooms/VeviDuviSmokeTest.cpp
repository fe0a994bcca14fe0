// In the snow dome's yard the campfire's smoke is the tool chest's code: after each pause it rises in six puffs whose
// sizes the chest's six tiles take in that order, and each holds long enough to be measured by eye. The traced cases
// hear the puffs but do not see them.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace obrin {
namespace {

constexpr double frame = 1.0 / 60;
constexpr int peakOpacity = 50;

/// One puff as the player sees it, from the frame it starts to show to the frame it has gone.
struct Puff {
    int peak = 0;
    /// The width it has when it shows most, in views.
    double width = 0;
    /// The frames in which it shows at half its strength at least.
    int strongFrames = 0;
    /// The frames of nothing before it.
    int framesBefore = 0;
};

std::vector<Puff> watchSmoke(int back, double seconds)
{
    DataManager::getInstance()->setNowBack(back, ReplaceType::InPlace, false);
    Node* view = RoomWorld::liveView();
    SupplementsManager::getInstance()->getCustomActionManager()->backAction("smoke", back, view, ShowType::Live);
    const Node* puff = view->childNamed("smoke");
    EXPECT_TRUE(puff);
    if (!puff)
        return {};

    std::vector<Puff> puffs;
    int idle = 0;
    int last = 0;
    bool rising = false;
    for (double elapsed = 0; elapsed < seconds; elapsed += frame) {
        Director::getInstance()->tick(frame);
        const int opacity = puff->opacity();
        // A puff begins as the smoke starts to show again, after the last one faded or after a rest.
        if (opacity > last && !rising)
            puffs.push_back({.framesBefore = idle});
        if (opacity != last)
            rising = opacity > last;
        idle = opacity == 0 ? idle + 1 : 0;
        last = opacity;
        if (puffs.empty())
            continue;
        Puff& shown = puffs.back();
        if (opacity > shown.peak) {
            shown.peak = opacity;
            shown.width = puff->scale() * puff->width() / view->width();
        }
        if (opacity >= peakOpacity / 2)
            ++shown.strongFrames;
    }
    return puffs;
}

/// The sizes as the chest's tiles name them, 1 the smallest; and the sizes, from the smallest.
std::pair<std::string, std::vector<double>> asTiles(const std::vector<Puff>& puffs)
{
    std::vector<double> sizes;
    for (const Puff& puff : puffs)
        sizes.push_back(puff.width);
    std::ranges::sort(sizes);
    const auto [end, last] = std::ranges::unique(sizes, [](double a, double b) { return b - a < 0.001; });
    sizes.erase(end, last);

    std::string tiles;
    for (const Puff& puff : puffs) {
        const auto size = std::ranges::find_if(sizes, [&puff](double width) { return puff.width - width < 0.001; });
        tiles += static_cast<char>('1' + (size - sizes.begin()));
    }
    return {tiles, sizes};
}

class VeviDuviSmoke : public testing::TestWithParam<int> {
protected:
    RoomWorld world_{{.stage = "snowdome", .column = 2}};
};

TEST_P(VeviDuviSmoke, RisesInTheChestsCodeAfterEachRestAndHoldsEachPuffForASecond)
{
    // Two rounds of six puffs of two seconds, each with a second's rest after it.
    const std::vector<Puff> puffs = watchSmoke(GetParam(), 25.9);
    ASSERT_EQ(puffs.size(), 12u);

    for (int round = 0; round < 2; ++round) {
        const auto [tiles, sizes] = asTiles({puffs.begin() + 6 * round, puffs.begin() + 6 * round + 6});
        EXPECT_EQ(tiles, "232123") << "round " << round;
        // Each size is larger than the one below it by a third at least, so that they are told apart.
        for (std::size_t size = 1; size < sizes.size(); ++size)
            EXPECT_GT(sizes[size], sizes[size - 1] * 4 / 3) << "round " << round;
    }
    for (std::size_t index = 0; index < puffs.size(); ++index) {
        const Puff& puff = puffs[index];
        EXPECT_EQ(puff.peak, peakOpacity) << "puff " << index;
        EXPECT_GE(puff.strongFrames, 59) << "puff " << index;
        // The rest comes before the first of a round, and only there.
        if (index == 6)
            EXPECT_GE(puff.framesBefore, 59);
        else
            EXPECT_LE(puff.framesBefore, 1) << "puff " << index;
    }
}

// The yard, and the campfire close by.
INSTANTIATE_TEST_SUITE_P(Views, VeviDuviSmoke, testing::Values(1, 5));

} // namespace
} // namespace obrin
