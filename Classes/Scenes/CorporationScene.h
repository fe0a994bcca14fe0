#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Engine/Base/Value.h"
#include "Engine/Graphics/ColorLayer.h"

namespace obrin {

class Label;
class VLIndicator;

/// The splash scene. Behind the logo it checks the app's and the catalogue's version against the cloud, loads the user
/// record and the ads, and then hands over to the loading scene.
class CorporationScene : public ColorLayer {
public:
    static Scene* createScene();
    static CorporationScene* create();

    CorporationScene();
    bool init();

protected:
    ~CorporationScene() override;
    void onEnterTransitionDidFinish() override;

private:
    void createLogo();
    void createIndicator();
    void createVersionLabel();
    void createConditionLabel();
    std::string_view conditionText() const;
    void reloadConditionLabel();

    void startLoadingRemoteConfig();
    void startLoadingFireStore();
    void checkVersions(const Value& appInfo);
    /// Fetches the needed catalogue when the local one is older.
    void compareVersions(int needed, int local);
    void downloadCatalogue(int version);
    void catalogueDownloaded(DownloadFailure failure, std::string_view message);
    void acceptVersion();
    void showATT();
    /// Goes on once all three checks are through.
    void transition();

    void showNetworkErrorAlert();
    /// Offers to try again and, unless the remote configuration is waited for, to play offline.
    void showRetryAlert(std::string_view failure, bool stacksButtons);
    /// The same, for a catalogue that arrived or might have, but that this device could not keep.
    void showStorageAlert();
    /// The same, for a catalogue that arrived cut short or holds no catalogue: the present one stays.
    void showDamagedAlert();
    /// The same, for an app information that is there and cannot be used: damaged, too large or holding no map.
    void showUnusableAppInfoAlert();
    void offerRetry(std::string_view title, std::string_view message, bool stacksButtons);
    void showUpdateAlert(std::function<void()> callback);

    Handle<Label> versionLabel_;
    Handle<Label> conditionLabel_;
    Handle<VLIndicator> indicator_;
    double fontSize_ = 0;
    bool isFetched_ = false;
    bool isCheckedVersion_ = false;
    bool isLoadedAppInfo_ = false;
    bool isAnsweredATT_ = false;
    bool isLoadedUserData_ = false;
    /// Counts the catalogue downloads waited for; an answer to one given up on already is not heard.
    int catalogueDownload_ = 0;
};

} // namespace obrin
