/*
 * Formats text by printf rules over arguments whose kind is known at run time, so that each
 * directive is matched to its argument before it is printed. `tryFormat` walks from one percent
 * sign to the next, picks an argument for each directive and lets `convert` print it by itself.
 * The first directive that does not fit ends the attempt, and `formatList` then gives back the
 * whole format unchanged. `groupThousands` stands apart and works on digits alone.
 */
#include "Engine/Base/Format.h"

#include "Engine/Base/Log.h"

#include <fmt/printf.h>

#include <optional>

namespace obrin {

namespace {

constexpr std::string_view integerConversions = "diuoxXc";
constexpr std::string_view realConversions = "fFeEgGaA";
constexpr std::string_view lengthModifiers = "hlLjzt";
constexpr int widestField = 999;

bool isOneOf(char letter, std::string_view letters)
{
    return letters.find(letter) != std::string_view::npos;
}

/// Whether the text between the percent sign and the conversion asks for a field of a sensible size.
bool isModest(std::string_view options)
{
    // Digits gather into a number and any other letter starts it again, so width and precision are
    // each held to 999: "08.3" gives 8 and then 3. The test at every digit stops a long run before
    // the int could overflow.
    int number = 0;
    for (const char letter : options) {
        number = letter >= '0' && letter <= '9' ? number * 10 + (letter - '0') : 0;
        if (number > widestField) {
            return false;
        }
    }
    return true;
}

/// One argument by one directive, such as `options` "02" and `conversion` 'd'.
std::optional<std::string> convert(std::string_view options, char conversion, const FormatArgument& argument)
{
    using Kind = FormatArgument::Kind;
    const std::string start = "%" + std::string(options);
    try {
        if (argument.kind == Kind::Text && conversion == 's') {
            return fmt::sprintf(start + conversion, argument.text);
        }
        if (argument.kind == Kind::Integer && isOneOf(conversion, integerConversions)) {
            return fmt::sprintf(start + conversion, argument.integer);
        }
        // An integer may go to a real conversion, as a double, but a real never goes to an integer
        // one.
        if (argument.kind != Kind::Text && isOneOf(conversion, realConversions)) {
            const bool isReal = argument.kind == Kind::Real;
            return fmt::sprintf(start + conversion, isReal ? argument.real : static_cast<double>(argument.integer));
        }
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
    return std::nullopt;
}

/// Takes a leading "2$" off the options, and gives the index of the argument that it names.
std::optional<std::size_t> takePosition(std::string_view& options)
{
    if (options.size() < 2 || options[1] != '$') {
        return std::nullopt;
    }
    // Positions count from 1, so "2$" gives index 1. A letter below '1' wraps round to a huge
    // index, which the bounds check in `tryFormat` refuses.
    const auto index = static_cast<std::size_t>(options[0] - '1');
    options.remove_prefix(2);
    return index;
}

std::optional<std::string> tryFormat(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    std::string result;
    std::size_t nextArgument = 0;
    for (std::size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        if (format.starts_with('%')) {
            result += '%';
            format.remove_prefix(1);
            continue;
        }
        const std::size_t optionsEnd = format.find_first_not_of("0123456789$+-# .");
        // Length modifiers are skipped because the argument brings its own type: "%5lld" leaves
        // options "5" and conversion 'd'. If nothing follows the options, this search starts at
        // npos and finds npos.
        const std::size_t conversion = format.find_first_not_of(lengthModifiers, optionsEnd);
        if (conversion == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view options = format.substr(0, optionsEnd);
        const std::size_t index = takePosition(options).value_or(nextArgument++);
        if (index >= arguments.size() || !isModest(options)) {
            return std::nullopt;
        }
        const auto piece = convert(options, format[conversion], arguments.begin()[index]);
        if (!piece) {
            return std::nullopt;
        }
        result += *piece;
        format.remove_prefix(conversion + 1);
    }
    return result += format;
}

} // namespace

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    if (auto text = tryFormat(format, arguments)) {
        return std::move(*text);
    }
    // This does not recurse without end, since the warning's own format fits its one text
    // argument.
    logWarning("The format \"%s\" does not fit its arguments", format);
    return std::string(format);
}

std::string groupThousands(long long number)
{
    // Through the unsigned type, so that the most negative number too has its digits.
    const unsigned long long magnitude = number < 0 ? 0ULL - static_cast<unsigned long long>(number) : number;
    std::string digits = std::to_string(magnitude);
    // Goes from the right, so that the places still to come keep their index: "1234567" gets a
    // comma at 4 and then at 1.
    for (std::ptrdiff_t comma = std::ssize(digits) - 3; comma > 0; comma -= 3)
        digits.insert(digits.begin() + comma, ',');
    return number < 0 ? '-' + digits : digits;
}

} // namespace obrin
