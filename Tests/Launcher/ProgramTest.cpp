#include "Engine/Base/Format.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace obrin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

const std::string builtProgram = OBRIN_BUILD_DIR "/obrin";

/// Every file under a folder, with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> filesUnder(const std::string& folder)
{
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file())
            files[file.path().string()] = {file.file_size(), file.last_write_time()};
    }
    return files;
}

/// Runs the built program as a user would, in a home of its own.
class ProgramTest : public testing::Test {
protected:
    void start(std::string_view environment, std::string_view arguments, const std::string& program = builtProgram,
               std::string_view output = "output")
    {
        // Off screen unless a case says otherwise, so that no box of the desktop waits for anyone.
        const std::string command = formatText("cd '%s' && exec env -u XDG_DATA_HOME HOME=\"$PWD\" "
                                               "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy %s '%s' %s >%s 2>&1",
                                               home.path(), environment, program, arguments, output);
        process = fork();
        if (process == 0) {
            std::signal(SIGINT, SIG_DFL);
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            _exit(127);
        }
    }

    /// Until the program has taken the signal over, or has ended.
    void waitUntilItCatches(int signal) const
    {
        while (status("State")[0] != 'Z' &&
               (status("Name") != "obrin" || !(std::stoull(status("SigCgt"), nullptr, 16) >> (signal - 1) & 1)))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    /// False when it ends, or the time runs out, before it has said this.
    bool waitUntilItSays(std::string_view text) const
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (home.read("output").find(text) == std::string::npos) {
            if (status("State")[0] == 'Z' || std::chrono::steady_clock::now() > limit)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    /// Starts the game, lets it reach the first room and ends it as the desktop does; gives its exit code, or -2 when
    /// it never reached the room.
    int playToTheFirstRoom(const std::string& program = builtProgram)
    {
        start("", "--verbose --window 100x200", program);
        const bool reached = waitUntilItSays("[back_1.png]");
        waitUntilItCatches(SIGTERM);
        kill(process, SIGTERM);
        const int code = exitCode();
        return reached ? code : -2;
    }

    /// Negative when it was killed.
    int exitCode() const
    {
        int result = 0;
        waitpid(process, &result, 0);
        return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    }

    TemporaryFolder home;
    pid_t process = 0;

private:
    std::string status(const std::string& field) const
    {
        std::ifstream file(formatText("/proc/%d/status", process));
        std::string word;
        while (file >> word && word != field + ':') {
        }
        file >> word;
        return word;
    }
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay)
{
    for (const auto& [option, expected] : {std::pair{"--help", "--data-dir"}, {"--version", "obrin 1."}}) {
        start("SDL_VIDEODRIVER=none", option);
        EXPECT_EQ(exitCode(), 0);
        EXPECT_THAT(home.read("output"), HasSubstr(expected));
    }
}

TEST_F(ProgramTest, PlayAnswersTheHelpAndTheVersionAtOnceWithoutABuild)
{
    // A fresh clone, as far as ./play reads it, with a build that only says it was asked for.
    const std::string clone = home.path("clone/");
    for (const char* file : {"play", "CMakeLists.txt", "Launcher/usage.txt"}) {
        fs::create_directories(fs::path(clone + file).parent_path());
        fs::copy_file(OBRIN_SOURCE_DIR "/" + std::string(file), clone + file);
    }
    home.write("clone/Tools/build", "#!/bin/sh\necho \"$@\" >>\"$HOME/built\"\nexit 3\n");
    fs::permissions(clone + "Tools/build", fs::perms::owner_exec, fs::perm_options::add);
    const auto before = filesUnder(clone);

    for (const char* arguments : {"--help", "--version", "--window 300x600 --help", "--version --verbose"}) {
        start("", arguments, builtProgram, "game");
        ASSERT_EQ(exitCode(), 0) << arguments;
        start("", arguments, clone + "play", "play");
        EXPECT_EQ(exitCode(), 0) << arguments;
        EXPECT_EQ(home.read("play"), home.read("game")) << arguments;
        EXPECT_FALSE(home.contains("built")) << arguments;
    }
    EXPECT_EQ(filesUnder(clone), before);

    // Anything else is for the game, which is built first.
    start("", "--window 300x600", clone + "play", "play");
    EXPECT_EQ(exitCode(), 3);
    EXPECT_EQ(home.read("built"), "release obrin\n");
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLineAsAnError)
{
    home.write("file", "[not an object]");
    home.write("broken.json", "{\"storageBucket\": ");
    const struct {
        const char* environment;
        const char* arguments;
        const char* reason;
    } cases[]{
        {"", "--fullscreen", "--fullscreen"},
        {"", "--settings file", "/file"},
        {"", "--settings absent.json", "absent.json: there is no file of that name"},
        {"", "--settings broken.json", "broken.json: it is not JSON"},
        {"", "--data-dir file/saves", "file/saves"},
        {"SDL_VIDEODRIVER= DISPLAY= WAYLAND_DISPLAY=", "", "no display"},
        {"SDL_VIDEODRIVER=dummy", "", "OpenGL"},
    };
    for (const auto& [environment, arguments, reason] : cases) {
        start(environment, arguments);
        EXPECT_GT(exitCode(), 0) << reason;
        const std::string output = home.read("output");
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_TRUE(output.starts_with("error: ")) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(ProgramTest, ASignalEndsItCleanly)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        start("", "--window 100x200");
        waitUntilItCatches(signal);
        kill(process, signal);
        EXPECT_EQ(exitCode(), 0) << home.read("output");
    }
    EXPECT_TRUE(home.contains(".local/share/obrin"));
}

TEST_F(ProgramTest, OneGameAtATimePlaysFromADataFolder)
{
    const std::string folder = home.path(".local/share/obrin");
    start("", "--verbose --window 100x200");
    const pid_t first = process;
    ASSERT_TRUE(waitUntilItSays("[back_1.png]")) << home.read("output");
    // Held still, the first writes nothing while the second one tries.
    kill(first, SIGSTOP);
    const auto before = filesUnder(folder);
    ASSERT_TRUE(before.contains(folder + "/DataLists/userRecordData.plist"));

    // The second leaves at once, says why, and changes nothing of the first one's folder.
    start("", "--window 100x200", builtProgram, "second");
    waitUntilItCatches(SIGTERM);
    kill(process, SIGTERM);
    EXPECT_EQ(exitCode(), 1);
    EXPECT_EQ(home.read("second"), formatText("error: Another Obrin is already playing from %s\n", folder));
    EXPECT_EQ(filesUnder(folder), before);

    // A game that was killed leaves no claim behind.
    kill(first, SIGKILL);
    process = first;
    EXPECT_EQ(exitCode(), -1);
    start("", "--window 100x200 --verbose");
    waitUntilItCatches(SIGTERM);
    kill(process, SIGTERM);
    EXPECT_EQ(exitCode(), 0) << home.read("output");
    EXPECT_THAT(home.read("output"), Not(HasSubstr("Another Obrin")));
}

TEST_F(ProgramTest, ItsLogIsSilentUnlessAskedFor)
{
    for (const bool verbose : {false, true}) {
        start("", verbose ? "--window 100x200 --verbose" : "--window 100x200");
        waitUntilItCatches(SIGTERM);
        kill(process, SIGTERM);
        EXPECT_EQ(exitCode(), 0);
        EXPECT_EQ(home.read("output").empty(), !verbose) << home.read("output");
    }
}

TEST_F(ProgramTest, WithoutItsResourcesItSaysWhereItLooked)
{
    const std::string lonely = home.path("bin/obrin");
    fs::create_directories(home.path("bin"));
    fs::copy_file(builtProgram, lonely);

    start("", "", lonely);
    EXPECT_GT(exitCode(), 0);
    const std::string output = home.read("output");
    EXPECT_THAT(output, HasSubstr(home.path("bin/Resources")));
    EXPECT_THAT(output, HasSubstr(home.path("share/games/obrin")));
    EXPECT_TRUE(output.starts_with("error: ")) << output;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

/// Runs a program to its end, with nothing to say; its exit code, negative when it was killed.
int runQuietly(const std::vector<std::string>& command)
{
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        execv(arguments.front(), arguments.data());
        _exit(127);
    }
    int result = 0;
    waitpid(child, &result, 0);
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

/// The value of a key of the entry; nothing when it has none.
std::optional<std::string> entryValue(const std::string& entry, std::string_view key)
{
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(key) && line.substr(key.size()).starts_with('='))
            return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

TEST_F(ProgramTest, InstalledItPlaysFromItsPrefixAndHasAMenuEntry)
{
    // A prefix with characters that a desktop entry has to quote.
    const std::string prefix = home.path("my $games");
    ASSERT_EQ(runQuietly({OBRIN_CMAKE_COMMAND, "--install", OBRIN_BUILD_DIR, "--prefix", prefix}), 0);

    const std::string entry = home.read("my $games/share/applications/obrin.desktop");
    EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n")) << entry;
    EXPECT_EQ(runQuietly({"/usr/bin/desktop-file-validate", prefix + "/share/applications/obrin.desktop"}), 0);
    EXPECT_EQ(entryValue(entry, "Exec"), formatText("\"%smy \\\\$games/bin/obrin\"", home.path()));
    EXPECT_EQ(entryValue(entry, "TryExec"), prefix + "/bin/obrin");
    const auto icon = entryValue(entry, "Icon");
    ASSERT_EQ(icon, prefix + "/share/icons/hicolor/256x256/apps/obrin.png");

    // The icon is as large as the folder that holds it says: the width and height of a PNG's header.
    const std::string picture = home.read(icon->substr(home.path().size()));
    ASSERT_GE(picture.size(), 24U);
    EXPECT_EQ(picture.substr(1, 3), "PNG");
    EXPECT_EQ(picture.substr(16, 8), std::string("\0\0\1\0\0\0\1\0", 8));

    // It reaches the first room with every picture, text and sound it asks for, and changes nothing it was given.
    const auto installed = filesUnder(prefix);
    EXPECT_EQ(playToTheFirstRoom(prefix + "/bin/obrin"), 0) << home.read("output");
    EXPECT_THAT(home.read("output"), Not(HasSubstr("warning:")));
    EXPECT_TRUE(home.contains(".local/share/obrin/DataLists/userRecordData.plist"));
    EXPECT_EQ(filesUnder(prefix), installed);
}

/// The user id that a data folder's record holds; empty when there is none.
std::string userIn(const TemporaryFolder& home, const std::string& dataFolder)
{
    const std::string record = home.read(dataFolder.substr(home.path().size()) + "/DataLists/userRecordData.plist");
    const std::string key = "<key>userID_2</key>";
    const std::size_t start = record.find("<string>", record.find(key));
    if (record.find(key) == std::string::npos || start == std::string::npos)
        return {};
    const std::size_t end = record.find("</string>", start);
    return record.substr(start + 8, end - start - 8);
}

TEST_F(ProgramTest, InstalledUnderTheDataHomeItKeepsItsResourcesApartFromTheProgress)
{
    // An older install into ~/.local put its resources into the data folder, where the progress went too.
    const std::string prefix = home.path(".local");
    const std::string dataFolder = home.path(".local/share/obrin");
    fs::create_directories(dataFolder);
    fs::copy(OBRIN_BUILD_DIR "/Resources", dataFolder, fs::copy_options::recursive);
    ASSERT_EQ(playToTheFirstRoom(), 0) << home.read("output");
    const std::string user = userIn(home, dataFolder);
    ASSERT_FALSE(user.empty());

    // Installing writes nothing into the data folder, and puts nothing of the player's among the resources.
    const auto progress = filesUnder(dataFolder);
    ASSERT_EQ(runQuietly({OBRIN_CMAKE_COMMAND, "--install", OBRIN_BUILD_DIR, "--prefix", prefix}), 0);
    EXPECT_EQ(filesUnder(dataFolder), progress);
    const std::string resources = prefix + "/share/games/obrin";
    EXPECT_TRUE(fs::is_regular_file(resources + "/app_text.plist"));
    EXPECT_EQ(entryValue(home.read(".local/share/applications/obrin.desktop"), "TryExec"), prefix + "/bin/obrin");

    // The installed game plays on from the same progress, and its resources stay as they were installed.
    const auto installed = filesUnder(resources);
    EXPECT_EQ(playToTheFirstRoom(prefix + "/bin/obrin"), 0) << home.read("output");
    EXPECT_THAT(home.read("output"), Not(HasSubstr("warning:")));
    EXPECT_EQ(userIn(home, dataFolder), user);
    EXPECT_EQ(filesUnder(resources), installed);
    for (const char* store : {"DataLists", "Host", "Cloud", "Titles/Hut_0/PlayDataPlists", ".lock"})
        EXPECT_FALSE(fs::exists(resources + "/" + store)) << store;

    // Nor can a data folder be named among the resources, by the option or by the data home.
    for (const auto& [environment, option] : {std::pair<std::string, std::string>{"", "--data-dir '" + resources + "'"},
                                              {"", "--data-dir '" + resources + "/Titles'"},
                                              {"XDG_DATA_HOME='" + prefix + "/share/games'", ""}}) {
        start(environment, option, prefix + "/bin/obrin");
        if (waitUntilItSays("lies among the game's resources")) {
            EXPECT_EQ(exitCode(), 1) << environment << option;
        } else {
            ADD_FAILURE() << environment << option << " plays: " << home.read("output");
            kill(process, SIGKILL);
            exitCode();
        }
    }
    EXPECT_EQ(filesUnder(resources), installed);
}

} // namespace
} // namespace obrin
