#pragma once

#include <iosfwd>
#include <string>

/// The figures that the benchmarks are judged by, gathered in one run and printed as one table at its end.
namespace obrin::figures {

/// A figure passes when it is at most its limit, or with `atLeast` at least.
void record(std::string name, double value, double limit, std::string unit, bool atLeast = false);
void printTable(std::ostream& out);

} // namespace obrin::figures
