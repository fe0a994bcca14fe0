/*
 * Plays a script line by line. playFile fills in the variables of a line and makes a Step of it;
 * perform lets the command word pick a method from a table, which also says whether the game must
 * run and whether it must settle afterwards. Methods read all their words, then act only if the
 * step is complete. Failures stay in the step until playFile turns the first into a report and
 * stops. Included scripts go through playFile too, and share the variables.
 */
#include "Tests/Replay/Script/Replay.h"

#include "Engine/Base/Format.h"
#include "Tests/Replay/Driver/Sight.h"
#include "Tests/Replay/Script/Facts.h"
#include "Tests/Replay/Script/Step.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace obrin::replay {
namespace {

namespace fs = std::filesystem;

/// In seconds of the game's time: longer than any room's longest animation.
constexpr double usualLimit = 60;

} // namespace

Replay::Replay(Player& player, std::string screenshotFolder)
    : player_(player), screenshotFolder_(fs::absolute(std::move(screenshotFolder)))
{
    variables_["scratch"] = player.scratch().path();
    variables_["fixtures"] = OBRIN_BUILD_DIR "/Fixtures/";
    // A copy, so the installation's language must be set before a Replay is made. setLanguage
    // later changes both.
    variables_["language"] = player.installation().language;
}

const Replay::Command* Replay::readCommand(Step& step)
{
    // Static, because perform uses the entry after this returns. An entry that names no needs
    // wants a running game, which is all that parts "restart" from "launch".
    static constexpr std::pair<std::string_view, Command> commands[]{
        {"installation", {&Replay::useInstallation, Needs::NoGame}},
        {"data", {&Replay::copyData, Needs::NoGame}},
        {"keep", {&Replay::keepData, Needs::NoGame}},
        {"resources", {&Replay::addResources, Needs::NoGame}},
        {"setting", {&Replay::setSetting, Needs::NoGame}},
        {"language", {&Replay::setLanguage, Needs::NoGame}},
        {"network", {&Replay::setNetwork, Needs::NoGame}},
        {"date", {&Replay::setDate, Needs::Nothing}},
        {"folder", {&Replay::makeFolder, Needs::Nothing}},
        {"disk", {&Replay::changeDisk, Needs::Nothing}},

        {"launch", {.run = &Replay::launch, .needs = Needs::NoGame, .settles = true}},
        {"restart", {.run = &Replay::launch, .settles = true}},
        {"quit", {&Replay::quit}},
        {"kill", {&Replay::kill}},
        {"background", {&Replay::background}},
        {"foreground", {.run = &Replay::foreground, .settles = true}},

        {"tap", {.run = &Replay::tap, .settles = true}},
        {"drag", {.run = &Replay::drag, .settles = true}},
        {"wheel", {.run = &Replay::wheel, .settles = true}},
        {"shake", {.run = &Replay::shake, .settles = true}},
        {"type", {.run = &Replay::type, .settles = true}},
        {"press", {.run = &Replay::press, .settles = true}},
        {"monkey", {.run = &Replay::monkey, .settles = true}},

        {"wait", {&Replay::wait}},
        {"settle", {&Replay::settle}},
        {"await", {.run = &Replay::await, .settles = true}},
        {"expect", {&Replay::expect}},
        {"remember", {&Replay::remember}},
        {"allow", {&Replay::allow, Needs::Nothing}},
        {"include", {&Replay::include, Needs::Nothing}},
        {"screenshot", {&Replay::screenshot}},
        {"look", {&Replay::look}},
    };
    return step.choose(commands, "command");
}

std::optional<std::string> Replay::play(const std::string& file)
{
    std::optional<std::string> report = playFile(file);
    if (report && player_.isRunning()) {
        const std::string path = fs::path(screenshotFolder_) / (fs::path(file).stem().string() + "-failed.png");
        if (player_.saveScreenshot(path))
            *report += "\nThe screen is saved as " + path;
    }
    return report;
}

std::optional<std::string> Replay::playFile(const std::string& file)
{
    // On some systems a folder can be opened as a stream too, hence the second test.
    std::ifstream script(file);
    if (!script || !fs::is_regular_file(file))
        return file + " cannot be read";

    // Canonical, so that include knows a file again however its path is spelt. readPath relies on
    // the last entry, so this push must be matched by the pop below.
    files_.push_back(fs::weakly_canonical(file));
    std::optional<std::string> report;
    std::string line;
    for (int number = 1; !report && std::getline(script, line); ++number) {
        // Values go in before the line is split, so one with blanks needs quotes around its mark:
        // "{name}". The report shows the line as written, without the values.
        Step step(withVariables(line));
        if (!step.atEnd())
            perform(step);
        if (step.hasFailed())
            report = formatText("%s:%d: %s\n%s", file, number, line, step.failure());
    }
    files_.pop_back();
    return report;
}

void Replay::perform(Step& step)
{
    const bool hurries = step.accept("hurry");
    const Command* command = readCommand(step);
    if (!command)
        return;
    if (command->needs == Needs::RunningGame && !player_.isRunning())
        return step.fail("the game is not running: \"launch\" it first");
    if (command->needs == Needs::NoGame && player_.isRunning())
        return step.fail("the game is running: \"quit\" it first");

    (this->*command->run)(step);
    // After "hurry" there is no such wait, so the next step may come in the middle of an
    // animation.
    if (command->settles && !hurries && !step.hasFailed())
        settleWithin(usualLimit, step);
    reportComplaints(step);
}

void Replay::reportComplaints(Step& step)
{
    std::string report;
    for (const std::string& complaint : player_.complaints().take())
        report += "\n    " + complaint;
    if (!report.empty())
        step.fail("the game complains:" + report);
}

std::string Replay::withVariables(std::string line) const
{
    for (const auto& [name, value] : variables_) {
        const std::string mark = "{" + name + "}";
        // The search goes on behind the inserted value, or a value that holds its own mark would
        // keep it going forever. A mark that names no variable stays as it is.
        for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + value.size()))
            line.replace(at, mark.size(), value);
    }
    return line;
}

std::string Replay::readPath(Step& step) const
{
    // In /plays/main/a.txt, the word ../b.txt gives /plays/b.txt. A missing word gives the
    // script's own folder, so callers must check the step before they use the path.
    return (fs::path(files_.back()).parent_path() / step.word()).lexically_normal();
}

std::optional<Vec2> Replay::find(const Place& place, Step& step)
{
    constexpr double patienceSeconds = 10;
    if (!player_.waitUntil([&] { return place().has_value(); }, patienceSeconds))
        step.fail("that is not there to be touched; the screen says " + describeScreen());
    return place();
}

void Replay::settleWithin(double limit, Step& step)
{
    if (!player_.settle(limit))
        step.fail(formatText("after %g s the player still waits for %s", limit, sight::whatIsPending()));
}

void Replay::wait(Step& step)
{
    // The number must be read before isComplete is asked, or it would count as one word too many.
    if (const double seconds = step.number(); step.isComplete())
        player_.wait(seconds);
}

void Replay::settle(Step& step)
{
    // tap calls this between its taps when all words are read, and so gets the usual limit.
    if (const double limit = step.atEnd() ? usualLimit : step.number(); step.isComplete())
        settleWithin(limit, step);
}

void Replay::await(Step& step)
{
    const Condition condition = readCondition(step, player_);
    // The condition is asked once more after the wait, so the message tells how things stand at
    // the end.
    if (step.isComplete() && !player_.waitUntil([&] { return condition().holds; }, usualLimit))
        step.fail(formatText("that is still not so after %g s; there is %s", usualLimit, condition().seen));
}

void Replay::expect(Step& step)
{
    const Condition condition = readCondition(step, player_);
    if (!step.isComplete())
        return;
    if (const Verdict verdict = condition(); !verdict.holds)
        step.fail("that is not so" + (verdict.seen.empty() ? "" : "; there is " + verdict.seen));
}

void Replay::remember(Step& step)
{
    const Fact fact = readFact(step, player_);
    if (!step.accept("as"))
        step.fail("\"as\" and a name must follow");
    // The fact is kept as text from this moment and does not follow later changes. A name already
    // in use, even "language", gets the new value.
    if (const std::string name = step.word(); step.isComplete())
        variables_[name] = fact();
}

void Replay::allow(Step& step)
{
    if (std::string text = step.word(); step.isComplete())
        player_.complaints().allow(std::move(text));
}

void Replay::include(Step& step)
{
    const std::string file = readPath(step);
    // files_ holds the whole chain, so a script that includes itself by way of another is caught
    // too. The same file may be included twice in a row, as playFile takes it off again.
    if (std::ranges::find(files_, fs::weakly_canonical(file).string()) != files_.end())
        step.fail("a script cannot include itself");
    if (!step.isComplete())
        return;
    // The inner report becomes this step's failure, so the final one names every line on the way
    // in.
    if (auto report = playFile(file))
        step.fail(std::move(*report));
}

void Replay::screenshot(Step& step)
{
    // An extension is replaced, not added to: door.jpg gives door.png, and v1.2 gives v1.png.
    const std::string path = fs::path(screenshotFolder_) / fs::path(step.word()).replace_extension(".png");
    if (step.isComplete() && !player_.saveScreenshot(path))
        step.fail(path + " cannot be written");
}

void Replay::look(Step& step)
{
    if (!step.isComplete())
        return;
    std::cout << "In the " << sight::scene() << " scene:\n";
    for (const Node* node : sight::nodesInReach()) {
        const auto mention = [](std::string_view format, std::string_view text) {
            return text.empty() ? "" : formatText(format, text);
        };
        const std::string ways = mention("  \"%s\"", sight::textOf(*node)) +
                                 mention("  picture %s", sight::pictureOf(*node)) + mention("  name %s", node->name());
        const Vec2 center = sight::centerOf(*node);
        // Nodes without text, picture or name are left out, and so are wholly transparent ones.
        if (!ways.empty() && node->displayedOpacity() > 0)
            std::cout << formatText("%6.0f %4.0f%s\n", center.x, center.y, ways);
    }
}

} // namespace obrin::replay
