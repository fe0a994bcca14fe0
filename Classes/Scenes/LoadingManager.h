#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Engine/Base/Singleton.h"

#include <functional>
#include <vector>

namespace obrin {

/// Prepares the ads once a run, and knows which collections' icons are loaded.
class LoadingManager : public Singleton<LoadingManager> {
public:
    /// From any thread.
    void loadAds();
    bool getLoadedAds() const { return loadedAds_; }
    void setLoadedAds(bool loaded) { loadedAds_ = loaded; }

    /// Loads or releases the collections' icon atlases. `done` runs before this returns, unless there are no modes.
    void manageIconsCache(bool load, const std::vector<CollectionMode>& modes, const std::function<void()>& done = {});
    /// Loads or releases the pictures that only the collection and the screens before it show, such as the modes'
    /// tabs and the stamp card: a title in play has no need of them.
    static void manageCollectionPictures(bool load);
    void pushCachedFineName(std::string_view name);
    bool isExistCachedFile(std::string_view name) const;
    void removeCachedFile(std::string_view name);

    /// True until the first loading scene of the run has started its work.
    bool isFirstLoading = true;

private:
    void setUpAds();

    bool loadedAds_ = false;
    std::vector<std::string> cachedFileNames_;
};

} // namespace obrin
