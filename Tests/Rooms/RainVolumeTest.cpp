// In the rainy-day room the rain is heard loud where it is seen to fall, softer where it is only heard, and softest
// on back 14. The traced cases name sounds, not their volume.

#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

struct RainyBack {
    std::string key;
    int back = 0;
    double volume = 0;
};

std::ostream& operator<<(std::ostream& out, const RainyBack& rainy)
{
    return out << rainy.key << ' ' << rainy.back;
}

class RainVolume : public testing::TestWithParam<RainyBack> {};

TEST_P(RainVolume, LoopsAtTheVolumeOfItsBack)
{
    RoomWorld world({.stage = "rain"});
    const RoomTrace& trace =
        world.call({.hook = Hook::Back, .key = GetParam().key, .back = GetParam().back, .timeLimit = 0.5});

    ASSERT_EQ(trace.sounds.size(), 1u);
    EXPECT_EQ(trace.sounds[0].name, "rain.mp3");
    EXPECT_TRUE(trace.sounds[0].loop);
    EXPECT_DOUBLE_EQ(trace.sounds[0].volume, GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RainVolume,
                         testing::Values(RainyBack{"rain", 3, 0.75}, RainyBack{"rain", 14, 0.75},
                                         RainyBack{"rain_small", 14, 0.2}, RainyBack{"rain_small", 15, 0.5}));

} // namespace
} // namespace obrin
