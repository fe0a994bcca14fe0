#pragma once

#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Runtime/MainSpriteDelegate.h"

namespace obrin {

class PopUpLayer;
class ValueMap;
struct Touch;

/// The stage view: the picture of the current back with all that lies on it, and the road that a tap on it takes
/// from the touch area through its keys to its effects and its warp.
class MainSprite : public EscapeStageSprite {
public:
    /// The rectangle's origin is the view's centre. A back without a picture is empty, but can still be played.
    static MainSprite* create(const Rect& rect, bool withSupplements);
    bool init(const Rect& rect, bool withSupplements);

    void setDelegate(MainSpriteDelegate* delegate) { delegate_ = delegate; }

    /// Both of the steps below.
    void dress();
    void addSupplements();
    /// Lets the room's script add to the back, and starts the back's looping sound.
    void backCustomAction();
    /// Shows the current back: in this view, or in a new one through the delegate.
    void reloadSprite(ReplaceType type);
    /// A back of 0 or below leads nowhere.
    void warp(int back, ReplaceType type);

    /// Opens the close-up of the item that the play state names.
    void showPopUp();
    /// The close-up that is open over this view, if any.
    PopUpLayer* popUp() const;
    /// Touches are swallowed during the wait.
    void delayAndCallBack(double delay, std::function<void()> callback);

private:
    bool showBackPicture();
    void fillArea();
    void addEventListner();
    bool touchBegan(const Touch& touch);
    void shaken();
    void manageTouchMap();
    void manageDataByTouch(const ValueMap& map);

    MainSpriteDelegate* delegate_ = nullptr;
    /// The size on screen that it was made for.
    Size area_;
    /// False for a touch that was overtaken: by a shake, or by a new view.
    bool touchCounts_ = false;
    /// The title has been cleared, and its play state wiped: a tap that still goes on changes nothing of it.
    bool titleEnded_ = false;
};

} // namespace obrin
