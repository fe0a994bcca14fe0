/*
 * Builds a draggable piece from its entry and moves it under the finger. init turns the entry's
 * fractions into points of the view once, and drag works out each position from the stored resting
 * place, so successive touches do not accumulate. A piece whose end flag is already set shows its
 * end picture and skips that geometry.
 */
#include "Classes/Gadgets/DragSprite.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Engine/Actions/Actions.h"

#include <algorithm>

namespace obrin {

namespace {

constexpr std::string_view where = "DragSprite";

} // namespace

DragSprite* DragSprite::create(const ValueMap& entry, const Value& answer, Size viewSize)
{
    return makeAndInit<DragSprite>(entry, answer, viewSize);
}

bool DragSprite::init(const ValueMap& entry, const Value& answer, Size viewSize)
{
    using namespace gadgetData;

    // An entry without "end_filename" starts unsolved, whatever its flag says.
    solved_ =
        entry.has("end_filename") && DataManager::getInstance()->getEnableFlagWithFlagID(answer["enFlagID"].asDouble());
    if (!EscapeStageSprite::init(entry[solved_ ? "end_filename" : "name"].asString()))
        return false;

    // The geometry below keeps its defaults here, as drag returns early for a solved piece.
    if (solved_) {
        setPosition(viewSize.center());
        return true;
    }

    defaultPosition_ = viewSize.at(fractions(entry, where));
    setPosition(defaultPosition_);
    selectedDistance_ = viewSize.at(fractions(entry["selected_distance"].asMap(), where));
    endRect_ = {viewSize.at(fraction(entry, "end_x", 0, where), fraction(entry, "end_y", 0, where)),
                {viewSize.width * fraction(entry, "end_width", 0, where),
                 viewSize.height * fraction(entry, "end_height", 0, where)}};
    endFileName_ = entry["end_filename"].asString();
    borderLeft_ = viewSize.width * fraction(entry, "border_left", 0, where);
    borderRight_ = viewSize.width * fraction(entry, "border_right", 1, where);
    borderBottom_ = viewSize.height * fraction(entry, "border_bottom", 0, where);
    borderTop_ = viewSize.height * fraction(entry, "border_top", 1, where);
    return true;
}

void DragSprite::drag(Vec2 touchPoint, Vec2 startPoint, bool pickUp)
{
    if (solved_)
        return;

    // A lift still running would go on adding to the position set below.
    stopAllActions();
    if (pickUp)
        return run(act::moveBy(0.1, selectedDistance_));

    // Not std::clamp: the borders may cross, and then the left and the bottom one win.
    const Vec2 wanted = defaultPosition_ + (touchPoint - startPoint) / scale() + selectedDistance_;
    // With a resting x of 100, a finger moved by 30, a scale of 2 and a lift of 5, wanted.x is 100
    // + 15 + 5 = 120; a right border of 110 holds it at 110.
    setPosition({std::max(borderLeft_, std::min(wanted.x, borderRight_)),
                 std::max(borderBottom_, std::min(wanted.y, borderTop_))});
}

} // namespace obrin
