#include "Classes/Catalogue/EscapeDataManager.h"

#include "Classes/Catalogue/HttpAccessManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/GameEvents.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Graphics/Pictures.h"

namespace obrin {

namespace {

constexpr std::string_view pngAtlas = "atlas_p";
constexpr std::string_view jpegAtlas = "atlas_j";

struct AtlasPage {
    std::string frameList;
    std::string picture;
};

void addPages(std::vector<AtlasPage>& pages, const std::string& folder, std::string_view atlas, int count,
              const char* extension)
{
    for (int number = 0; number < count; ++number) {
        const std::string base = formatText("%s%s%d", folder, atlas, number);
        pages.push_back({base + ".plist", base + extension});
    }
}

} // namespace

void EscapeDataManager::manageCacheAtlas(bool load, const std::function<void()>& done) const
{
    // A title's pictures are decoded at their first drawing: each title has the main thread's decoding afresh, and so
    // has the screen that follows it.
    PictureBudget::getInstance()->restartWork();
    if (DebugManager::getInstance()->localTestMode == LocalTestMode::Off) {
        const auto apply = load ? Common::addSpriteFrameCacheWithFile : Common::removeSpriteFramesWithFile;
        apply(getPlayTitleResourceDirWithFile(pngAtlas), true);
        apply(getPlayTitleResourceDirWithFile(jpegAtlas), false);
    }
    if (done) {
        done();
    }
}

void EscapeDataManager::operateCache(int jpegCount, int pngCount, bool load, const std::string& folder,
                                     const std::function<void()>& done)
{
    PictureBudget::getInstance()->restartWork();
    std::vector<AtlasPage> pages;
    addPages(pages, folder, pngAtlas, pngCount, ".png");
    addPages(pages, folder, jpegAtlas, jpegCount, ".jpg");

    std::size_t number = 0;
    for (const AtlasPage& page : pages) {
        if (!load) {
            Pictures::getInstance()->releaseAtlas(page.frameList);
            continue;
        }
        const auto loaded = [number = ++number, count = pages.size(), done](bool) {
            const double percent = 100.0 * static_cast<double>(number) / static_cast<double>(count);
            HttpAccessManager::postNotification(events::downloadProgress, percent);
            if (number == count && done) {
                // The line has always named the callback itself.
                logInfo("%s:callback", "operator()");
                done();
            }
        };
        Pictures::getInstance()->loadAtlasInBackground(page.frameList, page.picture, loaded);
    }
    if ((!load || pages.empty()) && done) {
        done();
    }
}

} // namespace obrin
