#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace obrin {

/// One argument of a format, with its type erased so that the formatting library stays out of every header.
struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T value)
        : kind(Kind::Integer), integer(static_cast<long long>(value))
    {
    }
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// printf-style formatting that is safe with any format, also one from data. Arguments left over are ignored; a
/// format that does not fit its arguments is logged and given back as it stands.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments)
{
    return formatList(format, {FormatArgument(arguments)...});
}

/// The whole number with its digits grouped by thousands: "-1,234,567". Exact however large.
std::string groupThousands(long long number);

} // namespace obrin
