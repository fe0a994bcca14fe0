#pragma once

#include "Classes/Core/Achievement.h"
#include "Engine/Graphics/ColorLayer.h"

namespace obrin {

class Sprite;

/// The layout of a stamp card.
enum class StampType {
    /// One row of five places, the last of which pays five coins.
    FiveInARow = 1,
};

/// Dims the screen and shows the stamp card in a dialog. A claimed achievement or a watched video adds a stamp, and a
/// full card pays its bonus and starts again.
class StampLayer : public ColorLayer {
public:
    using OnClose = std::function<void()>;
    using OnStamped = std::function<void(bool byMovie)>;

    /// Adds `count` stamps once the card is on screen. When they are saved, the achievement is claimed.
    static StampLayer* create(int count, StampType type, Achievement achievement, OnClose onClose, OnStamped onStamped);
    static StampLayer* create(int count, StampType type, OnClose onClose, OnStamped onStamped);
    static StampLayer* create(int count, OnClose onClose);
    static StampLayer* create(OnClose onClose);
    bool init(int count, StampType type, Achievement achievement, OnClose onClose, OnStamped onStamped);

    StampType getStampType() const { return stampType_; }
    void setStampType(StampType type) { stampType_ = type; }
    /// The stamps that videos can earn in a day.
    static constexpr int getMaxCount() { return 2; }

private:
    void showAlert(int count, bool byMovie);
    Sprite* createStampCard() const;
    static Sprite* addStamp(Node* card, int place);
    static void addBonusSprite(Node* card, int filled, bool fadeIn);

    void pushStamp(Node* card, int count, bool byMovie, const std::function<void()>& done);
    static Action landStamp(Node* card, int place);
    static Action renewCard(Node* card);
    void saveStampCounts(int coins, int stamps, bool byMovie);

    void checkConditionOfReward();
    void showNoVideoAlert();
    void close();

    OnClose onClose_;
    OnStamped onStamped_;
    StampType stampType_ = StampType::FiveInARow;
    Achievement achievement_ = Achievement::None;
    int nowStampCount_ = 0;
    /// How often in a row no video was ready.
    int noVideoCount_ = 0;
};

} // namespace obrin
