#include "Engine/Base/Format.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace obrin {
namespace {

using testing::HasSubstr;

/// Runs the built program as a user would, in a home of its own.
class ProgramTest : public testing::Test {
protected:
    void start(std::string_view environment, std::string_view arguments)
    {
        const std::string command =
            formatText("cd '%s' && exec env -u XDG_DATA_HOME HOME=\"$PWD\" %s '%s/obrin' %s >output 2>&1", home.path(),
                       environment, OBRIN_BUILD_DIR, arguments);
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

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine)
{
    home.write("file", "[not an object]");
    const struct {
        const char* environment;
        const char* arguments;
        const char* reason;
    } cases[]{
        {"", "--fullscreen", "--fullscreen"},
        {"", "--settings file", "/file"},
        {"", "--settings absent.json", "absent.json"},
        {"", "--data-dir file/saves", "file/saves"},
        {"SDL_VIDEODRIVER= DISPLAY= WAYLAND_DISPLAY=", "", "no display"},
        {"SDL_VIDEODRIVER=dummy", "", "OpenGL"},
    };
    for (const auto& [environment, arguments, reason] : cases) {
        start(environment, arguments);
        EXPECT_GT(exitCode(), 0) << reason;
        const std::string output = home.read("output");
        EXPECT_THAT(output, HasSubstr(reason));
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

} // namespace
} // namespace obrin
