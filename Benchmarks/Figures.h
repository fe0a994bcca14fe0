#pragma once

#include <iosfwd>
#include <string>

/// The figures that the benchmarks are judged by, gathered in one run and printed as one table at its end.
namespace obrin::figures {

/// A figure passes when it is at most its limit, or with `atLeast` at least.
void record(std::string name, double value, double limit, std::string unit, bool atLeast = false);
/// A benchmark that could not measure what it is for: its figures are missing, and the run fails with it.
void recordError(std::string benchmark, std::string reason);
/// The table, the errors below it, and a last line that says whether the run passed.
void printTable(std::ostream& out);
/// What the run ends with: 0 when every figure met its limit and no benchmark ended in an error, else 1.
int exitStatus();
/// Forgets every figure and error, as at the start of a run.
void clear();

/// The figures and errors, a line each, for a run that gathers them from the programs that measured them.
void save(std::ostream& out);
/// Adds what `save` wrote. False when a line is not one that it writes.
bool load(std::istream& in);

} // namespace obrin::figures
