/*
 * Plays random input on the game from a seed and reports the first thing that goes wrong, together
 * with the steps that led there. Each round of play picks an input, notes it in script form, sends
 * it through the player, and then lets frames pass while watch looks for complaints and for waits
 * that last too long. A step is noted before it is carried out, so that a crash in the middle of
 * it can still be named by the crash handlers. Those handlers and their text belong to the whole
 * process, so only one monkey may live at a time.
 */
#include "Tests/Replay/Driver/Monkey.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Runtime/GameScene.h"
#include "Engine/Base/Format.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widgets/EditBox.h"
#include "Engine/Widgets/MenuItem.h"
#include "Engine/Widgets/TextInput.h"
#include "Tests/Replay/Driver/Sight.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define OBRIN_SANITIZED 1
#endif

namespace obrin::replay {
namespace {

constexpr int remembersSteps = 12;

/// What the monkey was doing, kept where a dying process can still write it out.
std::array<char, 512> lastWords{};

// Runs inside a signal handler, so it neither allocates nor formats: the text is ready beforehand
// in a fixed buffer, and write puts it out unbuffered.
void sayLastWords()
{
    const std::size_t length = strnlen(lastWords.data(), lastWords.size());
    if (length > 0) [[maybe_unused]]
        const auto written = ::write(STDERR_FILENO, lastWords.data(), length);
}

#ifndef OBRIN_SANITIZED
extern "C" void sayLastWordsAndDie(int signal)
{
    sayLastWords();
    // With the default handling back in place, the signal raised again ends the process as it
    // would have without the monkey, so its parent still sees the true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

void listenForCrashes()
{
#ifdef OBRIN_SANITIZED
    // The sanitizer prints its own report when the process dies, and calls this on the way; signal
    // handlers of ours would take the crash away from it.
    __sanitizer_set_death_callback(sayLastWords);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, sayLastWordsAndDie);
#endif
}

void stopListening()
{
    // An empty text has length zero, so nothing is written should the words be asked for after the
    // monkey has gone.
    lastWords[0] = '\0';
#ifdef OBRIN_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, SIG_DFL);
#endif
}

/// In double quotes, as a script reads it.
std::string quoted(std::string_view text)
{
    std::string word = "\"";
    for (const char letter : text) {
        // A quote or backslash gets a backslash before it, so that it does not end the word early:
        // a"b becomes "a\"b".
        if (letter == '"' || letter == '\\')
            word += '\\';
        word += letter;
    }
    return word + '"';
}

std::string pointText(Vec2 point)
{
    return formatText("%.0f %.0f", point.x, point.y);
}

} // namespace

Monkey::Monkey(Player& player, std::uint64_t seed) : player_(player), seed_(seed), random_(seed)
{
    listenForCrashes();
}

Monkey::~Monkey()
{
    stopListening();
}

std::optional<std::string> Monkey::play(int inputs)
{
    using Input = void (Monkey::*)();
    // The shares add up to 1.
    static constexpr std::pair<double, Input> inputsByShare[]{
        {0.30, &Monkey::tapAnywhere}, {0.30, &Monkey::tapSomethingToPress}, {0.25, &Monkey::drag},
        {0.04, &Monkey::shake},       {0.03, &Monkey::goToTheBackground},   {0.08, &Monkey::pause},
    };
    firstFrame_ = player_.frames();
    // When the loop runs out, the number stands one past the last input, which is why the summary
    // takes one off.
    for (input_ = 1; input_ <= inputs && !report_; ++input_) {
        if (TextInput::getInstance()->isWanted() && chance(0.5)) {
            useTheKeyboard();
        } else {
            double share = between(0, 1);
            // Takes the shares off the drawn number in turn until it falls below zero: 0.7 leaves
            // 0.4, then 0.1, then -0.15, which is a drag. Should rounding leave a remainder after
            // the last share, the input is a pause.
            const auto* chosen = std::ranges::find_if(inputsByShare, [&](const auto& entry) {
                share -= entry.first;
                return share < 0;
            });
            (this->*(chosen == std::end(inputsByShare) ? &Monkey::pause : chosen->second))();
        }
        if (!watch())
            break;

        // Half of the time the next input comes while the game is still busy.
        if (chance(0.5)) {
            // Rounded before use, so that the wait played and the wait written down are the same
            // number, such as 0.29.
            const double seconds = std::round(between(0, 0.3) * 100) / 100;
            remember(formatText("wait %g", seconds));
            wait(seconds);
        } else {
            int frames = 0;
            // Watch also bounds this loop: it turns false once something has been pending for too
            // long. The length is known only at the end, so the step is remembered afterwards.
            for (; !sight::whatIsPending().empty() && watch(); ++frames)
                player_.wait(Player::frameSeconds);
            remember(formatText("wait %.4f", frames * Player::frameSeconds));
        }
    }
    // Handing the report over also clears it; a report left behind would stop the next call before
    // its first input.
    return std::exchange(report_, std::nullopt);
}

void Monkey::tapAnywhere()
{
    const Vec2 point = anywhere();
    note("hurry tap " + pointText(point));
    player_.tap(point);
}

void Monkey::tapSomethingToPress()
{
    std::vector<Vec2> centers;
    for (const Node* node : sight::nodesInReach()) {
        const bool isButton = node->name().starts_with("arrow_") || dynamic_cast<const MenuItem*>(node);
        // Buttons that are disabled or fully transparent are passed over, since a tap there would
        // most likely be wasted.
        if (isButton && sight::isEnabled(*node) && node->displayedOpacity() > 0)
            centers.push_back(sight::centerOf(*node));
    }
    if (centers.empty())
        return tapAnywhere();
    const Vec2 center = centers[std::uniform_int_distribution<std::size_t>(0, centers.size() - 1)(random_)];
    // The step is written in whole points, so the tap must land on whole points too.
    const Vec2 point{std::round(center.x), std::round(center.y)};
    note("hurry tap " + pointText(point));
    player_.tap(point);
}

void Monkey::drag()
{
    std::vector<Vec2> path{anywhere()};
    std::string step = "hurry drag " + pointText(path.back());
    // One to three legs after the starting point, so the path has two to four points.
    for (int legs = std::uniform_int_distribution(1, 3)(random_); legs > 0; --legs) {
        path.push_back(anywhere());
        step += " to " + pointText(path.back());
    }
    const double seconds = std::round(between(0.05, 1.5) * 100) / 100;
    const bool flings = chance(0.3);
    note(step + formatText(" in %g", seconds) + (flings ? " fling" : ""));
    player_.drag(path, seconds, flings);
}

void Monkey::shake()
{
    note("hurry shake");
    player_.shake();
}

void Monkey::goToTheBackground()
{
    const double seconds = std::round(between(0, 3) * 10) / 10;
    note("background");
    // These two steps are remembered ahead of the calls, so a report made later has them in script
    // order. Watch does not run in between; play calls it right after this returns.
    remember(formatText("wait %g", seconds));
    remember("hurry foreground");
    player_.enterBackground();
    player_.wait(seconds);
    player_.enterForeground();
}

void Monkey::useTheKeyboard()
{
    static constexpr std::pair<std::string_view, EditKey> keys[]{
        {"backspace", EditKey::Backspace}, {"delete", EditKey::Delete}, {"left", EditKey::Left},
        {"right", EditKey::Right},         {"home", EditKey::Home},     {"end", EditKey::End},
        {"return", EditKey::Return},       {"escape", EditKey::Escape},
    };
    if (chance(0.6)) {
        // Besides plain letters there are signs that need escaping in a script, characters of
        // several bytes, and a format directive, which must come through as mere text.
        static constexpr std::string_view pieces[]{"a", "Z", "7", "0", " ", "-", "\"", "\\", "é", "日", "🙂", "%s"};
        std::string text;
        for (int count = std::uniform_int_distribution(1, 8)(random_); count > 0; --count)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random_)];
        note("type " + quoted(text));
        TextInput::getInstance()->type(text);
    } else {
        const auto& [name, key] = keys[std::uniform_int_distribution<std::size_t>(0, std::size(keys) - 1)(random_)];
        note("press " + std::string(name));
        TextInput::getInstance()->press(key);
    }
}

void Monkey::pause()
{
    const double seconds = std::round(between(0.3, 4) * 10) / 10;
    note(formatText("wait %g", seconds));
    wait(seconds);
}

void Monkey::wait(double seconds)
{
    // Goes frame by frame rather than in one long wait, so that a complaint ends it at the frame
    // where it turns up.
    for (auto frames = std::lround(seconds / Player::frameSeconds); frames > 0 && watch(); --frames)
        player_.wait(Player::frameSeconds);
}

std::string Monkey::summary() const
{
    const auto list = [](const std::set<std::string>& names) {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : ", ") + name;
        return text;
    };
    return formatText("The monkey of seed %d played %d inputs in %.0f s of the game's time; scenes: %s; titles: %s",
                      static_cast<long long>(seed_), input_ - 1,
                      static_cast<double>(player_.frames() - firstFrame_) * Player::frameSeconds, list(scenesSeen_),
                      list(titlesSeen_));
}

bool Monkey::watch()
{
    // The first report stands: further calls neither replace it nor take more complaints until
    // play hands it over.
    if (report_)
        return false;
    if (std::string scene = sight::scene(); !scene.empty())
        scenesSeen_.insert(std::move(scene));
    if (GameScene::running())
        titlesSeen_.insert(EscapeDataManager::getInstance()->getPlayTitleName());
    const auto fail = [&](const std::string& what) {
        std::string steps;
        for (const std::string& step : recentSteps_)
            steps += "\n    " + step;
        report_ = formatText("the monkey of seed %d, at input %d: %s\nIts last steps:%s", static_cast<long long>(seed_),
                             input_, what, steps);
        return false;
    };

    std::string complaints;
    for (const std::string& complaint : player_.complaints().take())
        complaints += "\n    " + complaint;
    if (!complaints.empty())
        return fail("the game complains:" + complaints);

    std::string pending = sight::whatIsPending();
    if (pending.empty()) {
        waitingSince_.reset();
        return true;
    }
    // The count starts at the first frame with anything pending and goes on when one thing gives
    // way to another: 3 s for one and then 2 s for the next make 5 s. Only a look that finds
    // nothing pending resets it.
    waitingSince_ = waitingSince_.value_or(player_.frames());
    waitingFor_ = std::move(pending);
    const double seconds = static_cast<double>(player_.frames() - *waitingSince_) * Player::frameSeconds;
    if (seconds > blockSeconds)
        return fail(formatText("for %.1f s the player has waited, now for %s", seconds, waitingFor_));
    return true;
}

void Monkey::note(std::string step)
{
    const std::string words = formatText("The monkey of seed %d crashed the game at input %d: %s",
                                         static_cast<long long>(seed_), input_, step) +
                              '\n';
    // Copies at most one byte less than the buffer holds, so its last byte stays zero and a long
    // step is cut off. The rest is filled with zeros, which leaves nothing of a longer step before
    // it.
    std::strncpy(lastWords.data(), words.c_str(), lastWords.size() - 1);
    remember(std::move(step));
}

void Monkey::remember(std::string step)
{
    recentSteps_.push_back(std::move(step));
    // Steps come in one at a time, so dropping a single one keeps the list at its twelve newest.
    if (std::ssize(recentSteps_) > remembersSteps)
        recentSteps_.pop_front();
}

Vec2 Monkey::anywhere()
{
    // Rounding down gives whole coordinates that stay below the window's width and height, and
    // that the script text repeats exactly.
    return {std::floor(between(0, windowSize.width)), std::floor(between(0, windowSize.height))};
}

double Monkey::between(double low, double high)
{
    // Draws from the one seeded generator, as the whole-number choices do, so an added or
    // reordered draw changes everything a seed plays after it.
    return std::uniform_real_distribution(low, high)(random_);
}

bool Monkey::chance(double probability)
{
    return between(0, 1) < probability;
}

} // namespace obrin::replay
