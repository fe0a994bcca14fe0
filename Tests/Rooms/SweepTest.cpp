// Drives every key of every room. A new room is covered as soon as it registers.

#include "Classes/Actions/StageRegistry.h"
#include "Classes/Stages/Shared/Kit/RoomScript.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

using rooms::KeyEntry;
using rooms::KeyTable;
using rooms::RoomTables;

// Long frames run every step all the same.
constexpr double frameSeconds = 0.25;
// Time limit for the hooks that report an end; at frames of 0.25 seconds it allows 360 of them.
constexpr double longestAnimation = 90;
// The other hooks report no end to wait for, so a shorter limit of 60 frames serves them.
constexpr double previewSeconds = 15;

struct HookSweep {
    Hook hook;
    // A pointer to member, so one list of sweeps can pick the matching table out of any room's
    // tables.
    KeyTable RoomTables::*table;
    std::vector<ShowType> views;

    // Only these hooks are held to the rule of a single completion; the rest are just driven
    // through.
    bool completes() const { return hook == Hook::Touch || hook == Hook::Item || hook == Hook::Arrow; }
};

const HookSweep hookSweeps[]{
    {Hook::Touch, &RoomTables::touch, {ShowType::Live}},
    {Hook::Item, &RoomTables::item, {ShowType::Live}},
    {Hook::Arrow, &RoomTables::arrow, {ShowType::Live}},
    {Hook::Back,
     &RoomTables::back,
     {ShowType::Live, ShowType::AnswerPreview, ShowType::AnswerDialog, ShowType::Photo, ShowType::HintPreview,
      ShowType::HintDialog}},
    {Hook::ItemBack,
     &RoomTables::itemBack,
     {ShowType::ItemPopUp, ShowType::ItemIcon, ShowType::HintPreview, ShowType::HintDialog}},
    {Hook::Hint, &RoomTables::hint, {ShowType::HintPreview, ShowType::HintDialog}},
    {Hook::Answer, &RoomTables::answer, {ShowType::AnswerPreview, ShowType::AnswerDialog}},
};

std::vector<std::string> keysToTry(const KeyTable& table)
{
    // Keys meant to miss, including a bare "use_" and one whose tail is no number. They must
    // complete once like the others.
    std::vector<std::string> keys{"", "nobody knows", "use_", "use_nothing"};
    for (const KeyEntry& entry : table.entries()) {
        keys.push_back(entry.key());
        if (!entry.isPrefix)
            continue;
        // A prefix entry reads what follows it, so it gets a tail without an underscore, small and
        // large numbers, a negative one and one that is no number: "pin" is tried as "pin",
        // "pin1", "pin_0" and so on.
        for (const char* tail : {"1", "_0", "_1", "_3", "_97", "_-4", "_%s"})
            keys.push_back(entry.key() + tail);
    }
    return keys;
}

// The last title of its row, so that a clear leaves the play state alone.
RoomSetup setupFor(const std::string& stage, bool allFlags, bool hasPictures)
{
    RoomSetup setup{.stage = stage, .column = 2, .hasPictures = hasPictures};
    // Without the flags the back data stays empty too, so only the run with both flags and
    // pictures has answers to read.
    if (!allFlags)
        return setup;

    for (int id = 1; id < 70; ++id)
        setup.flags.emplace_back(id);
    if (hasPictures) {
        // Digits that no room's own tables reach, too.
        const ValueMap entry{{"useInput", ValueMap{{"answer", ValueMap{{"answer", "10932"}}}}}};
        for (int back = 1; back < 2500; ++back)
            setup.backData.set(std::to_string(back), entry);
    }
    return setup;
}

void sweepKey(RoomWorld& world, const HookSweep& sweep, const std::string& key)
{
    for (ShowType view : sweep.views) {
        world.call({.hook = sweep.hook,
                    .key = key,
                    .id = 1,
                    .view = view,
                    .timeLimit = sweep.completes() ? longestAnimation : previewSeconds,
                    .frameSeconds = frameSeconds});
        if (!sweep.completes())
            continue;
        // Runs on after the call has ended, so that a second completion arriving late is still
        // counted.
        const RoomTrace& trace = world.runOn(5, frameSeconds);
        // A clear may still let the tap go on, once and with true, as the Christmas factory's last present does.
        if (!trace.cleared) {
            EXPECT_EQ(trace.completions.size(), 1U) << "the key \"" << key << '"';
        } else if (!trace.completions.empty()) {
            EXPECT_EQ(trace.completions, std::vector<bool>{true}) << "the key \"" << key << '"';
        }
    }
}

class Sweep : public testing::TestWithParam<std::string> {};

TEST_P(Sweep, EveryKeyCompletesOnceOrClears)
{
    for (bool allFlags : {false, true}) {
        for (bool hasPictures : {true, false}) {
            SCOPED_TRACE(testing::Message() << "all flags: " << allFlags << ", pictures: " << hasPictures);
            // One world serves every hook and key of a combination; the next combination starts
            // with a new one.
            RoomWorld world(setupFor(GetParam(), allFlags, hasPictures));
            const auto* room = dynamic_cast<rooms::RoomScript*>(StageRegistry::getInstance(GetParam()));
            ASSERT_NE(room, nullptr);

            for (const HookSweep& sweep : hookSweeps) {
                for (const std::string& key : keysToTry(room->tables.*sweep.table))
                    sweepKey(world, sweep, key);
            }
        }
    }
}

TEST_P(Sweep, NoEntryIsShadowedByAnEarlierOne)
{
    const RoomWorld world({.stage = GetParam()});
    const auto* room = dynamic_cast<rooms::RoomScript*>(StageRegistry::getInstance(GetParam()));
    ASSERT_NE(room, nullptr);

    for (const HookSweep& sweep : hookSweeps) {
        // Has to be a reference: the check below compares the addresses of entries, which a copy
        // would change.
        const KeyTable& table = room->tables.*sweep.table;
        // A prefix is looked up with a "?" behind it, so that an exact entry with the same text,
        // which may rightly come first, does not answer for it.
        for (const KeyEntry& entry : table.entries())
            EXPECT_EQ(table.find(entry.key() + (entry.isPrefix ? "?" : "")), &entry) << entry.key();
    }
}

// The key becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(StageRegistry::keys()),
                         [](const auto& room) { return room.param; });

} // namespace
} // namespace obrin
