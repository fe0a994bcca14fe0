// A set of pieces (diamonds, roses, plates) is complete with its last piece; a number outside the set places none.

#include "Classes/Stages/Shared/Gestures.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

TEST(CompletesSet, OnlyThePieceWhoseOthersAreInPlaceCompletesIt)
{
    RoomWorld world(RoomSetup{.stage = "flower", .flags = {22, 23}});
    EXPECT_TRUE(rooms::completesSet(2, {22, 23, 24}));
    EXPECT_FALSE(rooms::completesSet(0, {22, 23, 24}));
    EXPECT_FALSE(rooms::completesSet(1, {22, 23, 24}));
}

TEST(CompletesSet, ANumberOutsideTheSetNeverCompletesItAgain)
{
    RoomWorld world(RoomSetup{.stage = "flower", .flags = {22, 23, 24}});
    for (int outside : {-1, 3, 7})
        EXPECT_FALSE(rooms::completesSet(outside, {22, 23, 24})) << outside;
    EXPECT_TRUE(rooms::completesSet(0, {22, 23, 24}));
}

} // namespace
} // namespace obrin
