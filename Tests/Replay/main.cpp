/*
 * Reads the command line, plays one script and tells the outcome by the exit code: success,
 * failure with the report on the error stream, or 2 for arguments it cannot use. The arguments are
 * checked before a Player is made. The player comes before the Replay, which keeps a reference to
 * it.
 */
#include "Tests/Replay/Script/Replay.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int badUsage = 2;
constexpr std::string_view usage =
    R"(Usage: obrin-replay [--screenshots FOLDER] [--language TAG] [--inputs N] [--seed N] [--verbose] FILE
Plays the game off screen from a script. Docs/Replays.md describes the steps.
--inputs and --seed stand for those of every monkey step.
)";

// An empty optional leaves each monkey step its own number.
struct Arguments {
    std::string file;
    std::string screenshotFolder = ".";
    std::string language = "en";
    bool verbose = false;
    std::optional<int> monkeyInputs;
    std::optional<std::uint64_t> monkeySeed;
};

template <class T>
std::optional<T> readNumber(std::string_view word)
{
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number that fits the type: 12x gives nothing, and neither does -1
    // for an unsigned type.
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

std::optional<Arguments> parseArguments(std::span<char*> words)
{
    Arguments arguments;
    for (auto next = words.begin(); next != words.end();) {
        // next already points behind the word, so an option takes its value from there. An option
        // that comes last without its value ends in the final branch, as does a second file name.
        const std::string_view word = *next++;
        if (word == "--verbose")
            arguments.verbose = true;
        else if (word == "--screenshots" && next != words.end())
            arguments.screenshotFolder = *next++;
        else if (word == "--language" && next != words.end())
            arguments.language = *next++;
        else if (word == "--inputs" && next != words.end()) {
            // Stores the number and tests whether there is one, not whether it is zero: --inputs 0
            // is accepted.
            if (!(arguments.monkeyInputs = readNumber<int>(*next++)))
                return std::nullopt;
        } else if (word == "--seed" && next != words.end()) {
            if (!(arguments.monkeySeed = readNumber<std::uint64_t>(*next++)))
                return std::nullopt;
        } else if (!word.starts_with('-') && arguments.file.empty())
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
    // Must come before the Replay is made, as its constructor copies the language into the
    // script's variables.
    player.installation().language = arguments->language;
    obrin::replay::Replay replay(player, arguments->screenshotFolder);
    replay.overrideMonkeys(arguments->monkeyInputs, arguments->monkeySeed);
    const auto report = replay.play(arguments->file);
    if (report)
        std::cerr << *report << '\n';
    return report ? EXIT_FAILURE : EXIT_SUCCESS;
}
