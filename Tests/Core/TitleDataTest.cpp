/*
 * Writes small titles with playTitle and checks what data() makes of them: pictures chosen by
 * flags, the state kept for a photo, the order of supplements, puzzles of backs and items, and the
 * life of data once read. The entries hold just the keys that a test needs, so the answers for
 * absent ones are checked along the way.
 */
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;
using TitleDataTest = GameTest;

TEST_F(TitleDataTest, TheFlagsChooseTheBacksPicture)
{
    const ValueMap lampOn{{"key", "lamp"}, {"value", 1}};
    // The first entry needs both flags, the second the lamp. When both entries apply, the later
    // one wins, which is why lit.png replaces open.png at the end.
    const ValueVector pictures{
        ValueMap{{"flags", ValueVector{1, 2}}, {"name", "open.png"}},
        ValueMap{{"needOtherFlag", lampOn}, {"name", "lit.png"}},
    };
    playTitle({.backs = {
                   {"1", ValueMap{{"fileName", "plain.png"}, {"fileNameWithFlags", ValueVector{}}}},
                   {"2", ValueMap{{"fileName", "unused.png"}, {"fileNameWithFlag", ValueMap{{"flag", 1}}}}},
                   {"3", ValueMap{{"fileName", "unused.png"}, {"fileNameWithFlags", pictures}}},
               }});

    EXPECT_EQ(data().getBackName(), "plain.png");
    // A back whose picture depends on flags does not fall back to its fileName but to a name made
    // of its number. Once flag 1 is set, back 2 adds the flag to it: back_2_1.png. Back 9 has no
    // entry and gets such a name too.
    EXPECT_EQ(data().getBackName(2), "back_2.png");
    EXPECT_EQ(data().getBackName(9), "back_9.png");

    data().setEnableFlag(1);
    EXPECT_EQ(data().getBackName(2), "back_2_1.png");
    EXPECT_EQ(data().getBackName(3), "back_3.png");
    data().setEnableFlag(2);
    EXPECT_EQ(data().getBackName(3), "open.png");
    data().setOtherFlag("lamp", 1);
    EXPECT_EQ(data().getBackName(3), "lit.png");
}

TEST_F(TitleDataTest, APhotoShowsTheRoomAsItWas)
{
    const ValueMap whileOpen{{"temporaryFlag", ValueMap{{"key", "door"}, {"value", 1}}}, {"name", "open.png"}};
    playTitle({.backs = {{"1", ValueMap{{"fileNameWithFlag", whileOpen}}}}});

    data().setTemporaryFlag("door", 1);
    // The copy has to be made while the door's flag is still set; the photo is then judged by the
    // copy and the room by the live flags.
    data().setValueToPhotoMap();
    data().eraseTemporaryFlag("door");

    EXPECT_EQ(data().getBackName(1, ShowType::Photo), "open.png");
    EXPECT_EQ(data().getBackName(1), "back_1.png");
}

TEST_F(TitleDataTest, SupplementsOrderAndRemoval)
{
    playTitle({.backs = {{"1", ValueMap{
                                   {"zOrders", ValueVector{ValueMap{{"key", "lid"}, {"value", 7}}}},
                                   {"coverNames", ValueVector{"lid", "glass"}},
                                   {"supplements_remove",
                                    ValueMap{{"1.5", ValueVector{"key", "coin"}}, {"2", ValueVector{"lid"}}}},
                               }}}});
    data().setEnableFlag(1.5);

    // The lid is listed in both places, and its own order, 7, comes before that of a cover. Glass
    // is only a cover and takes the last argument; the key is neither and takes the one before.
    EXPECT_EQ(data().getZorderBySupName("lid", -3, 1), 7);
    EXPECT_EQ(data().getZorderBySupName("glass", -3, 1), 1);
    EXPECT_EQ(data().getZorderBySupName("key", -3, 1), -3);
    // The keys of supplements_remove are flags: 1.5 is set, so its two names are returned, while
    // the lid waits for flag 2.
    EXPECT_THAT(data().getRemoveSupplementsNames(data().getBackData()), testing::UnorderedElementsAre("key", "coin"));
}

TEST_F(TitleDataTest, ItemsAndBacksAreLookedUpApartAndWhatIsMissingIsEmpty)
{
    const auto puzzle = [](const char* answer) {
        return ValueMap{{"dials", ValueMap{{"answer", ValueMap{{"answer", answer}}},
                                           {"sprites", ValueVector{ValueMap{{"count", 4}}}}}}};
    };
    playTitle({.backs = {{"1", puzzle("123")}}, .items = {{"1", puzzle("456")}}});

    EXPECT_EQ(data().getAnswerString(1, "dials"), "123");
    EXPECT_EQ(data().getAnswerString(1, "dials", true), "456");
    EXPECT_EQ(data().getSpriteMapInCustomSupplementsMap("dials", 1, true, 0)["count"].asInt(), 4);

    EXPECT_EQ(data().getAnswerString(2, "dials"), "");
    // The list of sprites has one entry, so index 1 is past its end and gives an empty map.
    // Missing data is ordinary here and must not log a warning.
    EXPECT_TRUE(data().getSpriteMapInCustomSupplementsMap("dials", 1, true, 1).empty());
    EXPECT_TRUE(data().getStoryData("opening").empty());
    EXPECT_TRUE(data().getBugfixData().empty());
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

TEST_F(TitleDataTest, DataIsReadOnceAndNeverCarriedIntoTheNextTitle)
{
    playTitle({.backs = {{"1", ValueMap{{"fileName", "first.png"}}}}, .stage = {{"bgm", "first.mp3"}}});
    const ValueMap& back = data().getBackData(1);
    // The same address twice means that the entry was kept, not read again.
    EXPECT_EQ(&back, &data().getBackData(1));
    advance();

    data().resetAllData(false);
    EXPECT_EQ(back["fileName"].asString(), "first.png") << "lasts until the frame ends";
    EXPECT_EQ(data().getBgmName(), "first.mp3");

    playTitle({.stage = {{"bgm", "second.mp3"}}}, "room_1");
    EXPECT_EQ(data().getBgmName(), "second.mp3");
    // The second title has no backs, so anything found here would be left over from the first. The
    // reference taken above must not be used any more by now.
    EXPECT_TRUE(data().getBackData(1).empty());
}

} // namespace
} // namespace obrin
