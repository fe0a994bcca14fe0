#include "Launcher/Program.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/MixerAudio.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/Desktop.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/Window.h"
#include "Launcher/Game.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace obrin {
namespace {

namespace fs = std::filesystem;

/// The engine would look for a relative name among the resources.
std::string absolutePath(const std::string& path)
{
    std::error_code ignored;
    return fs::absolute(path, ignored).string();
}

/// Beside the program in a build, or where the install put them, found from the program's own place.
bool findResources()
{
    const fs::path program = desktop::programFolder();
    const fs::path built = program / "Resources";
    const fs::path installed = (program / OBRIN_INSTALLED_RESOURCES).lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        std::error_code ignored;
        if (fs::is_directory(folder, ignored)) {
            FileSystem::getInstance()->setSearchPaths({folder.string()});
            return true;
        }
    }
    logError("The game's resources are in neither %s nor %s", built.string(), installed.string());
    return false;
}

/// The folder of resources that holds the given one, or is it; empty when there is none.
std::string resourcesAround(const std::string& folder)
{
    std::error_code ignored;
    const fs::path data = fs::weakly_canonical(folder, ignored);
    for (const std::string& resources : FileSystem::getInstance()->searchPaths()) {
        const fs::path inside = data.lexically_relative(fs::weakly_canonical(resources, ignored));
        if (!inside.empty() && *inside.begin() != "..")
            return resources;
    }
    return {};
}

/// A request to end that a step of the start has not obeyed within this long ends the game all the same, as one that a
/// frame of the loop has not obeyed does.
constexpr std::chrono::milliseconds patienceWithTheStart{1000};

void sayWhyTheStartEnds()
{
    logError("Asked to end while the display had kept the game waiting for over %d ms, the game ends without it",
             static_cast<int>(patienceWithTheStart.count()));
}

/// What was saved stays; the window is left to the kernel, with the lock of the data folder.
void endWithoutTheWindow()
{
    sayWhyTheStartEnds();
    FileSystem::getInstance()->finishWritesBeforeExit();
    std::_Exit(EXIT_FAILURE);
}

/// Nothing is held any more.
void endWithoutTheNotice()
{
    sayWhyTheStartEnds();
    std::_Exit(EXIT_FAILURE);
}

} // namespace

bool Program::prepareDataFolder(const Options& options)
{
    const std::string folder = options.dataFolder.empty() ? defaultDataFolder() : absolutePath(options.dataFolder);
    if (folder.empty()) {
        logError("There is no home folder to keep progress in; name a folder with --data-dir");
        return false;
    }
    // Removing the game would take the progress with it, and the progress would be taken for the game's own files.
    if (const std::string resources = resourcesAround(folder); !resources.empty()) {
        logError("Progress cannot be kept in %s: it lies among the game's resources in %s; name another folder "
                 "with --data-dir",
                 folder, resources);
        return false;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        logError("Progress cannot be kept in %s: %s", folder, error.message());
        return false;
    }
    // Two games on one folder would each save over what the other saved. The second leaves it as it found it.
    if (dataFolderLock_.take(folder) == FolderLock::Outcome::Busy) {
        logError("Another Obrin is already playing from %s", folder);
        return false;
    }
    // A folder that is there but read-only still holds the progress so far: the game plays from it and saves nothing.
    if (access(folder.c_str(), W_OK) != 0) {
        logWarning("Progress cannot be kept in %s: %s; the game plays on without saving", folder,
                   std::generic_category().message(errno));
    }
    FileSystem::getInstance()->setWritablePath(folder);
    return true;
}

namespace {

bool loadSettings(const Options& options)
{
    // Settings that cannot be read end the start, so what says why is an error.
    return options.settingsFile.empty() ||
           AppSettings::getInstance()->overrideFrom(absolutePath(options.settingsFile), LogLevel::Error);
}

void describeDevice(const Options& options)
{
    Device* device = Device::getInstance();
    device->appVersion = version();
    device->language = options.language.empty() ? desktop::preferredLanguage() : options.language;
    device->urlOpener = desktop::openUrl;
    device->clipboardWriter = desktop::copyToClipboard;
}

/// Pictures are decoded and uploaded in buffers of megabytes that come and go with every title. Once such a buffer is
/// freed, the allocator would raise the size from which it maps buffers of their own, and keep the later ones in its
/// heap, where what a title that was left used stays with the process. At a fixed size each goes back to the system.
void giveLargeBuffersBack()
{
#ifdef __GLIBC__
    constexpr int largeBuffer = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBuffer);
#endif
}

} // namespace

std::unique_ptr<Program> Program::open(const Options& options)
{
    giveLargeBuffersBack();
    std::unique_ptr<Program> program(new Program);
    setLogVerbose(options.verbose);
    if (!findResources() || !loadSettings(options) || !program->prepareDataFolder(options))
        return nullptr;

    {
        StartGuard start(patienceWithTheStart, endWithoutTheWindow);
        const auto nextStep = [&start] { start.stepStarted(); };
        program->window_ =
            Window::open({.title = "Obrin", .size = options.windowSize, .icon = "icon.png", .onStep = nextStep});
    }
    if (!program->window_)
        return nullptr;

    describeDevice(options);
    if (auto speakers = openMixerAudio())
        Audio::getInstance()->setBackend(std::move(speakers));
    program->application_ = createGame();
    return program;
}

int Program::play(const Options& options, const Notice& notice)
{
    std::string reasons;
    setLogSink([&reasons](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            reasons.append(reasons.empty() ? "" : "\n").append(line);
        logToTerminal(level, line);
    });
    std::unique_ptr<Program> program = open(options);
    setLogSink({});

    if (!program) {
        if (!reasons.empty()) {
            const StartGuard start(patienceWithTheStart, endWithoutTheNotice);
            notice(reasons);
        }
        return EXIT_FAILURE;
    }
    return program->run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

Program::Program() = default;

Program::~Program()
{
    // Progress first; and the singletons before the window, in whose context their textures live.
    FileSystem::getInstance()->finishQueuedWrites();
    resetSingletons();
}

bool Program::run()
{
    if (!application_->applicationDidFinishLaunching())
        return false;
    MainLoop(*window_, *application_).run(&ending_);
    return true;
}

} // namespace obrin
