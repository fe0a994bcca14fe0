/*
 * Plays the host to the game's Firebase bridge. A request leaves as a call of a host method while
 * the bridge keeps its completion under a key or path; the host's answer carries that key back and
 * runs the completion. Most tests note completions in the fixture's list and compare it with what
 * was answered. The last two send values through AndroidHelper and back.
 */
#include "Classes/Utils/FireBaseBridge.h"

#include "Classes/Utils/AndroidHelper.h"
#include "Engine/Files/AppSettings.h"
#include "Tests/Support/Game/FakeHostTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The signature belongs to a method's identity, so an offer or answer must spell it exactly as the
// bridge does.
const std::string download = "FireBaseBridge.downloadFile(SS)V";
const std::string gotFile = "FireBaseBridge.gotFile([BSZIS)V";
const std::string gotProgress = "FireBaseBridge.gotProgress(SF)V";
const std::string gotValue = "FireBaseBridge.gotValue(OSZ)V";

class FireBaseBridgeTest : public FakeHostTest {
protected:
    // Fetches the instance at each use, so a test can go on with it after a restart.
    static FireBaseBridge& bridge() { return *FireBaseBridge::getInstance(); }

    /// A completion of any kind that notes its name and its success.
    auto noting(const std::string& name)
    {
        // Takes whatever follows the success flag, so one function suits requests with differently
        // shaped answers. The name is copied, as the completion outlives this call.
        return [this, name](bool ok, const auto&...) { heard.push_back(name + (ok ? " ok" : " failed")); };
    }

    std::vector<std::string> heard;
};

TEST_F(FireBaseBridgeTest, TheBucketComesFromTheSettingsWhichAFileMayOverride)
{
    resources.write("settings.json", R"({"storageBucket": "file:///bundled", "bannerUnit": "b"})");
    offer("FireBaseBridge.setUpFirebase(S)V");
    // Text that is not valid JSON is refused as a whole and leaves the bundled settings in force.
    EXPECT_FALSE(AppSettings::getInstance()->overrideFrom(writable.write("bad.json", "{")));
    EXPECT_EQ(appSetting("storageBucket"), "file:///bundled");

    EXPECT_TRUE(AppSettings::getInstance()->overrideFrom(writable.write("own.json", R"({"storageBucket": "own"})")));
    // Set up only after the override, since the bucket is read from the settings at this point.
    bridge().setUp();
    EXPECT_THAT(lastCallOf("FireBaseBridge.setUpFirebase(S)V"), ElementsAre("own"));
    // The file replaces only the keys it names.
    EXPECT_EQ(appSetting("bannerUnit"), "b");
}

TEST_F(FireBaseBridgeTest, AnswersFindTheirRequestsByKeyOnceAndAlsoAfterARestart)
{
    const std::string getDocument = "FireBaseBridge.getDocumentWithPath(SSS)V";
    // Makes the bridge once before the restart, so the answers below must find the one that lives
    // after it.
    bridge();
    restart();
    offer(getDocument);
    Value received;
    bridge().getDocumentWithPath("c", "first", noting("first"));
    bridge().getDocumentWithPath("c", "second", [&](bool, const Value& value) { received = value; });
    // The third argument is the key the bridge gave the request, which the host must send back.
    const Value firstKey = callsOf(getDocument)[0][2];
    const Value secondKey = callsOf(getDocument)[1][2];

    // The second request is answered first, so the order of requests cannot serve to match them.
    answer(gotValue, {ValueMap{{"n", 5}}, secondKey, true});
    // The 5 comes back as a real number, and a Value tells 5 from 5.0.
    EXPECT_EQ(received, Value(ValueMap{{"n", 5.0}}));
    EXPECT_THAT(heard, IsEmpty());

    answer(gotValue, {Value(), firstKey, false});
    // The first answer used up the key, so a repeat finds nobody, and neither does an unknown key.
    answer(gotValue, {Value(), firstKey, true});
    answer(gotValue, {Value(), "unknown", true});
    EXPECT_THAT(heard, ElementsAre("first failed"));
}

TEST_F(FireBaseBridgeTest, ARetryMadeInsideACompletionSurvives)
{
    offer("FireBaseBridge.loadingValue(S)V");
    offer(download);
    // The retry uses the same path as the request being answered, so the old entry must be gone
    // before its completion runs; removing it afterwards would take the retry with it.
    bridge().loadingValue("p", [&](bool, const Value&) { bridge().loadingValue("p", noting("value")); });
    bridge().downloadFile("f", "dir/", {}, [&](auto...) { bridge().downloadFile("f", "dir/", {}, noting("file")); });
    // The failure sets off the retries, and the success must then reach them.
    for (const bool ok : {false, true}) {
        answer(gotValue, {Value(), "p", ok});
        answer(gotFile, {"", "f", ok, 0, ""});
    }
    EXPECT_THAT(heard, ElementsAre("value ok", "file ok"));
    // The retry asks the host again instead of joining the download that has just failed.
    EXPECT_EQ(callsOf(download).size(), 2u);
}

TEST_F(FireBaseBridgeTest, ASecondDownloadOfAPathJoinsTheFirst)
{
    offer(download);
    std::vector<double> progress;
    const auto note = [&](double fraction) { progress.push_back(fraction); };
    bridge().downloadFile("f", "dir/", note, noting("first"));
    bridge().downloadFile("f", "dir/", note, noting("second"));
    answer(gotProgress, {"f", 0.5});
    answer(gotFile, {"", "f", true, 0, ""});
    // Comes after the file has arrived, so nobody hears it: progress holds 0.5 once for each
    // caller and no 1.0.
    answer(gotProgress, {"f", 1.0});

    EXPECT_EQ(callsOf(download).size(), 1u);
    EXPECT_THAT(progress, ElementsAre(0.5, 0.5));
    EXPECT_THAT(heard, ElementsAre("first ok", "second ok"));
}

TEST_F(FireBaseBridgeTest, WithoutTheHostEveryRequestFailsOnce)
{
    // Nothing is offered, so no answer can come and the bridge itself must fail each of the twelve
    // requests exactly once.
    const auto done = noting("request");
    bridge().fetchAndActivate(done);
    bridge().loadingValue("p", done);
    bridge().setValue("p", Value(1), done);
    bridge().setValue("p", FireBaseBridge::Amounts{}, done);
    bridge().removeValue("p", done);
    bridge().transactionPost("p", FireBaseBridge::Amounts{}, done);
    bridge().setValueToFireStore("c", "d", 1, done);
    bridge().getOrderedValueFromFireStore("c", "f", true, 1, done);
    bridge().getDocumentWithPath("c", "d", done);
    bridge().getURL("p", done);
    bridge().downloadFile("a", {}, done);
    bridge().downloadFile("b", "dir/", {}, done);
    settle();

    EXPECT_EQ(heard, std::vector<std::string>(12, "request failed"));
    EXPECT_TRUE(logged("Classes/Utils/FireBaseBridge"));
    EXPECT_FALSE(bridge().getIsConnected());
}

TEST_F(FireBaseBridgeTest, ATransactionSendsNamesAndAmountsSideBySide)
{
    const std::string post = "FireBaseBridge.transactionPost(S[S[SS)V";
    offer(post);
    bridge().transactionPost("p", {"b", "a"}, {"b"}, noting("post"));
    const ValueVector sent = lastCallOf(post);
    // The names go out sorted with their amounts as texts at the same places. The b stands in both
    // lists and is sent as -1, not as the sum 0.
    EXPECT_THAT(sent, ElementsAre("p", ValueVector{"a", "b"}, ValueVector{"1", "-1"}, testing::_));
    // The last argument sent is the key that the answer must carry.
    answer("FireBaseBridge.finishedTransaction(SZ)V", {sent.back(), true});
    EXPECT_THAT(heard, ElementsAre("post ok"));
}

TEST_F(FireBaseBridgeTest, AnObserverHearsUntilTheHostHasRemovedIt)
{
    ValueVector changes;
    bridge().startObserver("p", {.childChanged = [&](const Value& value) { changes.push_back(value); }});
    const std::string changed = "FireBaseBridge.detectChildChanged(SO)V";
    answer(changed, {"p", "one"});
    // This observer has no function for added children, so the event must pass without effect.
    answer("FireBaseBridge.detectChildAdded(SO)V", {"p", "added"});
    // The host has no method for removal yet and would go on reporting, so the observer stays and
    // still hears "two".
    bridge().removeAllObserver("p");
    answer(changed, {"p", "two"});
    offer("FireBaseBridge.removeAllObserver(S)V");
    bridge().removeAllObserver("p");
    answer(changed, {"p", "three"});
    EXPECT_THAT(changes, ElementsAre("one", "two"));
}

TEST_F(FireBaseBridgeTest, TheServerTimeIsCutToSecondsAndFallsBackOnTheDevice)
{
    // The device's time stands in both when the host has no such method and when it answers 0.0.
    EXPECT_EQ(bridge().getServerTimestamp(), startTime);
    offer("FireBaseBridge.getServerTimestamp()D", 0.0);
    EXPECT_EQ(bridge().getServerTimestamp(), startTime);
    offer("FireBaseBridge.getServerTimestamp()D", 1000.9);
    EXPECT_EQ(bridge().getServerTimestamp(), 1000);
}

TEST_F(FireBaseBridgeTest, ValuesCrossInTheHostsShapesAndStayOutOfTheLog)
{
    offerBoxing();
    constexpr std::int64_t wide = 20'240'615'120'000;
    const Value object = AndroidHelper::transformToJObject(ValueMap{
        {"list", ValueVector{true, 7654321, 2.5, "secret", Value(), ValueVector{}, wide}},
        {"empty", ValueMap{}},
    });
    // Exact, because a double holds each whole number up to 2^53, far above this one.
    const auto real = static_cast<double>(wide);
    // On the way out true becomes 1, null an empty text and the wide number a real; an empty map
    // becomes null, while an empty vector stays.
    EXPECT_THAT(object["list"].asVector(), ElementsAre(1, 7654321, 2.5, "secret", "", ValueVector{}, real));
    EXPECT_TRUE(object["empty"].isNull());

    const Value back = AndroidHelper::transformToValue(object);
    // Sent as a whole number, it returns as a real one, so callers must not rely on the type
    // surviving.
    EXPECT_EQ(back["list"].at(1).type(), Value::Type::Real);
    EXPECT_EQ(back["list"].at(6).asInt64(), wide);
    // Neither direction may write the contents of a value to the log.
    EXPECT_FALSE(logged("secret") || logged("7654321"));
}

TEST_F(FireBaseBridgeTest, ALargeValueCrossesWithAFewLinesOfLog)
{
    offerBoxing();
    const ValueMap entry{{"flags", ValueMap{{"1", true}}}, {"items", ValueVector{1, 2}}, {"none", ValueMap{}}};
    const Value large = ValueVector(10'000, entry);
    const std::size_t before = logLines().size();
    const Value object = AndroidHelper::transformToJObject(large);
    const Value back = AndroidHelper::transformToValue(object);

    EXPECT_EQ(back.asVector().size(), 10'000U);
    EXPECT_EQ(back.asVector().back()["items"].at(1).asDouble(), 2);
    // With 10,000 entries, even one line for each would go far past 6, so logging must not grow
    // with the value.
    EXPECT_LE(logLines().size() - before, 6U);
}

} // namespace
} // namespace obrin
