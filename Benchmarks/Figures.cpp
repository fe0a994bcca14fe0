#include "Benchmarks/Figures.h"

#include "Engine/Base/Format.h"

#include <algorithm>
#include <iomanip>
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

    bool passes() const { return atLeast ? value >= limit : value <= limit; }
};

std::vector<Figure>& table()
{
    static std::vector<Figure> figures;
    return figures;
}

} // namespace

void record(std::string name, double value, double limit, std::string unit, bool atLeast)
{
    // A benchmark that runs again replaces its figure.
    std::erase_if(table(), [&](const Figure& figure) { return figure.name == name; });
    table().push_back({std::move(name), value, limit, std::move(unit), atLeast});
}

void printTable(std::ostream& out)
{
    if (table().empty())
        return;
    int width = 6;
    for (const Figure& figure : table())
        width = std::max(width, static_cast<int>(figure.name.size()));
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
}

} // namespace obrin::figures
