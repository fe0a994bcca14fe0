/*
 * Checks how the launcher reads its command line and where it keeps data when no folder is named.
 * Good arguments come back as a filled set of options; bad ones give no options and a single
 * warning. The default folders depend on the environment, so those cases set variables that are
 * put back after each round.
 */
#include "Launcher/Options.h"

#include "Engine/Base/Format.h"
#include "Host/Cloud/CloudFolder.h"
#include "Tests/Support/Engine/EngineTest.h"

#include <cstdlib>

namespace obrin {
namespace {

using Arguments = std::vector<std::string_view>;
using OptionsTest = EngineTest;

TEST_F(OptionsTest, ValuesFollowTheirOptionOrAnEqualsSign)
{
    // Only the first equals sign separates, so the settings file is "a=b.json"; the underscore of
    // zh_TW comes back as a hyphen.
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
    // The bad option comes first in each case, since the warning is searched for the first
    // argument. An option is not taken as another's value, hence "--data-dir" before "--verbose"
    // fails, and a width of 99999999999 is more than 32 bits hold.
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

/// Sets an environment variable, or unsets it with null, until it goes.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name)
    {
        // The old value is copied before the change, because setenv may overwrite or move the text
        // that getenv points to.
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(OptionsTest, TheDataAndTheCloudLieSideBySideInTheUsersDataHome)
{
    // A data home that is unset or not an absolute path is passed over for .local/share in the
    // home.
    const struct {
        const char* dataHome;
        const char* home;
        std::string dataFolder;
        std::string cloudFolder;
    } cases[]{
        {"/data", "/home/u", "/data/obrin", "/data/obrin-cloud"},
        {nullptr, "/home/u", "/home/u/.local/share/obrin", "/home/u/.local/share/obrin-cloud"},
        {"relative", "/home/u", "/home/u/.local/share/obrin", "/home/u/.local/share/obrin-cloud"},
        // Without a home the data folder must be named, and the cloud stays in it.
        {nullptr, nullptr, "", writable.path("Cloud")},
    };
    for (const auto& [dataHome, home, dataFolder, cloudFolder] : cases) {
        // Both live for one round of the loop, so each case starts from the original environment.
        const Variable dataHomeVariable("XDG_DATA_HOME", dataHome);
        const Variable homeVariable("HOME", home);
        SCOPED_TRACE(formatText("XDG_DATA_HOME=%s HOME=%s", dataHome ? dataHome : "", home ? home : ""));
        EXPECT_EQ(defaultDataFolder(), dataFolder);
        EXPECT_EQ(host::defaultCloudFolder(), cloudFolder);
    }
}

} // namespace
} // namespace obrin
