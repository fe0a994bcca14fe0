/*
 * Decides whether a touch falls into an area of the view and what the area does with it.
 * isContained does the geometry, and manageTouchStart offers the touch to one area, recording it
 * and starting its actions if it is accepted. The answer tells the caller's search to stop or go
 * on to the next area. resetTouchInfo has to come before a new touch, because recording one of the
 * two maps does not clear the other.
 */
#include "Classes/Runtime/TouchManager.h"

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Log.h"

#include <algorithm>
#include <cmath>

namespace obrin {

namespace {

constexpr double fullCircle = 360;

/// Degrees clockwise from twelve o'clock.
double bearingOf(Vec2 direction)
{
    // The arguments are swapped on purpose, which puts zero at the top and counts clockwise: (1,
    // 0) gives 90, and (-1, 0) gives -90, returned as 270.
    const double degrees = radiansToDegrees(std::atan2(direction.x, direction.y));
    return degrees < 0 ? degrees + fullCircle : degrees;
}

bool isInSector(const ValueMap& area, Vec2 direction)
{
    double start = area["startAngle"].asDouble();
    if (start < 0)
        start += fullCircle;
    const double extent = area.has("degree") ? area["degree"].asDouble() : fullCircle;

    const double bearing = bearingOf(direction);
    // Measures clockwise from the start, across twelve o'clock if need be. For a start of 330 and
    // a degree of 60, a bearing of 10 is 40 along and inside, while 40 is 70 along and outside.
    // The start itself belongs to the sector, the end does not.
    return (start <= bearing ? bearing - start : bearing + fullCircle - start) < extent;
}

bool priorityWarpHolds(const Value& warp)
{
    if (warp.isNull())
        return false;
    const DataManager* data = DataManager::sharedManager();
    // Either key may hold the flag; the larger wins, and 0 or less asks for none. The flagIDs must
    // hold as well.
    const double flag = std::max(warp["flag"].asDouble(), warp["flagID"].asDouble());
    return data->getEnableFlagWithFlagIDs(warp["flagIDs"].asVector()) &&
           (flag <= 0 || data->getEnableFlagWithFlagID(flag));
}

} // namespace

void TouchManager::resetTouchInfo()
{
    touchedMap_.clear();
    priorityWarpMap_.clear();
    AnswerManager::getInstance()->setCustomActionKey_1({});
    AnswerManager::getInstance()->setCustomActionKey_2({});
}

Vec2 TouchManager::pointOnView(const Node* view, Vec2 location)
{
    return location - view->boundingBox().origin;
}

bool TouchManager::isContained(Node* view, const ValueMap& touchMap, Vec2 point)
{
    const Size size = view->boundingBox().size;
    const Vec2 origin = size.at(touchMap["x"].asDouble(), touchMap["y"].asDouble());
    const double radius = size.width * touchMap["radius"].asDouble();

    Rect bounds{origin, {size.width * touchMap["width"].asDouble(), size.height * touchMap["height"].asDouble()}};
    bool inside = bounds.contains(point);
    // A positive radius replaces the rectangle: x and y then mean the centre instead of the lower
    // left corner. The radius is a fraction of the width alone, so the shape stays round on any
    // view.
    if (radius > 0) {
        bounds = {origin - Vec2{radius, radius}, {2 * radius, 2 * radius}};
        inside = origin.distanceTo(point) < radius && isInSector(touchMap, point - origin);
    }

    if (inside)
        SupplementsManager::addDebugSprite(view, bounds);
    return inside;
}

TouchSearch TouchManager::manageTouchStart(const ValueMap& touchMap, const Touch* touch, Node* view, bool fromPopUp)
{
    // Comes before the area's own conditions, so a warp that holds wins even where the area would
    // refuse the touch.
    if (priorityWarpHolds(touchMap["priorityWarp"])) {
        priorityWarpMap_ = touchMap["priorityWarp"].asMap();
        return TouchSearch::Stop;
    }

    if (touchMap["stopSE"].asBool())
        Common::stopAllSE();

    if (checkTouchEnable(touchMap)) {
        touchedMap_ = touchMap;
        CustomActionManager* script = SupplementsManager::getInstance()->getCustomActionManager();
        script->touchBeganAction(touchMap["customActionKey"].asString(), view);
        dragAction(true, touch, view, fromPopUp);
        return TouchSearch::Stop;
    }

    // A refused area still blocks those after it unless it lets touches through.
    if (!touchMap["touchThrough"].asBool())
        return TouchSearch::Stop;
    logInfo("タッチ検索続行");
    return TouchSearch::GoOn;
}

Node* TouchManager::createDisableLayer()
{
    return SupplementsManager::createDisableLayer();
}

} // namespace obrin
