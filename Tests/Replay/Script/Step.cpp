/*
 * Splits a line into words at once, then hands them out in order through next_. Reading never
 * stops at a mistake: fail keeps the first reason, and callers read on with empty words and zeros
 * until they ask isComplete.
 */
#include "Tests/Replay/Script/Step.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace obrin::replay {
namespace {

// std::getline leaves the \r of a Windows line end in place, so it counts as a blank.
constexpr std::string_view blanks = " \t\r";

std::optional<double> toNumber(std::string_view text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number, so 12px is none. from_chars also reads "inf" and "nan",
    // which the last test refuses.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

Step::Step(std::string_view line)
{
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
        // Only at the start of a word does # begin a comment: a#b is a word.
        if (line.empty() || line.front() == '#')
            return;
        if (line.front() == '"') {
            readQuoted(line);
        } else {
            words_.push_back({std::string(line.substr(0, line.find_first_of(blanks)))});
            line.remove_prefix(words_.back().text.size());
        }
    }
}

void Step::readQuoted(std::string_view& rest)
{
    std::string text;
    std::size_t index = 1;
    for (; index < rest.size() && rest[index] != '"'; ++index) {
        // A backslash at the very end of the line has nothing to escape and stands for itself.
        const bool isEscaped = rest[index] == '\\' && index + 1 < rest.size();
        index += isEscaped ? 1 : 0;
        text += isEscaped && rest[index] == 'n' ? '\n' : rest[index];
    }
    // The word is still added and the rest emptied, so the constructor's loop ends.
    if (index == rest.size())
        fail("a quotation mark is missing");
    rest.remove_prefix(std::min(index + 1, rest.size()));
    words_.push_back({std::move(text), true});
}

bool Step::accept(std::string_view keyword)
{
    const bool isNext = !atEnd() && !nextIsQuoted() && words_[next_].text == keyword;
    next_ += isNext ? 1 : 0;
    return isNext;
}

bool Step::nextIsNumber() const
{
    return !atEnd() && !nextIsQuoted() && toNumber(words_[next_].text);
}

std::string Step::word()
{
    if (!atEnd())
        return words_[next_++].text;
    fail("the line ends too soon");
    return {};
}

double Step::number()
{
    const std::string text = word();
    const auto number = toNumber(text);
    // After a missing word this changes nothing, as word has already failed the step.
    if (!number)
        fail("\"" + text + "\" is no number");
    return number.value_or(0);
}

bool Step::isComplete()
{
    if (!atEnd())
        fail("\"" + words_[next_].text + "\" is one word too many");
    return !hasFailed();
}

void Step::fail(std::string reason)
{
    // An empty reason would count as no failure, so a reason must have text.
    if (!hasFailed())
        failure_ = std::move(reason);
}

} // namespace obrin::replay
