/*
 * Checks Common's static helpers by comparing what they return, log or open with expected values.
 * The tests on the GameTest fixture need a running game: they restart it in a language, write
 * resource files, switch the build mode or let the Director finish its queue before looking at the
 * result. The CommonTexts tests pass plain values in and out and need no fixture. Where a helper
 * depends on a language, a mode or a format, a table of cases drives it.
 */
#include "Classes/Core/Common.h"

#include "Classes/Core/DebugManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextLayout.h"
#include "Tests/Support/Game/GameTest.h"

#include <thread>

namespace obrin {
namespace {

using testing::ElementsAre;
using CommonTest = GameTest;

TEST_F(CommonTest, TheDevicesLanguageChoosesTheText)
{
    // Chinese is told apart by script or region. A region without a text of its own, such as
    // zh_HK, gets English, as does an unsupported language like de_DE.
    const std::pair<const char*, const char*> cases[]{
        {"ja_JP", "ja"}, {"zh-Hans-CN", "ch"}, {"zh_CN", "ch"}, {"zh-Hant-TW", "tw"}, {"zh_TW", "tw"},
        {"zh_HK", "en"}, {"ko_KR", "ko"},      {"in_ID", "id"}, {"vi", "vi"},         {"de_DE", "en"},
    };
    for (const auto& [language, code] : cases) {
        restartInLanguage(language);
        EXPECT_EQ(Common::getLocalizeCode(), code) << language;
    }

    restartInLanguage("ja_JP");
    EXPECT_EQ(Common::localize("door", "扉"), "扉");
    // The Japanese text is empty here, so the English one is returned, not one of the other
    // languages.
    EXPECT_EQ(Common::localize("door", "", "a", "b", "c", "d", "e"), "door");
    EXPECT_EQ(Common::getLocalizeText({{"en", "door"}, {"ko", "문"}}), "door");
}

TEST_F(CommonTest, AnAtlasEndsAtItsFirstIncompletePage)
{
    // a2.png is left out on purpose: pages 0 and 1 count, page 2 ends the search, and the complete
    // page 3 is not reached, which gives 2.
    for (const char* file : {"a0.plist", "a0.png", "a1.plist", "a1.png", "a2.plist", "a3.plist", "a3.png"})
        resources.write(file, "");
    EXPECT_EQ(Common::countAtlasFileExist("a", true), 2);
    EXPECT_EQ(Common::countAtlasFileExist("a", false), 0);
}

TEST_F(CommonTest, ATaskRunsAsideAndFinishesOnTheMainThread)
{
    // Starts as this thread's id, so the check for a different thread also fails if the task never
    // runs.
    std::thread::id taskThread = std::this_thread::get_id();
    std::vector<std::thread::id> doneThreads;
    const auto done = [&] { doneThreads.push_back(std::this_thread::get_id()); };

    Common::performAsyncTask([&] { taskThread = std::this_thread::get_id(); }, done);
    // An empty task still has to lead to its done callback.
    Common::performAsyncTask({}, done);
    EXPECT_TRUE(doneThreads.empty());
    // The callbacks hold references to locals of this test, so they must have run before the
    // checks read those locals and before the test returns.
    Director::getInstance()->finishPendingWork();

    EXPECT_NE(taskThread, std::this_thread::get_id());
    EXPECT_EQ(doneThreads, std::vector(2, std::this_thread::get_id()));
}

TEST_F(CommonTest, EachBuildModeOpensItsOwnGates)
{
    // Each letter marks a gate that ran: r for release, s for semi-debug, d for debug and o for
    // the alternative to debug. Debug stands last because the log is not cleared between the
    // rounds, and the timing line it leaves must not be there when the other modes are checked.
    const std::pair<BuildMode, const char*> cases[]{
        {BuildMode::Release, "ro"}, {BuildMode::SemiDebug, "so"}, {BuildMode::Debug, "d"}};
    for (const auto& [mode, expected] : cases) {
        DebugManager::getInstance()->setBuildMode(mode);
        std::string ran;
        Common::performProcessOnlyRelease([&] { ran += 'r'; });
        Common::performProcessForSemiDebug([&] { ran += 's'; });
        Common::performProcessForDebug([&] { ran += 'd'; }, [&] { ran += 'o'; });
        Common::performProcessForDebug({});
        EXPECT_EQ(ran, expected);

        Common::startTimeForDebug("load");
        Common::stopTimeForDebug("load", "atlas");
        Common::stopTimeForDebug("never started");
        EXPECT_EQ(logged("[atlas][load]"), mode == BuildMode::Debug);
        EXPECT_FALSE(logged("never started"));
    }
}

TEST_F(CommonTest, ALabelShrinksUntilItFitsButNotForEver)
{
    Label* label = Label::create("A rather long line", Common::getLocalizeFontPath(), 100);
    // At 90 the label has about 0.9 of its first width, still over 0.85. The next step, 90 * 0.9 =
    // 81, fits.
    Common::sizeFit(label, label->width() * 0.85);
    EXPECT_DOUBLE_EQ(label->fontSize(), 81);

    // No size fits a width of 0, so the shrinking has to end at a least size.
    Common::sizeFit(label, 0);
    EXPECT_GT(label->fontSize(), 1);
}

TEST_F(CommonTest, FittingALongLabelLaysItOutAFewTimesAndStopsAtTheFirstSizeThatFits)
{
    enum class Look { Plain, BoldWithOutline, FixedWidth };
    const std::string text(1000, 'W');
    const std::string font = Common::getLocalizeFontPath();
    for (const Look look : {Look::Plain, Look::BoldWithOutline, Look::FixedWidth}) {
        for (const double maxWidth : {20'000.0, 400.0, 0.0}) {
            Label* label = Label::create(text, font, 100);
            if (look == Look::BoldWithOutline) {
                label->setBold(true);
                label->setOutline(colors::black, 4);
            }
            // The fixed width is larger than maxWidth even when that is 0, where it comes to 10.
            if (look == Look::FixedWidth)
                label->setFixedWidth(2 * maxWidth + 10);

            const LayoutCount before = layoutCountSoFar();
            Common::sizeFit(label, maxWidth);
            const std::uint64_t layouts = layoutCountSoFar().layouts - before.layouts;
            const std::string what = formatText("look %d in %g", static_cast<int>(look), maxWidth);
            // From 100 down to the least size there are 26 steps of 0.9, ending near 6.46. Laying
            // the text out at each of them would go far beyond four layouts.
            EXPECT_LE(layouts, 4U) << what;
            // Fitting also takes off bold and outline, which lets the plain label made below serve
            // as a fair comparison.
            EXPECT_FALSE(label->style().bold || label->style().outlineWidth > 0) << what;

            // One step of 0.9 larger would not fit, or would be below the least size.
            const double size = label->fontSize();
            if (label->width() <= maxWidth) {
                Label* larger = Label::create(text, font, size / 0.9);
                EXPECT_GT(larger->width(), maxWidth) << what;
            } else {
                EXPECT_LT(size * 0.9, 6) << what;
                EXPECT_GE(size, 6) << what;
            }
        }
    }
}

TEST_F(CommonTest, TheSupportMailGoesToTheConfiguredAddress)
{
    std::string opened;
    // Keeps the address instead of opening it, and reports success if it is not empty.
    Device::getInstance()->urlOpener = [&](const std::string& url) { return !(opened = url).empty(); };
    AppSettings::getInstance()->set("supportMail", "help@example.org");

    // The body is encoded here and must not be encoded a second time, or %20 would turn into
    // %2520. The Japanese letter becomes its three UTF-8 bytes in lower-case hexadecimal.
    Common::launchSupportMail(Common::urlEncode("a b&あ-_.~"));
    EXPECT_EQ(opened, "mailto:help@example.org?subject=OBRIN&body=a%20b%26%e3%81%82-_.~");
}

TEST(CommonTexts, Colours)
{
    EXPECT_EQ(Common::getColorFromHex("029d8f"), (Color3B{2, 157, 143}));
    EXPECT_EQ(Common::getColorFromHex("FffFFF"), colors::white);
    // The pairs are "x1", "ax" and nothing. Each is read up to its first letter that is no digit,
    // which gives 0, 10 and 0.
    EXPECT_EQ(Common::getColorFromHex("x1ax"), (Color3B{0, 10, 0}));
}

TEST(CommonTexts, Splitting)
{
    EXPECT_THAT(Common::splitString("", "/"), ElementsAre());
    EXPECT_THAT(Common::splitString("abc", "/"), ElementsAre("abc"));
    // Empty parts at the start and in the middle are kept, but a separator at the very end adds
    // none.
    EXPECT_THAT(Common::splitString("/a//b/", "/"), ElementsAre("", "a", "", "b"));
}

TEST(CommonTexts, HexadecimalDigitsAreUpperCase)
{
    EXPECT_EQ(Common::transformTo16Decimal(10), "A");
    EXPECT_EQ(Common::transformTo16Decimal(16), "");
    // The number 16 is the answer for whatever is not a single upper-case digit.
    for (const auto& [digit, number] : {std::pair{"0", 0}, {"F", 15}, {"f", 16}, {"AB", 16}, {"", 16}})
        EXPECT_EQ(Common::transformToDecimalFrom16Decimal(digit), number) << digit;
}

TEST(CommonTexts, Base64)
{
    // The last case gives the six-bit values 62, 63, 63 and 62, so it covers both signs of the
    // alphabet that are neither letters nor digits.
    const std::pair<std::string, std::string> cases[]{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Common::base64Encode(bytes), text);
        // Old content shows whether decoding replaces the output or adds to it.
        std::string decoded = "stale";
        EXPECT_TRUE(Common::base64Decode(text, decoded));
        EXPECT_EQ(decoded, bytes);
    }

    std::string untouched = "kept";
    // A fifth character carries only six bits, too few for a byte, so decoding fails and must
    // leave the output alone.
    EXPECT_FALSE(Common::base64Decode("Zm9vY", untouched));
    EXPECT_EQ(untouched, "kept");
}

} // namespace
} // namespace obrin
