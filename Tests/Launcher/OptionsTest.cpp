#include "Launcher/Options.h"

#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

using Arguments = std::vector<std::string_view>;
using OptionsTest = EngineTest;

TEST_F(OptionsTest, ValuesFollowTheirOptionOrAnEqualsSign)
{
    const auto options = parseOptions(Arguments{"--data-dir", "my saves", "--settings=a=b.json", "--verbose",
                                                "--window", "300x600", "--language=zh_TW"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dataFolder, "my saves");
    EXPECT_EQ(options->settingsFile, "a=b.json");
    EXPECT_EQ(options->windowSize, (PixelSize{300, 600}));
    EXPECT_EQ(options->language, "zh-TW");
    EXPECT_TRUE(options->verbose);
    EXPECT_FALSE(options->showHelp);
}

TEST_F(OptionsTest, ABadOptionGivesOneLineThatNamesIt)
{
    const Arguments cases[]{
        {"--colour"},          {"stray"},
        {"--data-dir"},        {"--data-dir", "--verbose"},
        {"--settings", ""},    {"--language", "../en"},
        {"--window", "540"},   {"--window", "0x100"},
        {"--window", "5x5x5"}, {"--window", "99999999999x1"},
    };
    for (const Arguments& arguments : cases) {
        clearLog();
        EXPECT_FALSE(parseOptions(arguments)) << arguments.back();
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr(std::string(arguments.front()))));
    }
}

} // namespace
} // namespace obrin
