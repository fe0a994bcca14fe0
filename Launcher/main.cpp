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
    if (options->showHelp) {
        std::cout << obrin::usage();
        return EXIT_SUCCESS;
    }
    if (options->showVersion) {
        std::cout << "obrin " << obrin::version() << '\n';
        return EXIT_SUCCESS;
    }

    const auto program = obrin::Program::open(*options);
    return program && program->run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
