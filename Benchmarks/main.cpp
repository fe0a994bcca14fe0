#include "Benchmarks/Figures.h"
#include "Engine/Base/Format.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    recordCleanBuild();
    obrin::figures::printTable(std::cout);
    return 0;
}
