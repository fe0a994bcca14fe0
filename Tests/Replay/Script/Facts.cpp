/*
 * Turns the words of a script step into functions that can be asked again and again. The words are
 * taken from the step once, when it is read, while the game is looked at afresh with each call, so
 * the same condition can fail in one frame and hold in a later one. A condition is either one of
 * the named ones or a fact compared with a wanted word. Those that need the player's outputs keep
 * a reference, so the player must outlive them.
 */
#include "Tests/Replay/Script/Facts.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/StoredSettings.h"
#include "Tests/Replay/Driver/Player.h"
#include "Tests/Replay/Driver/Sight.h"
#include "Tests/Replay/Script/Places.h"
#include "Tests/Replay/Script/Step.h"

#include <algorithm>

namespace obrin::replay {
namespace {

DataManager& data()
{
    // Fetched with every call: the facts and conditions keep no pointer to the manager.
    return *DataManager::sharedManager();
}

UserDataManager& user()
{
    return *UserDataManager::getInstance();
}

std::string modeName()
{
    // Indexed by the selected mode, so the order of the names must follow the order of the modes.
    constexpr PerCollection<std::string_view> names{{"normal", "hard", "monthly", "daily"}};
    return std::string(names[EscapeDataManager::getInstance()->getSelectedCollectionMode()]);
}

// Each takes no further word from the script. `readFact` turns the values into text, so even coins
// are compared as words.
const std::pair<std::string_view, Value (*)()> plainFacts[]{
    {"scene", [] { return Value(sight::scene()); }},
    {"mode", [] { return Value(modeName()); }},
    {"title", [] { return Value(EscapeDataManager::getInstance()->getPlayTitleName()); }},
    {"back", [] { return Value(data().getNowBack()); }},
    {"selected", [] { return Value(data().getSelectedItemID()); }},
    {"popup", [] { return Value(data().getShowingItemID()); }},
    {"coins", [] { return Value(user().getTotalCoins()); }},
    {"stamps", [] { return Value(user().getNowStampCount()); }},
    {"user", [] { return Value(user().getUserID()); }},
};

// Each of these takes one more word, the key to look up.
const std::pair<std::string_view, Value (*)(const std::string&)> keyedFacts[]{
    {"temporary", [](const std::string& key) { return data().getTemporaryFlag(key); }},
    {"other", [](const std::string& key) { return data().getOtherFlag(key); }},
    {"stored", [](const std::string& key) { return StoredSettings::getInstance()->get(key); }},
};

std::string quoteAll(const std::vector<std::string>& texts)
{
    std::string list;
    for (const std::string& text : texts)
        list += formatText("%s\"%s\"", list.empty() ? "" : " ", text);
    // The bare word stands for an empty list, which a single empty text, shown as a pair of
    // quotes, cannot be confused with.
    return list.empty() ? "nothing" : list;
}

Verdict anyContains(const std::vector<std::string>& texts, const std::string& part)
{
    const auto contains = [&](const std::string& text) { return text.find(part) != std::string::npos; };
    // Part of one text is enough, and case matters. An empty part fits any text, but still fails
    // on an empty list. The report lists all the texts, whether or not one fits.
    return {std::ranges::any_of(texts, contains), quoteAll(texts)};
}

Condition flagIsSet(Step& step, const Player&)
{
    // The id is taken from the step now; the flags are collected when the condition is asked.
    return [id = step.number()] {
        std::vector<std::string> flags;
        for (const auto& [key, isSet] : data().getFlagMap()) {
            if (isSet.asBool())
                flags.push_back(key);
        }
        // The manager decides; the list of set flags is only for the report.
        return Verdict{data().getEnableFlagWithFlagID(id), quoteAll(flags)};
    };
}

Condition itemIsOwned(Step& step, const Player&)
{
    return [id = step.integer()] {
        std::vector<std::string> items;
        for (const int item : data().getOwnedItems())
            items.push_back(std::to_string(item));
        return Verdict{data().findItemWithItemID(id), quoteAll(items)};
    };
}

Condition hintIsReleased(Step& step, const Player&)
{
    // Reports nothing seen, only whether it holds.
    return [index = step.integer()] { return Verdict{data().isReleasedHint(index)}; };
}

Condition titleIsCleared(Step& step, const Player&)
{
    return [title = step.word()] {
        return Verdict{
            data().getValueFromTitleRecordMapOrStageRecordMap(dataFiles::titleRecords, title, "cleargame").asBool()};
    };
}

Condition textIsShown(Step& step, const Player&)
{
    return [part = step.word()] { return anyContains(sight::texts(), part); };
}

Condition dialogIsOpen(Step& step, const Player&)
{
    // The text is optional: at the end of the step, any open dialog will do.
    return [part = step.atEnd() ? "" : step.word()] {
        // With a dialog open, `texts` leaves out what is drawn before it, so the same words on the
        // stage behind do not count.
        const bool saysIt = part.empty() || anyContains(sight::texts(), part).holds;
        return Verdict{sight::frontDialog() && saysIt, describeScreen()};
    };
}

Condition placeIsShown(Step& step, const Player&)
{
    // The place is searched for anew each time and holds as soon as it gives a point. Coordinates
    // written as numbers therefore always hold.
    return [place = readPlace(step)] { return Verdict{place().has_value(), describeScreen()}; };
}

Condition soundWasPlayed(Step& step, const Player& player)
{
    // The name must match exactly, extension included. The list grows from launch on, so a sound
    // once played keeps the condition true until the next launch.
    return [name = step.word(), &sounds = player.outputs().sounds] {
        return Verdict{std::ranges::find(sounds, name) != sounds.end()};
    };
}

Condition urlWasOpened(Step& step, const Player& player)
{
    // Part of an address is enough, among all those opened since the launch.
    return [part = step.word(), &player] { return anyContains(player.outputs().urls, part); };
}

// These names are tried before the facts, so one that is also a fact's name would hide that fact.
const std::pair<std::string_view, Condition (*)(Step&, const Player&)> conditions[]{
    {"flag", flagIsSet},         {"item", itemIsOwned},     {"hint", hintIsReleased},
    {"cleared", titleIsCleared}, {"text", textIsShown},     {"dialog", dialogIsOpen},
    {"shown", placeIsShown},     {"sound", soundWasPlayed}, {"url", urlWasOpened},
};

} // namespace

Fact readFact(Step& step, const Player& player)
{
    // Stands apart from the tables, whose functions are not given the player.
    if (step.accept("clipboard"))
        return [&player] { return player.outputs().clipboard; };
    for (const auto& [name, lookUp] : keyedFacts) {
        if (step.accept(name))
            return [key = step.word(), lookUp = lookUp] { return lookUp(key).asString(); };
    }
    // The last resort for `readCondition` as well, which is why the words passed here speak of
    // both.
    const auto* lookUp = step.choose(plainFacts, "fact or condition");
    return [lookUp] { return (*lookUp)().asString(); };
}

Condition readCondition(Step& step, const Player& player)
{
    if (step.accept("no")) {
        // Reads the rest of the step as a condition of its own, so a second "no" cancels the
        // first. What was seen is passed on unchanged: a denied text that does show up is reported
        // among the texts on screen.
        return [denied = readCondition(step, player)] {
            const Verdict verdict = denied();
            return Verdict{!verdict.holds, verdict.seen};
        };
    }
    for (const auto& [name, read] : conditions) {
        if (step.accept(name))
            return read(step, player);
    }
    const Fact fact = readFact(step, player);
    // The fact's own words, such as a key, come before the wanted value: "temporary", then the
    // key, then the value. The whole text must be equal, not just a part.
    return [fact, wanted = step.word()] { return Verdict{fact() == wanted, quoteAll({fact()})}; };
}

std::string describeScreen()
{
    return quoteAll(sight::texts());
}

} // namespace obrin::replay
