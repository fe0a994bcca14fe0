/*
 * Turns the words of the command line into Options with the help of two tables, one for plain
 * switches and one for options that take a value. parseOptions looks each word up and lets the
 * row's setter check and store the value. The first wrong word ends the parsing, and nothing of
 * what was read so far is returned.
 */
#include "Launcher/Options.h"

#include "Engine/Base/Log.h"
#include "Host/DesktopHost.h"
#include "Launcher/UsageText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace obrin {
namespace {

std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // from_chars stops at the first character that does not fit, so \"540px\" reads as 540 and
    // only the end position gives it away.
    const bool isWholeText = error == std::errc{} && end == text.data() + text.size();
    return isWholeText && side > 0 && side <= Image::longestSide ? std::optional(side) : std::nullopt;
}

bool setWindowSize(Options& options, std::string_view text)
{
    // Splits at the first x; in \"540x1080x2\" the height is then \"1080x2\", which parseSide
    // refuses.
    const auto cross = text.find('x');
    if (cross == text.npos)
        return false;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height)
        return false;
    options.windowSize = {*width, *height};
    return true;
}

bool setLanguage(Options& options, std::string_view tag)
{
    options.language = tag;
    // Takes the underscore form too: zh_TW becomes zh-TW. Only the characters are checked, not
    // whether such a language exists.
    std::ranges::replace(options.language, '_', '-');
    return std::ranges::all_of(options.language, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// The field is a template argument, so each instance is a plain function that fits the table's
// pointer.
template <std::string Options::*Field>
bool setText(Options& options, std::string_view text)
{
    options.*Field = text;
    return true;
}

struct Switch {
    std::string_view name;
    bool Options::*field;
};

struct ValueOption {
    std::string_view name;
    // Completes the message \"... needs ...\" when the value is missing or refused.
    std::string_view expects;
    bool (*set)(Options&, std::string_view);
};

constexpr Switch switches[]{
    {"--help", &Options::showHelp},
    {"--version", &Options::showVersion},
    {"--verbose", &Options::verbose},
};

constexpr ValueOption valueOptions[]{
    {"--data-dir", "a folder", setText<&Options::dataFolder>},
    {"--settings", "a file", setText<&Options::settingsFile>},
    {"--window", "a size such as 540x1080", setWindowSize},
    {"--language", "a language tag such as ja or zh-TW", setLanguage},
};

} // namespace

std::optional<Options> parseOptions(std::span<const std::string_view> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        // The whole word must match, so \"--verbose=1\" is no switch and ends as an unknown
        // option.
        if (const auto* found = std::ranges::find(switches, argument, &Switch::name); found != std::end(switches)) {
            options.*found->field = true;
            continue;
        }

        const auto equals = argument.find('=');
        // Without an equals sign this is npos, and substr keeps the whole word as the name.
        const auto* option = std::ranges::find(valueOptions, argument.substr(0, equals), &ValueOption::name);
        if (option == std::end(valueOptions)) {
            logError("Unknown option \"%s\"; --help lists them", argument);
            return std::nullopt;
        }

        std::string_view value;
        if (equals != argument.npos)
            value = argument.substr(equals + 1);
        else if (next != arguments.end() && !next->starts_with("--"))
            value = *next++;
        if (value.empty() || !option->set(options, value)) {
            logError("%s needs %s", option->name, option->expects);
            return std::nullopt;
        }
    }
    return options;
}

std::string_view usage()
{
    return usageText;
}

std::string_view version()
{
    return OBRIN_VERSION;
}

std::string defaultDataFolder()
{
    const std::string home = host::userDataHome();
    // An empty home stays empty, for prepareDataFolder tests for that; adding the name would give
    // /obrin at the root.
    return home.empty() ? "" : home + "/obrin";
}

} // namespace obrin
