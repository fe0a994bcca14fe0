#include "Tests/Replay/Script/Replay.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr int badUsage = 2;
constexpr std::string_view usage = R"(Usage: obrin-replay [--screenshots FOLDER] [--language TAG] [--verbose] FILE
Plays the game off screen from a script. Docs/Replays.md describes the steps.
)";

struct Arguments {
    std::string file;
    std::string screenshotFolder = ".";
    std::string language = "en";
    bool verbose = false;
};

std::optional<Arguments> parseArguments(std::span<char*> words)
{
    Arguments arguments;
    for (auto next = words.begin(); next != words.end();) {
        const std::string_view word = *next++;
        if (word == "--verbose")
            arguments.verbose = true;
        else if (word == "--screenshots" && next != words.end())
            arguments.screenshotFolder = *next++;
        else if (word == "--language" && next != words.end())
            arguments.language = *next++;
        else if (!word.starts_with('-') && arguments.file.empty())
            arguments.file = word;
        else
            return std::nullopt;
    }
    return arguments.file.empty() ? std::nullopt : std::optional(arguments);
}

} // namespace

int main(int argc, char** argv)
{
    const auto arguments = parseArguments({argv + 1, argv + argc});
    if (!arguments) {
        std::cerr << usage;
        return badUsage;
    }

    obrin::replay::Player player(arguments->verbose);
    player.installation().language = arguments->language;
    const auto report = obrin::replay::Replay(player, arguments->screenshotFolder).play(arguments->file);
    if (report)
        std::cerr << *report << '\n';
    return report ? EXIT_FAILURE : EXIT_SUCCESS;
}
