/*
 * Draws the stroke of a finger across numbered areas and builds a passcode from the areas it
 * reaches. A drag goes to startStroke while lines_ is empty and to continueStroke after that; both
 * hand a reached area to reach, which moves the anchor, opens a new line and appends the area's
 * code. The passcode itself is held by AnswerManager, so lines_ and that text have to grow and be
 * wiped together, as reach and clear do.
 */
#include "Classes/Gadgets/PatternSprite.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/DrawNode.h"
#include "Engine/Graphics/Pictures.h"

#include <algorithm>

namespace obrin {

PatternSprite* PatternSprite::create(const Node* parent)
{
    return makeAndInit<PatternSprite>(parent);
}

bool PatternSprite::init(const Node* parent)
{
    if (!parent)
        return false;

    const std::string_view longPicture =
        DataManager::getInstance()->getCodingVersion() == 4 ? "empty_long_24.png" : "empty_long.png";
    logInfo("%s name:%s", "init", longPicture);
    SpriteFrame* picture =
        Pictures::getInstance()->frameNamed(parent->width() == parent->height() ? emptyPicture : longPicture);
    if (!picture)
        return false;

    setFrame(picture);
    // The frame must be set first, because the scale is taken from its width: a picture 100 wide
    // on a parent 300 wide gets 3.
    setScale(parent->width() / width());
    setCascadeOpacity(true);
    return true;
}

bool PatternSprite::hasArea(int index) const
{
    return index >= 0 && index < std::ssize(startAreas_);
}

Vec2 PatternSprite::getCenterOnStartArea(int index) const
{
    if (!hasArea(index))
        return {};
    // An area given by its corner is moved by half the start width to its centre. On a 200 by 200
    // pad with a start width of 40, the corner (0.25, 0.5) becomes (50, 100) and then (70, 120).
    const double toCenter = centeringAnchor_ ? 0 : startAreaWidth_ / 2;
    return size().at(startAreas_[index]) + Vec2{toCenter, toCenter};
}

bool PatternSprite::isInside(Vec2 point, int area, double side) const
{
    const Size square{side, side};
    return Rect{getCenterOnStartArea(area) - square.center(), square}.contains(point);
}

bool PatternSprite::mayStartAt(int area) const
{
    return needStartIndexes_.empty() || std::ranges::count(needStartIndexes_, area) > 0;
}

// Refuses the area reached last, since the finger may stay inside it for many drags, and then
// counts the code's first character in the passcode. With duplicates allowed the limit is 2, so a
// second pass is accepted and a third refused.
bool PatternSprite::mayReach(int area, bool onItem) const
{
    const std::string code = AnswerManager::transformNumberToString(area);
    const std::string passcode = AnswerManager::getInstance()->getPasscode(onItem);
    if (code.empty() || passcode.ends_with(code))
        return false;
    return std::ranges::count(passcode, code.front()) < (allowDuplicate_ ? 2 : 1);
}

void PatternSprite::drag(Vec2 point, bool onItem)
{
    if (lines_.empty())
        startStroke(point, onItem);
    else
        continueStroke(point, onItem);
}

void PatternSprite::startStroke(Vec2 point, bool onItem)
{
    for (int area = 0; hasArea(area); ++area) {
        if (mayStartAt(area) && isInside(point, area, startAreaWidth_))
            return reach(area, onItem);
    }
}

void PatternSprite::continueStroke(Vec2 point, bool onItem)
{
    // Ends one past the last area when no square holds the point, and hasArea then turns that
    // index down.
    int area = 0;
    while (hasArea(area) && !isInside(point, area, endAreaWidth_))
        ++area;

    const bool reached = hasArea(area) && mayReach(area, onItem);
    // Has to come before reach, which moves strokeAnchor_ and puts a new line at the back, while
    // the old line still needs its end pinned to the area's centre.
    drawSegment(*lines_.back(), strokeAnchor_, reached ? getCenterOnStartArea(area) : point);
    if (reached)
        reach(area, onItem);
}

void PatternSprite::reach(int area, bool onItem)
{
    strokeAnchor_ = getCenterOnStartArea(area);
    addNewLine(strokeAnchor_);
    AnswerManager::getInstance()->appendPasscode(AnswerManager::transformNumberToString(area), onItem);
}

void PatternSprite::addNewLine(Vec2 point)
{
    Common::playSE(playSE_);
    lines_.emplace_back(drawLineOnPattern(point, point));
    drawDotOnPattern(point);
}

void PatternSprite::drawSegment(DrawNode& line, Vec2 from, Vec2 to) const
{
    const double viewScale = parent() ? parent()->scale() : 1;
    line.clear();
    // Both scales are divided out: a width of 6 under a view scaled by 1.5 and a pad scaled by 2
    // is drawn 2 wide in the pad's units.
    line.drawLine(from, to, lineWidth_ / (viewScale * scale()), lineColor_);
}

DrawNode* PatternSprite::drawLineOnPattern(Vec2 from, Vec2 to)
{
    DrawNode* line = DrawNode::create();
    drawSegment(*line, from, to);
    addChild(line);
    return line;
}

void PatternSprite::drawDotOnPattern(Vec2 point)
{
    DrawNode* dot = DrawNode::create();
    dot->drawDot(point, dotWidth_, lineColor_);
    addChild(dot);
}

void PatternSprite::end(bool onItem)
{
    // One line means that a single area was reached, which is no pattern. Otherwise the loose
    // line's node goes but its handle stays in lines_, so check still counts two or more.
    if (lines_.size() < 2)
        clear(onItem);
    else
        lines_.back()->removeFromParent();
}

void PatternSprite::clear(bool onItem)
{
    removeAllChildren();
    lines_.clear();
    AnswerManager::getInstance()->resetPasscode(onItem);
}

void PatternSprite::check(Node* view, const ValueMap& answer, const ValueMap& pattern, bool onItem,
                          std::function<void(bool)> done)
{
    const std::string passcode = AnswerManager::getInstance()->getPasscode(onItem);
    const bool right = !passcode.empty() && passcode == answer["answer"].asString() &&
                       AnswerManager::checkCustomActionAnswerable(answer);
    if (!view)
        view = this;

    Action response;
    if (right) {
        response = act::wait(0.2);
    } else {
        Common::playSE(pattern["incorrectPlaySE"].asString());
        // A lone area earns no shake, and lines_ has to be counted before clear empties it.
        if (const std::string shaken = pattern["shakeSupName"].asString(); lines_.size() >= 2 && !shaken.empty())
            response = act::on(view->childNamed(shaken), gadgetData::shake(0.02 * view->width()));
        clear(onItem);
    }
    view->run(
        act::sequence({response, act::call([right, done = std::move(done)] { gadgetData::notify(done, right); })}));
}

} // namespace obrin
