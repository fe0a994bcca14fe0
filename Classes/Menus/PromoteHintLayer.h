#pragma once

#include "Classes/Core/HintType.h"
#include "Classes/Core/ShowType.h"
#include "Classes/Utils/CustomAlert.h"
#include "Classes/Widgets/VLCollectionView.h"

namespace obrin {

class ProgressBar;

/// The hints and the answer for the puzzle that the player is at, as a grid: a picture for each one that is released,
/// and then the next, which coins or a video release. A tap on a picture shows it large, with its text.
class PromoteHintLayer : public CustomAlert, public CollectionViewDataSource, public CollectionViewDelegate {
public:
    /// The caller shows it with `showAlert`. The callback runs when it has closed.
    static PromoteHintLayer* create(Callback callback);
    /// The automatic variant is the one that opens unasked; from its second time on it can be turned off for good.
    static PromoteHintLayer* create(bool autoPromotion, Callback callback);
    bool init(bool autoPromotion, Callback callback);

    bool getDidReleasingHint() const { return didReleasingHint_; }
    void setDidReleasingHint(bool released) { didReleasingHint_ = released; }
    VLCollectionView* getCollectionView() const { return collectionView_; }

    CellIndex numberOfCellsInCollectionView(VLCollectionView* view) override;
    Size collectionCellSizeForIndex(VLCollectionView* view, CellIndex index) override;
    VLCollectionViewCell* collectionCellAtIndex(VLCollectionView* view, CellIndex index) override;
    void collectionCellTouched(VLCollectionView* view, VLCollectionViewCell* cell) override;

protected:
    ~PromoteHintLayer() override;

private:
    /// A back's picture is shown this many times as high as wide.
    static constexpr double pictureRatio = 1.1;

    /// A flag that was changed for a picture, with its value before; null when it had none.
    struct SavedFlag {
        std::string key;
        Value value;
    };

    // The list

    const ValueMap& hintAt(int index) const { return valueAt(hints_, index).asMap(); }
    int hintCount() const { return static_cast<int>(hints_.size()); }
    bool isOnItem(int index) const;
    bool isReleasedHint(int index) const { return index <= releasedNum_; }
    int getDisplayHintCount() const;
    void loadReleasedNum();
    std::string createMessage(bool autoPromotion) const;
    std::string finalMessage() const;
    std::string getHintTitleName(int index) const;
    std::string getDisplayNameInList(int index) const;
    void onClosed(bool autoPromotion);

    void createLayout();
    void createProgressBar();
    void createCollection();
    int rowCount() const;
    double getCollectionHeight() const;
    CollectionLayout getCollectionLayout() const;
    void layoutMainSprite();
    void setProgressBarPos();
    void addButtonNameLabel(Sprite* background, int index);

    // Releasing a hint, and showing it

    void pushCell(int index);
    void releaseWithVideo(int index);
    void releaseWithCoins(int index);
    void recordReleasedHint(int index);
    void showDetailAlert(int index);
    void showHintAlert(int index);
    void showAnswerAlert(int index);
    void showPictureAlert(int index, Node* picture, std::string_view title);
    static bool isAnswer(const ValueMap& hint);
    static bool canUseOriginalText(const ValueMap& hint);
    static std::string getHintText(const ValueMap& hint, int id, bool onItem);
    static bool getCanJump(int id, bool onItem);
    static ButtonTitles getAlertButtons(bool jump);
    void doWarp(int back);

    // Pictures. The two builders give null when the entry has no picture.

    Node* createHintSprite(const ValueMap& hint, ShowType view);
    Node* createAnswerSprite(int index, ShowType view);
    static void addFingerAnimate(Node* node, const ValueMap& hint);
    static void addItemSprite(Node* node, bool onItem, const ValueMap& hint);
    static bool addCameraSprite(Node* node, const ValueMap& hint);
    static void addCommentSprite(Node* node, ShowType view, bool onItem);
    static void createIconImage(Node* node, bool onItem, bool lowerRight, Node* icon);

    // The state that a picture shows

    /// Puts the room into the state that the hint speaks of, until `resetFlagOnHint`.
    void enableFlagOnHint(const ValueMap& hint, bool onItem, int id);
    void openShelf(int back, int shelf);
    void setTemporaryFlagForPicture(const std::string& key, int value);
    void resetFlagOnHint();

    std::vector<SavedFlag> savedTemporaryFlags_;
    std::vector<SavedFlag> savedOtherFlags_;
    double hintFlagID_ = 0;
    int hintPrice_ = 0;
    ValueVector hints_;
    /// The last index of the unbroken run of released entries; -1 when there is none.
    int releasedNum_ = -1;
    bool didReleasingHint_ = false;

    Size cellSize_;
    Handle<Sprite> collectionFrame_;
    Handle<ProgressBar> progressBar_;
    Handle<VLCollectionView> collectionView_;
};

} // namespace obrin
