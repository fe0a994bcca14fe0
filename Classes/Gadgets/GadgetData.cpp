/*
 * Reads numbers, texts, points and answers out of entry maps, with fallbacks for what is missing.
 * Fractions and lists pass through titleRange, which limits them and gets the reader's name for
 * the log, whereas numberOr and point take values as they are. The functions keep no state of
 * their own; the colour and flag lookups ask DataManager.
 */
#include "Classes/Gadgets/GadgetData.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"

namespace obrin::gadgetData {

double numberOr(const ValueMap& entry, std::string_view key, double fallback)
{
    return entry.has(key) ? entry[key].asDouble() : fallback;
}

std::string textOr(const ValueMap& entry, std::string_view key, std::string_view fallback)
{
    std::string text = entry[key].asString();
    return text.empty() ? std::string(fallback) : text;
}

Vec2 point(const ValueMap& entry)
{
    return {entry["x"].asDouble(), entry["y"].asDouble()};
}

double fraction(const ValueMap& entry, std::string_view key, double fallback, std::string_view where)
{
    return titleRange::numberIn(entry, key, titleFields::reach, fallback, where);
}

Vec2 fractions(const ValueMap& entry, std::string_view where, Vec2 fallback)
{
    return {fraction(entry, "x", fallback.x, where), fraction(entry, "y", fallback.y, where)};
}

std::vector<Vec2> fractions(const ValueVector& entries, std::string_view where)
{
    std::vector<Vec2> result;
    for (const Value& entry : titleRange::listIn(entries, where, "points"))
        result.push_back(fractions(entry.asMap(), where));
    return result;
}

Color3B namedColor(std::string_view name)
{
    return Common::getColorFromHex(DataManager::getInstance()->getColorCodeData(name));
}

int digitsFor(int number, std::string_view answer, int digitsEach)
{
    // With two digits each, gadget 2 in "010305" starts at offset 4 and gets 5. A last group that
    // is cut short is read from the digits left, and a negative number becomes a huge offset and
    // gives 0.
    const auto offset = static_cast<std::size_t>(number) * static_cast<std::size_t>(digitsEach);
    return offset < answer.size() ? Value(answer.substr(offset, digitsEach)).asInt() : 0;
}

std::optional<int> valueFor(std::string_view key, const ValueVector& answer)
{
    // Stays empty when no entry has the key, which the caller can tell from a listed 0.
    std::optional<int> value;
    for (const Value& entry : titleRange::listIn(answer, "answer", "answer")) {
        if (entry["key"].asString() == key)
            value = entry["value"].asInt();
    }
    return value;
}

// The entry's own key is used without a number, so entries naming the same one share a flag; group
// "g" gives gadget 3 the key "g_3".
std::string explicitKey(const ValueMap& entry, std::string_view groupKey, int number)
{
    return textOr(entry, "temporaryFlagKey", groupKey.empty() ? "" : formatText("%s_%d", groupKey, number));
}

bool showsUnder(double flag)
{
    return flag == 0 || DataManager::getInstance()->getEnableFlagWithFlagID(flag);
}

Action shake(double distance)
{
    const auto moveBy = [](double seconds, double x) { return act::easeInOut(act::moveBy(seconds, {x, 0}), 1.5); };
    // The moves add up to nothing, so repeated shakes do not drift: a distance of 10 leads to 10,
    // to -10 and back to 0.
    return act::sequence({moveBy(0.1, distance), moveBy(0.2, -2 * distance), moveBy(0.1, distance)});
}

} // namespace obrin::gadgetData
