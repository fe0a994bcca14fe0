#include "Benchmarks/Figures.h"
#include "Engine/Base/Format.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// Given to a program that runs one benchmark for another: where it leaves its figures.
constexpr std::string_view figuresOption = "--figures_to=";
/// Given with it to the first of them, which shows the machine that the benchmarks run on.
constexpr std::string_view contextOption = "--figures_context";

/// What Tools/time-clean-build noted last, which is too long and too greedy a run to be one of the benchmarks.
void recordCleanBuild()
{
    std::ifstream record(OBRIN_CLEAN_BUILD_RECORD);
    double seconds = 0;
    std::string date;
    std::string load;
    if (record >> seconds >> date >> load)
        obrin::figures::record(obrin::formatText("Clean build, 8 cores (%s, load %s before)", date, load), seconds / 60,
                               6, "min");
    else
        std::cout << "The clean build is measured by Tools/time-clean-build.\n";
}

/// Shows the runs as the options ask, and notes the benchmarks that ended in an error.
class JudgingReporter final : public benchmark::BenchmarkReporter {
public:
    JudgingReporter(benchmark::BenchmarkReporter& shown, bool showContext) : shown_(shown)
    {
        if (!showContext)
            shown_.SetErrorStream(&discarded_);
    }

    bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                obrin::figures::recordError(run.benchmark_name(), run.error_message);
        }
        shown_.ReportRuns(runs);
    }

    void Finalize() override { shown_.Finalize(); }

private:
    benchmark::BenchmarkReporter& shown_;
    std::ostringstream discarded_;
};

/// Runs this program again with the arguments, to its end. Its exit status, or 128 and the signal that ended it; the
/// output is kept when asked for, else shown.
int runAgain(const std::vector<std::string>& arguments, std::string* output = nullptr)
{
    int pipeEnds[2]{-1, -1};
    if (output && pipe(pipeEnds) != 0)
        return 127;
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        if (output) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    if (output) {
        close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            output->append(buffer, static_cast<std::size_t>(got));
        close(pipeEnds[0]);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// A filter that picks the benchmark of this full name and no other.
std::string exactly(std::string_view name)
{
    std::string pattern = "^";
    for (const char c : name) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

bool asks(const std::vector<std::string>& arguments, std::string_view flag)
{
    for (const std::string& argument : arguments) {
        if (argument == flag || (argument.starts_with(flag) && argument.size() > flag.size() &&
                                 argument[flag.size()] == '=' && argument.substr(flag.size() + 1) != "false"))
            return true;
    }
    return false;
}

/// Each benchmark in a program of its own, so that what one leaves behind, in the allocator, the caches or the
/// graphics driver, is not counted in the next one's memory or time: its figures are what it costs played alone.
int runEachAlone(const std::vector<std::string>& arguments)
{
    std::vector<std::string> listing = arguments;
    listing.emplace_back("--benchmark_list_tests=true");
    std::string names;
    if (runAgain(listing, &names) != 0) {
        std::cerr << "The benchmarks cannot be listed.\n";
        return 1;
    }
    // A filter that matches no benchmark, as the library has just said, measured nothing.
    if (names.find_first_not_of('\n') == std::string::npos)
        return 1;
    std::istringstream lines(names);
    bool first = true;
    const obrin::TemporaryFolder folder;
    // The game keeps its cloud in the user's own folders: a benchmark's are its own, and go with it.
    const std::string dataHome = folder.path("home");
    std::filesystem::create_directory(dataHome);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    for (std::string name; std::getline(lines, name);) {
        if (name.empty())
            continue;
        const std::string figures = folder.path("figures.txt");
        std::remove(figures.c_str());
        std::vector<std::string> alone = arguments;
        alone.push_back("--benchmark_filter=" + exactly(name));
        alone.push_back(std::string(figuresOption) + figures);
        if (std::exchange(first, false))
            alone.emplace_back(contextOption);
        const int status = runAgain(alone);
        std::ifstream recorded(figures);
        if (!recorded)
            obrin::figures::recordError(name, obrin::formatText("it ended with status %d and left no figures", status));
        else if (!obrin::figures::load(recorded))
            obrin::figures::recordError(name, "its figures cannot be read");
        else if (status > 1)
            obrin::figures::recordError(name, obrin::formatText("it ended with status %d", status));
    }
    return 0;
}

/// The benchmarks that the options pick, run here, with their figures left where the program that started it asked.
int runHere(const std::string& figures, bool showContext)
{
    JudgingReporter reporter(*benchmark::CreateDefaultDisplayReporter(), showContext);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::ofstream out(figures);
    obrin::figures::save(out);
    return out ? obrin::figures::exitStatus() : 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv, argv + argc);
    std::string figures;
    bool showContext = false;
    std::erase_if(arguments, [&](const std::string& argument) {
        if (argument.starts_with(figuresOption))
            figures = argument.substr(figuresOption.size());
        else if (argument == contextOption)
            showContext = true;
        else
            return false;
        return true;
    });
    std::vector<char*> left;
    for (std::string& argument : arguments)
        left.push_back(argument.data());
    int leftCount = static_cast<int>(left.size());
    benchmark::Initialize(&leftCount, left.data());
    if (benchmark::ReportUnrecognizedArguments(leftCount, left.data()))
        return 1;
    if (!figures.empty())
        return runHere(figures, showContext);
    if (asks(arguments, "--benchmark_list_tests")) {
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    }
    if (runEachAlone(arguments) != 0)
        return 1;
    recordCleanBuild();
    obrin::figures::printTable(std::cout);
    return obrin::figures::exitStatus();
}
