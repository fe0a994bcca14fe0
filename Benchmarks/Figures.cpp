/*
 * Gathers measured figures and benchmark errors in two lists that last as long as the program, and
 * judges, prints, saves and reloads them. Entries come in through `record` and `recordError`,
 * called directly or by `load`; the table, the verdict and the exit status are worked out from the
 * lists each time they are asked for. Nothing here takes a lock, so calls must not overlap between
 * threads.
 */
#include "Benchmarks/Figures.h"

#include "Engine/Base/Format.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <istream>
#include <ostream>
#include <vector>

namespace obrin::figures {
namespace {

struct Figure {
    std::string name;
    double value;
    double limit;
    std::string unit;
    bool atLeast;

    // A figure that is not a number, as of a ratio to nothing, meets no limit.
    bool passes() const { return atLeast ? value >= limit : value <= limit; }
};

struct Error {
    std::string benchmark;
    std::string reason;
};

std::vector<Figure>& table()
{
    // Built at the first call, so that even a static initialiser in another source file can use
    // it.
    static std::vector<Figure> figures;
    return figures;
}

std::vector<Error>& errors()
{
    static std::vector<Error> failed;
    return failed;
}

long missedCount()
{
    return std::ranges::count_if(table(), [](const Figure& figure) { return !figure.passes(); });
}

void printVerdict(std::ostream& out)
{
    const long missed = missedCount();
    if (missed == 0 && errors().empty()) {
        out << formatText("Every figure met its limit (%d).\n", table().size());
        return;
    }
    if (missed > 0)
        out << formatText("%d of %d figures MISSED their limits.\n", missed, table().size());
    if (!errors().empty())
        out << formatText("%d %s in an error.\n", errors().size(),
                          errors().size() == 1 ? "benchmark ended" : "benchmarks ended");
}

} // namespace

void record(std::string name, double value, double limit, std::string unit, bool atLeast)
{
    // A benchmark that runs again replaces its figure.
    std::erase_if(table(), [&](const Figure& figure) { return figure.name == name; });
    // The new entry goes to the end, so a figure recorded again also moves to the bottom of the
    // table.
    table().push_back({std::move(name), value, limit, std::move(unit), atLeast});
}

void recordError(std::string benchmark, std::string reason)
{
    errors().push_back({std::move(benchmark), std::move(reason)});
}

void printTable(std::ostream& out)
{
    if (table().empty() && errors().empty())
        return;
    // Six is the length of the heading "Figure", so the column is never narrower than its own
    // title.
    int width = 6;
    for (const Figure& figure : table())
        width = std::max(width, static_cast<int>(figure.name.size()));
    // The 44 beyond the names are 16 for the value, 20 for the limit and 8 for the longest ending,
    // two spaces and "MISSED".
    const std::string rule(static_cast<std::size_t>(width) + 44, '-');
    out << '\n'
        << rule << '\n'
        << std::left << std::setw(width) << "Figure" << std::right << std::setw(16) << "measured" << std::setw(20)
        << "limit" << '\n'
        << rule << '\n';
    for (const Figure& figure : table()) {
        const std::string value = formatText("%.4g %s", figure.value, figure.unit);
        const std::string limit = formatText("%s %.4g %s", figure.atLeast ? ">=" : "<=", figure.limit, figure.unit);
        out << std::left << std::setw(width) << figure.name << std::right << std::setw(16) << value << std::setw(20)
            << limit << "  " << (figure.passes() ? "ok" : "MISSED") << '\n';
    }
    out << rule << '\n';
    for (const Error& error : errors())
        out << "ERROR " << error.benchmark << ": " << error.reason << '\n';
    printVerdict(out);
}

int exitStatus()
{
    // A run that recorded nothing at all also ends with 0.
    return missedCount() == 0 && errors().empty() ? 0 : 1;
}

void clear()
{
    table().clear();
    errors().clear();
}

void save(std::ostream& out)
{
    // Tabs and line ends cannot be in a name, so that a line splits back into its fields.
    const auto field = [](std::string text) {
        std::ranges::replace_if(
            text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
        return text;
    };
    // Seventeen significant digits bring a double back exactly, so a loaded figure passes or
    // misses just as it did where it was measured.
    for (const Figure& figure : table())
        out << "figure\t" << field(figure.name) << '\t' << formatText("%.17g\t%.17g", figure.value, figure.limit)
            << '\t' << field(figure.unit) << '\t' << (figure.atLeast ? "at least" : "at most") << '\n';
    for (const Error& error : errors())
        out << "error\t" << field(error.benchmark) << '\t' << field(error.reason) << '\n';
}

// Records line by line, so whatever stood before a refused line stays in the lists. An empty
// stream gives true, an empty line false.
bool load(std::istream& in)
{
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            // At the last field `tab` is npos, and `substr` cuts the oversized length down to the
            // rest of the line. An error with an empty reason thus still has three fields.
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        if (fields.size() == 3 && fields[0] == "error") {
            recordError(fields[1], fields[2]);
            continue;
        }
        if (fields.size() != 6 || fields[0] != "figure" || (fields[5] != "at least" && fields[5] != "at most"))
            return false;
        char* end = nullptr;
        const double value = std::strtod(fields[2].c_str(), &end);
        // Refuses a field without a number at its start or with anything after it: "1.5x" leaves
        // `end` at the x.
        if (end == fields[2].c_str() || *end != '\0')
            return false;
        const double limit = std::strtod(fields[3].c_str(), &end);
        if (end == fields[3].c_str() || *end != '\0')
            return false;
        record(fields[1], value, limit, fields[4], fields[5] == "at least");
    }
    return true;
}

} // namespace obrin::figures
