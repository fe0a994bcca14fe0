/*
 * Reads the arguments, answers help or version without opening the game, and otherwise plays it
 * and passes on its exit code.
 */
#include "Engine/Platform/Desktop.h"
#include "Launcher/Options.h"
#include "Launcher/Program.h"

#include <cstdlib>
#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    constexpr int badUsage = 2;

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto options = obrin::parseOptions(arguments);
    if (!options)
        return badUsage;
    // Comes before the version, so help wins when both are asked for.
    if (options->showHelp) {
        std::cout << obrin::usage();
        return EXIT_SUCCESS;
    }
    if (options->showVersion) {
        std::cout << "obrin " << obrin::version() << '\n';
        return EXIT_SUCCESS;
    }

    return obrin::Program::play(*options,
                                [](const std::string& reasons) { obrin::desktop::showMessage("Obrin", reasons); });
}
