// obrin-trace: reads one case a line, and prints what the room does with it. See Docs/WritingARoom.md.

#include "Tests/Support/Rooms/TraceJson.h"

#include <iostream>

int main()
{
    using obrin::Json;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const Json trace = obrin::traceCase(Json::parse(line, nullptr, false));
        std::cout << trace.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}
