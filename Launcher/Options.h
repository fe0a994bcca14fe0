#pragma once

#include "Engine/Graphics/Image.h"

#include <optional>
#include <span>
#include <string>

namespace obrin {

/// What the command line asks for. Empty texts stand for the defaults.
struct Options {
    bool showHelp = false;
    bool showVersion = false;
    bool verbose = false;
    std::string dataFolder;
    std::string settingsFile;
    std::string language;
    std::optional<PixelSize> windowSize;
};

/// The arguments after the program's name. Nothing, with a logged reason, when one of them is wrong.
std::optional<Options> parseOptions(std::span<const std::string_view> arguments);

std::string_view usage();
std::string_view version();

/// Where progress is kept unless the options say otherwise; empty when the user has no home.
std::string defaultDataFolder();

} // namespace obrin
