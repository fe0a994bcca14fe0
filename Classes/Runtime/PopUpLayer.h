#pragma once

#include "Engine/Base/Value.h"
#include "Engine/Graphics/ColorLayer.h"

#include <functional>

namespace obrin {

class EscapeStageSprite;
class Sprite;
struct Touch;

/// The close-up of an item: its picture in a light frame over the dimmed stage, with touch areas of its own.
/// It shows the item and the angle that the play state names, and needs no stage scene beneath it.
class PopUpLayer : public ColorLayer {
public:
    /// `onClose` is called when the player has closed it, not when a touch area removes it.
    static PopUpLayer* create(std::function<void()> onClose = {});
    bool init(std::function<void()> onClose);

    static Color4B getLayerColor();
    /// The square of the frame, at the origin.
    static Rect getItemImageRect();

    /// The enlarged picture, and the parent of the item's supplements. None of these three is ever null.
    Sprite* itemPicture() const;
    Sprite* frame() const;
    /// For pictures that must not spill over the frame's edge.
    Node* clippingNode() const { return clippingNode_; }

    /// Fades the dimming, the frame and all that is in it.
    Action fadeOutAll(double duration);
    void changeAngle(int angle);
    void close();

    /// A touch beside the frame that falls in this part of the screen is left to what lies below.
    Rect getTouchThroughRect() const { return touchThroughRect_; }
    void setTouchThroughRect(const Rect& rect) { touchThroughRect_ = rect; }
    /// The stage view's centre and size.
    Rect getMainRect() const { return mainRect_; }
    void setMainRect(const Rect& rect) { mainRect_ = rect; }
    /// False while it pops in, and once it has begun to close.
    bool getEnable() const { return enable_; }
    void setEnable(bool enable) { enable_ = enable; }
    /// Whether the next item shown gets a close button, which is then the only way to close it.
    bool getShowClose() const { return showClose_; }
    void setShowClose(bool showClose) { showClose_ = showClose; }

protected:
    ~PopUpLayer() override;

private:
    void loadData();
    void addEventListner();
    void showItemImage();
    void popIn();
    void addCloseButton();
    void addSupplements();
    std::string getShowingFileName() const;

    bool touchBegan(const Touch& touch);
    void findTouchedArea(Vec2 location);
    void shaken();
    void manageTouchMap();
    void runKeys(const ValueMap& map, int tappedItem);
    void manageDataByTouch(const ValueMap& map, int tappedItem);
    void dismiss();
    static void forgetShownItem();

    std::function<void()> onClose_;
    ValueMap itemData_;
    Handle<EscapeStageSprite> itemPicture_;
    Handle<Sprite> frame_;
    Handle<Node> clippingNode_;
    Handle<Node> closeButton_;
    Rect touchThroughRect_;
    Rect mainRect_;
    bool enable_ = false;
    bool showClose_ = false;
    /// False for a touch that began too early, or was overtaken by a shake.
    bool touchCounts_ = false;
    bool isRunningKeys_ = false;
    bool isDismissed_ = false;
};

} // namespace obrin
