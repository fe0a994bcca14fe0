#include "Classes/Core/Common.h"

#include "Classes/Core/AudioManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"

#include <cmath>
#include <ctime>

namespace obrin {
namespace {

constexpr double baseDotsPerInch = 160;
constexpr double fontShrinkFactor = 0.9;
constexpr double leastFontSize = 6;
/// A label that does not fit is laid out at most this many times: its width follows its font's size, so the size
/// that fits is reckoned from the width rather than tried step by step.
constexpr int mostFitLayouts = 4;

/// The first size of the steps down from this one at which a width that follows it fits, or the least size.
double fittingSize(double fontSize, double width, double maxWidth)
{
    const double fits = maxWidth > 0 && width > 0 ? fontSize * maxWidth / width : 0;
    double size = fontSize * fontShrinkFactor;
    while (size > fits && size * fontShrinkFactor >= leastFontSize)
        size *= fontShrinkFactor;
    return size;
}

// The largest starter title decodes to 69 MB and the game's own pictures to 36 MB. This holds six atlas pages of
// 4096 pixels a side beside them, or twenty-five of 2048: more textures than a phone gives a game. Pages of the
// longest side are a quarter of it each, and the first frame that shows them has each decoded and uploaded while
// the last one's pixels are still held: two of them keep that frame within a gigabyte.
constexpr std::int64_t mostPictureBytes = std::int64_t{512} << 20;
// Four passes over every pixel that those bytes hold, for each title and the screen after it: room for progressive
// pages and for pictures decoded again, not for seconds on end without a frame.
constexpr DecodingWork mostMainThreadDecoding = 4 * (mostPictureBytes / static_cast<std::int64_t>(sizeof(Color4B)));
// A frame decodes and uploads one picture however large, and beyond it as many pixel passes as a page of the longest
// side has pixels: the first frame of a starter title (its pages take at most 70 million passes with their uploads)
// shows all or all but one of its pages, and a view of pages of the longest side shows one more page each frame.
constexpr DecodingWork mostWorkPerFrame = DecodingWork{Image::longestSide} * Image::longestSide;
// A picture that takes more decoding than that is decoded on the worker thread and shows a moment later. A colour
// photograph of the longest side takes that much and holds the main thread some 0.7 s; the dearest pictures within it,
// in many scans or in files of two bytes for every three of those passes, about 0.9 s. The starter titles' pages take
// at most 26 million passes.
constexpr DecodingWork mostMainThreadPicture = mostWorkPerFrame;

struct AtlasPage {
    std::string frameList;
    std::string picture;
};

AtlasPage atlasPage(std::string_view base, int number, bool isPng)
{
    const std::string name = formatText("%s%d", base, number);
    return {name + ".plist", name + (isPng ? ".png" : ".jpg")};
}

bool isBuildMode(BuildMode mode)
{
    return DebugManager::getInstance()->getBuildMode() == mode;
}

/// The processor time at which each debug timer was started.
class DebugTimers : public Singleton<DebugTimers> {
public:
    std::map<std::string, std::clock_t, std::less<>> starts;
};

} // namespace

double Common::getDensity()
{
    return std::floor(Device::getInstance()->dotsPerInch / baseDotsPerInch + 0.5);
}

void Common::playSE(std::string_view name, bool noOverlap, bool loop)
{
    AudioManager::getInstance()->playSE(name, noOverlap, loop);
}

void Common::playBGM(std::string_view name, bool loop, double volume)
{
    AudioManager::getInstance()->playBGM(name, loop, volume);
}

void Common::stopBgm()
{
    AudioManager::getInstance()->stopBgm();
}

void Common::resumeBGM()
{
    AudioManager::getInstance()->resumeBGM();
}

void Common::stopAllSE()
{
    AudioManager::getInstance()->stopAllSE();
}

void Common::playClick()
{
    playSE("pa.mp3");
}

void Common::playClickSmallButton()
{
    playSE("pito.mp3");
}

void Common::allFreeze()
{
    Director::getInstance()->pause();
    Director::getInstance()->stopAnimation();
    AudioManager::getInstance()->allFreeze();
}

void Common::shareWithImage(std::string_view text)
{
    logInfo("今からシェアします");
    NativeBridge::openShareMenu(std::string(text));
}

void Common::launchSupportMail(std::string_view encodedBody)
{
    Device::getInstance()->openUrl(
        formatText("mailto:%s?subject=%s&body=%s", appSetting(setting::supportMail), "OBRIN", encodedBody));
}

bool Common::isAtlasFileExist(std::string_view plistPath, std::string_view picturePath)
{
    FileSystem* files = FileSystem::getInstance();
    return files->fileExists(plistPath) && files->fileExists(picturePath);
}

int Common::countAtlasFileExist(std::string_view base, bool isPng)
{
    for (int count = 0;; ++count) {
        const AtlasPage page = atlasPage(base, count, isPng);
        if (!isAtlasFileExist(page.frameList, page.picture))
            return count;
    }
}

void Common::addSpriteFrameCacheWithFile(std::string_view base, bool isPng)
{
    const int count = countAtlasFileExist(base, isPng);
    for (int number = 0; number < count; ++number) {
        const AtlasPage page = atlasPage(base, number, isPng);
        Pictures::getInstance()->loadAtlas(page.frameList, page.picture);
    }
}

void Common::removeSpriteFramesWithFile(std::string_view base, bool isPng)
{
    for (int number = 0;; ++number) {
        const AtlasPage page = atlasPage(base, number, isPng);
        if (!FileSystem::getInstance()->fileExists(page.frameList))
            return;
        logInfo("%s: [%s]", "removeSpriteFramesWithFile", page.frameList);
        Pictures::getInstance()->releaseTexture(page.picture);
        Pictures::getInstance()->releaseAtlas(page.frameList);
    }
}

void Common::limitPictures()
{
    PictureBudget::getInstance()->setLimits({.bytes = mostPictureBytes,
                                             .mainThreadWork = mostMainThreadDecoding,
                                             .workPerFrame = mostWorkPerFrame,
                                             .mainThreadPicture = mostMainThreadPicture});
}

void Common::performAsyncTask(std::function<void()> task, std::function<void()> done)
{
    if (!task)
        task = [] {};
    Director::getInstance()->runInBackground(std::move(task), std::move(done));
}

void Common::performProcessOnlyRelease(const std::function<void()>& process)
{
    if (process && isBuildMode(BuildMode::Release))
        process();
}

void Common::performProcessForSemiDebug(const std::function<void()>& process)
{
    if (process && isBuildMode(BuildMode::SemiDebug))
        process();
}

void Common::performProcessForDebug(const std::function<void()>& process, const std::function<void()>& otherwise)
{
    if (const auto& chosen = isBuildMode(BuildMode::Debug) ? process : otherwise)
        chosen();
}

void Common::startTimeForDebug(std::string_view name)
{
    if (!isBuildMode(BuildMode::Debug))
        return;
    const std::clock_t now = std::clock();
    DebugTimers::getInstance()->starts[std::string(name)] = now;
    logInfo("[%s]を実行します%lu", name, now);
}

void Common::stopTimeForDebug(std::string_view name, std::string_view label, bool restart)
{
    if (!isBuildMode(BuildMode::Debug))
        return;
    const auto& starts = DebugTimers::getInstance()->starts;
    const auto start = starts.find(name);
    if (start == starts.end())
        return;

    const double seconds = static_cast<double>(std::clock() - start->second) / CLOCKS_PER_SEC;
    logInfo("[%s][%s]の実行に[%.5f秒]かかりました。", label, name, seconds);
    if (restart)
        startTimeForDebug(name);
}

std::string Common::getLocalTestDir()
{
    return formatText("LocalResources/%s_resource/", DebugManager::getInstance()->debugStage);
}

void Common::recursiveCascadeOpacityEnabled(Node* node, bool enabled)
{
    if (!node)
        return;
    node->setCascadeOpacity(enabled);
    for (Node* child : node->children())
        recursiveCascadeOpacityEnabled(child, enabled);
}

void Common::setParticleBlendFunc(ParticleSystem* particles, bool additive)
{
    if (particles)
        particles->settings().blend = additive ? additiveBlend : normalBlend;
}

void Common::sizeFit(Label* label, double maxWidth)
{
    if (!label)
        return;
    for (int layout = 0; layout < mostFitLayouts && label->width() > maxWidth; ++layout) {
        const double width = label->width();
        const double fontSize = label->fontSize();
        if (fontSize * fontShrinkFactor < leastFontSize)
            return;
        const TextStyle& style = label->style();
        // An outline or bold letters add to the width what a plain text at the same size does not have.
        const bool isPlain = style.outlineWidth == 0 && !style.bold && !style.italic;
        const double size = isPlain ? fittingSize(fontSize, width, maxWidth) : fontSize * fontShrinkFactor;
        const TextStyle plain{.fontSize = size, .color = style.color};
        label->setStyle(plain);
        // A label of a fixed width keeps it whatever its size: it gets as small as it may.
        if (label->width() >= width) {
            label->setStyle({.fontSize = fittingSize(fontSize, width, 0), .color = plain.color});
            return;
        }
    }
}

} // namespace obrin
