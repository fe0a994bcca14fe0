/*
 * Prepares what the game will find, then starts or ends it. Most of the setup only changes the
 * player's installation, which perform allows only while no game runs; "date" and "folder" may
 * come at any time. Order counts between steps: "data" and "keep" use the data folder that is set
 * when they run.
 */
#include "Tests/Replay/Script/Replay.h"

#include "Tests/Replay/Script/Step.h"

#include <ctime>
#include <filesystem>

namespace obrin::replay {

namespace fs = std::filesystem;

void Replay::useInstallation(Step& step)
{
    if (const std::string name = step.word(); step.isComplete())
        player_.installation().dataFolder = player_.scratch().path(name);
}

void Replay::copyData(Step& step)
{
    const std::string folder = readPath(step);
    if (!step.isComplete())
        return;
    // A new data folder appears whole: one cut off halfway through its copy would pass for one that the game wrote.
    const fs::path target = player_.installation().dataFolder;
    // Lies beside the target, so that the rename need not cross file systems: the copy for saves
    // is first called .saves-copying.
    const fs::path aside = target.parent_path() / ("." + target.filename().string() + "-copying");
    std::error_code error;
    // A folder that is there already is merged into: files of the same name are replaced, the
    // others stay.
    if (fs::exists(target)) {
        fs::copy(folder, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    } else {
        // A copy that was cut off earlier may have left its files here.
        fs::remove_all(aside, error);
        fs::copy(folder, aside, fs::copy_options::recursive, error);
        if (!error)
            fs::rename(aside, target, error);
    }
    if (error)
        step.fail(folder + " cannot be copied: " + error.message());
}

void Replay::keepData(Step& step)
{
    const std::string folder = readPath(step);
    if (!step.isComplete())
        return;
    std::error_code error;
    // Makes missing parent folders too, which copy does not, and accepts a folder that exists.
    fs::create_directories(folder, error);
    if (!error)
        fs::copy(player_.installation().dataFolder, folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks,
                 error);
    if (error)
        step.fail("the data folder cannot be kept in " + folder + ": " + error.message());
}

void Replay::addResources(Step& step)
{
    const std::string folder = readPath(step);
    if (!fs::is_directory(folder))
        step.fail(folder + " is no folder");
    if (step.isComplete())
        player_.installation().resourceFolders.push_back(folder);
}

void Replay::setSetting(Step& step)
{
    const std::string key = step.word();
    if (const std::string value = step.word(); step.isComplete())
        player_.installation().settings.set(key, value);
}

void Replay::setLanguage(Step& step)
{
    // Both change together, so that {language} in later lines agrees with the installation.
    if (const std::string tag = step.word(); step.isComplete())
        variables_["language"] = player_.installation().language = tag;
}

void Replay::setNetwork(Step& step)
{
    static constexpr std::pair<std::string_view, bool> states[]{{"on", true}, {"off", false}};
    // choose fails the step whenever it gives null, so the pointer can be followed once the step
    // is complete.
    if (const bool* isOn = step.choose(states, "state of the network"); step.isComplete())
        player_.installation().hasNetwork = *isOn;
}

void Replay::setDate(Step& step)
{
    const std::string day = step.word();
    // A day alone means noon: 2025-01-31 becomes 2025-01-31 12:00.
    const std::string text = day + ' ' + (step.atEnd() ? "12:00" : step.word());
    std::tm date{};
    // strptime gives the first character it did not read, which must be the end of the text:
    // 2025-01-31 23:59:30 is refused.
    if (const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M", &date); !rest || *rest)
        step.fail("a date reads 2025-01-31, or 2025-01-31 23:59");
    // Read as UTC, so the time zone of the machine makes no difference.
    if (step.isComplete())
        player_.setDate(timegm(&date));
}

void Replay::makeFolder(Step& step)
{
    const std::string name = step.word();
    // Stays clear when the step is not complete, so the check below adds nothing then.
    std::error_code error;
    if (step.isComplete())
        fs::create_directories(player_.scratch().path(name), error);
    if (error)
        step.fail(error.message());
}

void Replay::launch(Step& step)
{
    if (!step.isComplete() || player_.launch())
        return;
    // Comes first because a step keeps its first failure: the general message below counts only
    // when the game made no complaint.
    reportComplaints(step);
    step.fail("the game does not start");
}

void Replay::quit(Step& step)
{
    if (step.isComplete())
        player_.quit();
}

void Replay::kill(Step& step)
{
    if (step.isComplete())
        player_.kill();
}

} // namespace obrin::replay
