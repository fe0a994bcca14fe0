#pragma once

#include "Classes/Runtime/SideBarType.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <functional>

namespace obrin {

class Node;
struct Touch;

/// What the search for a touch area does after it has tried one.
enum class TouchSearch { Stop = 1, GoOn = 2 };

/// Turns a touch on the stage view or in the item pop-up into the touch area that takes it, and runs that area's keys.
///
/// A `view` is the stage view or, with `fromPopUp`, the pop-up. Points are in screen units from the lower left corner
/// of the picture.
class TouchManager : public Singleton<TouchManager> {
public:
    // The start of a touch

    /// Forgets the last touch's area, and the keys that its answer asked for.
    void resetTouchInfo();
    static Vec2 pointOnView(const Node* view, Vec2 location);
    /// Whether the point lies in the area: a rectangle, a circle or a sector, in fractions of the view.
    static bool isContained(Node* view, const ValueMap& touchMap, Vec2 point);
    /// Offers the touch to an area. A shake has no touch.
    TouchSearch manageTouchStart(const ValueMap& touchMap, const Touch* touch, Node* view, bool fromPopUp);

    /// Whether the play state lets the area take a touch. It sounds for some refusals, and vibrates when an item fits.
    static bool checkTouchEnable(const ValueMap& touchMap);
    /// Plays the area's refusal sound, if it has one.
    static void disableAction(const ValueMap& touchMap);

    // Its moves

    /// Drags a piece, draws a pattern, tells the script, or watches for a swipe from the edge. In the pop-up, `view`
    /// is its frame.
    void dragAction(bool isBegan, const Touch* touch, Node* view, bool fromPopUp);
    static void showSideBar(SideBarType type);

    // Its end

    /// Runs one key: on the gadget that it names, or else through the room's script. `completion` hears whether the
    /// tap may go on; a changing picture answers twice, first with false.
    static void customAction(const std::string& key, Node* view, bool fromPopUp, std::function<void(bool)> completion);
    static Node* createDisableLayer();

    // What the present touch has found. At most one of the two maps is filled.

    const ValueMap& getTouchedMap() const { return touchedMap_; }
    void setTouchedMap(ValueMap map) { touchedMap_ = std::move(map); }
    const ValueMap& getPriorityWarpMap() const { return priorityWarpMap_; }
    Vec2 getTouchStartPoint() const { return touchStartPoint_; }
    void setTouchStartPoint(Vec2 point) { touchStartPoint_ = point; }
    /// True while a tap's keys run on a back that can be shaken: no layer could keep a shake out.
    bool getIsManagingTouch() const { return isManagingTouch_; }
    void setIsManagingTouch(bool managing) { isManagingTouch_ = managing; }

private:
    void watchForEdgeSwipe(const Node* view, Vec2 point);

    Vec2 touchStartPoint_;
    ValueMap touchedMap_;
    ValueMap priorityWarpMap_;
    bool isManagingTouch_ = false;
};

} // namespace obrin
