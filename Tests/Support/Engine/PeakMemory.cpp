#include "Tests/Support/Engine/PeakMemory.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace obrin {

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

long peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6)) / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace obrin
