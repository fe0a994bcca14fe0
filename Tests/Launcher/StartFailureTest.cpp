/*
 * Runs the game's start with options that must end it, and compares the exit code, the notices
 * handed to the callback and the text on stderr. The fixture points HOME at a temporary folder and
 * unsets XDG_DATA_HOME before a test body runs, and its play method gathers the output to compare.
 * The last test instead asks the desktop layer directly to show a message under several display
 * settings.
 */
#include "Engine/Base/Format.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Files/FolderLock.h"
#include "Engine/Platform/Desktop.h"
#include "Launcher/Program.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace obrin {
namespace {

using testing::ElementsAre;

/// Sets environment variables, or unsets those given null, until it goes.
class Environment {
public:
    explicit Environment(std::initializer_list<std::pair<const char*, const char*>> variables)
    {
        for (const auto& [name, value] : variables) {
            const char* old = std::getenv(name);
            // The old value is copied before setenv runs, which may invalidate the pointer from
            // getenv. A variable that was unset is kept as nullopt, so it is unset again rather
            // than left empty.
            kept_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment()
    {
        for (const auto& [name, old] : kept_)
            old ? setenv(name, old->c_str(), 1) : unsetenv(name);
    }

private:
    // Names are kept as bare pointers and must outlive this object, as string literals do.
    std::vector<std::pair<const char*, std::optional<std::string>>> kept_;
};

/// The game started in this process as `main` starts it, on reasons that end it before its window opens.
class StartFailureTest : public testing::Test {
protected:
    // This body runs before the members go, so the singletons are reset while the folder and the
    // variables are still there.
    ~StartFailureTest() override { resetSingletons(); }

    /// Gives the exit code; the notices and what the terminal got are kept.
    int play(const Options& options)
    {
        testing::internal::CaptureStderr();
        const int code = Program::play(options, [this](const std::string& reasons) { notices.push_back(reasons); });
        terminal = testing::internal::GetCapturedStderr();
        return code;
    }

    const TemporaryFolder home;
    // Must stay declared after home, whose path it reads. It is also destroyed first, so HOME is
    // restored before the folder goes.
    const Environment environment{{"XDG_DATA_HOME", nullptr}, {"HOME", home.path().c_str()}};
    std::vector<std::string> notices;
    std::string terminal;
};

TEST_F(StartFailureTest, ASecondGameOnADataFolderSaysWhyWhereTheDesktopsUserSeesIt)
{
    const std::string folder = home.path("saves");
    std::filesystem::create_directory(folder);
    FolderLock first;
    ASSERT_EQ(first.take(folder), FolderLock::Outcome::Taken);

    EXPECT_EQ(play({.dataFolder = folder}), EXIT_FAILURE);
    const std::string reason = formatText("Another Obrin is already playing from %s", folder);
    EXPECT_THAT(notices, ElementsAre(reason));
    EXPECT_EQ(terminal, "error: " + reason + "\n");
}

TEST_F(StartFailureTest, EveryReasonToEndAtTheStartIsNoticed)
{
    // Serves two cases: as settings that cannot be used, and as a plain file where the last case
    // would need a folder.
    home.write("file", "[not an object]");
    home.write("broken.json", "{\"storageBucket\": ");
    const struct {
        Options options;
        std::string reason;
    } cases[]{
        {{.settingsFile = home.path("file")}, home.path("file")},
        {{.settingsFile = home.path("broken.json")}, home.path("broken.json") + ": it is not JSON"},
        {{.settingsFile = home.path("absent.json")}, home.path("absent.json") + ": there is no file of that name"},
        {{.dataFolder = home.path("file/saves")}, home.path("file/saves")},
    };
    for (const auto& [options, reason] : cases) {
        // play appends to notices, so a reason from the previous case would break the match on a
        // single element.
        notices.clear();
        EXPECT_EQ(play(options), EXIT_FAILURE) << reason;
        ASSERT_THAT(notices, ElementsAre(testing::HasSubstr(reason)));
        EXPECT_EQ(terminal, "error: " + notices.front() + "\n");
        resetSingletons();
    }
}

TEST_F(StartFailureTest, WithoutADesktopNoBoxWaitsForAnyone)
{
    // The first two cases name a display, yet the video driver has to win over it. The third
    // leaves the driver unset and takes both displays away.
    const std::initializer_list<std::pair<const char*, const char*>> cases[]{
        {{"SDL_VIDEODRIVER", "offscreen"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
        {{"SDL_VIDEODRIVER", "dummy"}, {"DISPLAY", ":0"}},
        {{"SDL_VIDEODRIVER", nullptr}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}},
    };
    for (const auto& variables : cases) {
        const Environment environment(variables);
        EXPECT_FALSE(desktop::showMessage("Obrin", "Nobody sees this"));
    }
}

} // namespace
} // namespace obrin
