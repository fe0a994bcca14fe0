#pragma once

#include "Classes/Runtime/Screens.h"
#include "Engine/Graphics/ColorLayer.h"

namespace obrin {

class Label;
class VLIndicator;

/// A job of a loading step.
enum class LoadingTask { FetchTitle = 0, LoadAtlases = 1, ReleaseAtlases = 2, DownloadAllTitles = 3 };

/// Lies between all the big places of the game. It runs its steps in order, and the last of them leaves for the stage
/// or the collection. Whatever keeps a title from being entered leads to the collection too.
class EscapeLoadingScene : public ColorLayer {
public:
    static Scene* createScene(LoadingType type);
    static Scene* createScene(std::vector<LoadingType> types);
    /// Null without a step.
    static EscapeLoadingScene* create(std::vector<LoadingType> types);

    EscapeLoadingScene();
    bool init(std::vector<LoadingType> types);

    /// The running step.
    LoadingType getLoadingType() const { return loadingTypes_[loadingIndex_]; }
    std::vector<LoadingType> getLoadingTypes() const { return loadingTypes_; }

    /// An automatic entry of this run that has not settled led nowhere bad: the game left for the collection, or ended
    /// of its own will. The next start may make it again.
    static void forgetAutomaticEntry();
    /// The game ends as asked. Once the title is on the screen its entry did not hang, and the next start may make it
    /// again; while it is still being fetched, perhaps for ever, the next start opens the collection instead.
    static void forgetAutomaticEntryInPlay();

protected:
    ~EscapeLoadingScene() override;
    void onEnterTransitionDidFinish() override;

private:
    using Then = std::function<void()>;

    // What the player sees
    void createMain();
    void showTips();
    void reloadConditionLabel(std::string_view text);
    void showProgress(double percent);
    void addNotification();
    static void fetchABTests();
    void showPanelAd();
    static void hideRectangleAd();
    void showNotice(std::string_view message);
    /// While a download runs, the player may leave it for the collection.
    void showBackButton();
    void hideBackButton();

    // The steps
    void startLoadingTask();
    void checkNextTask(const Then& afterLast);
    void launch();
    void enterGame();
    void startTitle();
    void leaveGame();
    void advanceToNextTitle();
    /// Notes the entry that the start makes by itself; false for no title, or one that the last start did not get
    /// through.
    static bool beginAutomaticEntry(const std::string& title);
    /// The noted title is forgotten once its stage has been entered and has run for a moment, or has been left.
    static void watchEntry(Scene* game);
    static bool isAutomaticEntryUnderWay();
    /// The entry did not get through, though nothing went wrong: the next start opens the collection instead.
    static void keepAutomaticEntryNoted();

    // Their jobs
    /// `done` is not called when the job fails, or when an event ends it.
    void performTask(LoadingTask task, const Then& done);
    void fetchTitle(const Then& done);
    void downloadTitle(const Then& done);
    /// The title's download will be heard no more: it has ended, or is given up on.
    void endTitleDownload();
    void downloadAllTitles(const Then& done);
    void after(double seconds, Then then);

    // The ways out
    void transitionToGameScene(bool restart);
    void transitionOnAllTitleDL();
    void offerInterstitial();
    void giveUpTitle();
    /// The back button: what is downloading goes on by itself, and the player goes to the collection.
    void leaveDownload();
    void loadCollectionData();
    void transitionToCollectionScene();

    std::vector<LoadingType> loadingTypes_;
    std::size_t loadingIndex_ = 0;
    Handle<VLIndicator> indicator_;
    Handle<Label> conditionLabel_;
    Handle<Label> progressLabel_;
    Handle<Node> backButton_;
    /// Counts the title's downloads, so that one given up on is not heard when it ends.
    int titleDownload_ = 0;
    bool isListening_ = false;
    bool isLeavingForCollection_ = false;
    bool isLoadedIcons_ = false;
    bool isLoadedCondition_ = false;
};

} // namespace obrin
