/*
 * Puts a pattern pad on a view, keeps track of the live pads, and shows pointing fingers.
 * addPatternSprite creates the pad, configures it from its group and attaches it; an answer view
 * then gets the solution drawn with a finger following, while a live view gets the pad registered
 * in the list for the stage or the pop-up. clearPatternSprites empties those lists again. The
 * finger methods share addFinger, which sizes, places and names the sprite, and they take their
 * points as fractions of the view.
 */
#include "Classes/Runtime/SupplementsManager.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Gadgets/PatternSprite.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"

namespace obrin {

namespace {

constexpr std::string_view where = "pattern";
constexpr int fingerZOrder = 999;
/// In widths of the view.
constexpr double fingerWidth = 0.2;
/// Enough to show how the pad works.
constexpr std::size_t areasInDemonstration = 5;

/// Once its answer is given the pad has done its part, and showing how to draw on it would only mislead.
bool isSolved(const ValueMap& group)
{
    // A flag of 0 or less means that the group names none, and such a pad counts as unsolved.
    const Value& flag = group["answer"]["enFlagID"];
    return flag.asDouble() > 0 && DataManager::getInstance()->getEnableFlagWithFlagID(flag.asDouble());
}

void configure(PatternSprite& pad, const Node& view, const ValueMap& group)
{
    // Widths of the view; no line or square is wider than the view itself.
    const auto widthOf = [&group](std::string_view key, double fallback) {
        return titleRange::numberIn(group, key, titleFields::fraction, fallback, where);
    };
    // On a view of 600 by 800, a radius of 0.02 gives 12 units, while a missing one falls back to
    // a hundredth of the height, 8 units.
    const double radius = group.has("radius") ? widthOf("radius", 0) * view.width() : 0.01 * view.height();
    const double startWidth = widthOf("startAreaWidth", 0);
    // The end area defaults to 65% of the start area: a start width of 0.2 gives 0.13.
    const double endWidth = widthOf("endAreaWidth", 0.65 * startWidth);

    pad.setPosition(view.size().center());
    pad.setStartAreas(gadgetData::fractions(group["startPoses"].asVector(), where));
    pad.setAllowDuplicate(group["allowDuplicate"].asBool());
    pad.setCenteringAnchor(group["centeringAnchor"].asBool());
    pad.setLineWidth(radius * view.scale());
    // The pad's own scale multiplies whatever it draws, so sizes given in view units are divided
    // by it first. With a radius of 8 and a pad scale of 2, the dot is set to 8 and appears 16
    // wide.
    pad.setDotWidth(2 * radius / pad.scale());
    pad.setStartAreaWidth(startWidth * view.width() / pad.scale());
    pad.setEndAreaWidth(endWidth * view.width() / pad.scale());
    pad.setLineColor(withAlpha(colors::white, 255));
    if (group.has("needStartIndex"))
        pad.setNeedStartIndexs({group["needStartIndex"].asInt()});
    pad.setPlaySE(group["playSE"].asString());
}

// Turns each character into an area number and drops those the pad lacks, because showAnswer uses
// the results as indexes into the start areas. A dropped area leaves no gap: its neighbours in the
// answer are joined directly.
std::vector<int> areasOf(std::string_view answer, const PatternSprite& pad)
{
    std::vector<int> areas;
    for (const char& code : titleRange::textIn(answer, where, "answer")) {
        if (const int area = AnswerManager::transformStringToNumber({&code, 1}); pad.hasArea(area))
            areas.push_back(area);
        else
            logWarning("The pattern \"%s\" passes area %d, which its pad does not have", answer, area);
    }
    return areas;
}

/// Draws the path, and lets a finger follow it.
void showAnswer(PatternSprite& pad, Node* view, std::string_view answer)
{
    const std::vector<int> areas = areasOf(answer, pad);
    // A path needs two ends; with fewer, neither a dot nor a finger is shown.
    if (areas.size() < 2)
        return;

    std::vector<Vec2> path;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        pad.drawDotOnPattern(pad.getCenterOnStartArea(areas[i]));
        if (i > 0)
            pad.drawLineOnPattern(pad.getCenterOnStartArea(areas[i - 1]), pad.getCenterOnStartArea(areas[i]));
        // The pad draws at centres in its own units, whereas the finger wants the areas'
        // fractions, so the path is collected separately.
        path.push_back(pad.getStartAreas()[areas[i]]);
    }
    if (FingerSprite* finger = SupplementsManager::addFinger(view, path.front(), false))
        finger->dragAnimate(path, view);
}

} // namespace

void SupplementsManager::addPatternSprite(Node* node, bool onPopUp, const ValueMap& entry, ShowType view)
{
    PatternSprite* pad = PatternSprite::create(node);
    if (!pad)
        return;

    const ValueMap& group = DataManager::getCustomSupplementsMap("pattern", entry);
    configure(*pad, *node, group);
    node->addChild(pad);

    // Just the live pad is registered. Other views that are not answers show it undrawn and leave
    // the lists alone.
    if (DataManager::isShowTypeAnswer(view))
        showAnswer(*pad, node, group["answer"]["answer"].asString());
    else if (view == ShowType::Live)
        getPatternSprites(onPopUp).push_back(pad);
}

void SupplementsManager::clearPatternSprites(bool onPopUp)
{
    // Clearing the stage clears the pop-up as well, but clearing the pop-up leaves the stage's
    // list as it is. Stage pads are merely forgotten here, while pop-up pads are also taken off
    // their parent.
    if (!onPopUp)
        live_.patternList.clear();
    for (PatternSprite* pad : live_.popUpPatternList)
        pad->removeFromParent();
    live_.popUpPatternList.clear();
}

void SupplementsManager::addPatternFingerAction(Node* node, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = DataManager::getCustomSupplementsMap("pattern", entry);
    std::vector<Vec2> path = gadgetData::fractions(group["startPoses"].asVector(), where);
    if (view != ShowType::Live || path.empty() || isSolved(group))
        return;
    FingerSprite* finger = addFinger(node, path.front(), false, FingerDirectionX::Right, FingerDirectionY::Above);
    if (!finger)
        return;

    // Taken before the path is cut: with nine areas the finger traces the first five and then
    // rests on the ninth.
    const Vec2 rest = node->size().at(path.back());
    path.resize(std::min(path.size(), areasInDemonstration));
    finger->setOpacity(0);
    finger->run(act::sequence({
        FingerSprite::traceAction(path, node->size(), 0.3),
        act::call([finger, rest] { finger->setPointedPosition(rest); }),
    }));
}

FingerSprite* SupplementsManager::addFinger(Node* node, Vec2 point, bool animate, FingerDirectionX x,
                                            FingerDirectionY y, long long times)
{
    FingerSprite* finger = node ? FingerSprite::create("finger_hint.png", point, x, y) : nullptr;
    if (!finger)
        return nullptr;

    // The scale makes the finger a fifth of the view's width whatever the picture's size: a
    // 150-wide picture on a 600-wide view gets 0.8.
    finger->setScale(node->width() * fingerWidth / finger->width());
    finger->setPointedPosition(node->size().at(point));
    finger->setName(fingerName);
    node->addChild(finger, fingerZOrder);
    if (animate)
        finger->pointAnimate(times);
    return finger;
}

Action SupplementsManager::addFingerTapAction(Node* node, Vec2 point, FingerDirectionX x, FingerDirectionY y,
                                              double seconds)
{
    constexpr double swell = 1.2;
    // Scaling is relative, so the way back is 1/1.2, which returns exactly to the starting size; a
    // factor of 0.8 would end at 0.96. The finger then removes itself.
    const Action pulse =
        act::sequence({act::scaleBy(seconds / 2, swell), act::scaleBy(seconds / 2, 1 / swell), act::removeSelf()});

    // Captures by copy, since the action runs after this function has returned and its parameters
    // are gone.
    const Action add = act::tween(0, [=](Node& view, double) {
        if (FingerSprite* finger = addFinger(&view, point, false, x, y))
            finger->run(pulse);
    });
    // Adding the finger takes no time of its own, so the wait holds the caller's sequence for as
    // long as the pulse lasts.
    return act::sequence({act::on(node, add), act::wait(seconds)});
}

} // namespace obrin
