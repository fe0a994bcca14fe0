/*
 * Turns the words of a script step into a function that gives a point on the screen, or nothing
 * while the thing is not there. The words are read once, but nodes are searched for at each call
 * and never kept, as the scene may have changed in between. Most kinds filter the nodes within the
 * player's reach, while the stage's view and its close-up are measured directly.
 */
#include "Tests/Replay/Script/Places.h"

#include "Classes/Core/ObrinCommon.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/TopMenuSprite.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Replay/Driver/Sight.h"
#include "Tests/Replay/Script/Step.h"

#include <algorithm>
#include <cmath>

namespace obrin::replay {
namespace {

using Match = std::function<bool(const Node&)>;

Vec2 readPair(Step& step)
{
    const double x = step.number();
    return {x, step.number()};
}

/// Fractions of a node of the stage.
Place within(Step& step, const Node* (*find)(const MainSprite&))
{
    return [fraction = readPair(step), find]() -> std::optional<Vec2> {
        const GameScene* stage = GameScene::running();
        // An open dialog covers the stage, so there is no such place until it closes. The
        // fractions (0.5, 0.5) give the node's middle.
        const Node* node = stage && !sight::frontDialog() ? find(*stage->mainSprite()) : nullptr;
        return node ? std::optional(node->toWorld(node->size().at(fraction))) : std::nullopt;
    };
}

/// The centres of the matching nodes that can be pressed, in drawing order.
std::vector<Vec2> centersOf(const Match& matches)
{
    std::vector<Vec2> centers;
    for (const Node* node : sight::nodesInReach()) {
        // A switched-off button counts as absent, so a script can wait for it to become usable.
        if (matches(*node) && sight::isEnabled(*node))
            centers.push_back(sight::centerOf(*node));
    }
    return centers;
}

/// The match in front; with "number N" after it, the Nth as one reads.
Place matching(Step& step, Match matches)
{
    // 0 means that no number was given.
    const int number = step.accept("number") ? step.integer() : 0;
    return [matches = std::move(matches), number]() -> std::optional<Vec2> {
        std::vector<Vec2> centers = centersOf(matches);
        // Without a number one match is enough; "number 3" needs at least three.
        if (std::ssize(centers) < std::max(number, 1))
            return std::nullopt;
        if (number <= 0)
            return centers.back();
        // Rows from top to bottom, as y grows upwards, and each row from left to right. Rounding
        // keeps small differences in height within one row: (300, 100.2), (100, 99.8) and (50,
        // 400) come out as 50, 100, 300.
        std::ranges::sort(centers, {}, [](Vec2 center) { return std::pair(-std::round(center.y), center.x); });
        return centers[number - 1];
    };
}

/// Whether the text is what the format gives for some arguments.
bool fitsFormat(std::string_view text, std::string_view format)
{
    const std::size_t sign = format.find('%');
    if (sign == std::string_view::npos)
        return text == format;
    if (!text.starts_with(format.substr(0, sign)))
        return false;
    // Skips from the percent sign past the letter that ends the argument: "%02d coins" leaves "
    // coins". If no such letter follows, nothing is left of the format.
    const std::string_view rest =
        format.substr(std::min(format.find_first_of("dfs%", sign + 1), format.size() - 1) + 1);
    // Tries every length for the argument, from one character up, as its end is not marked. For
    // "Hint 12 of 30" and "Hint %d of %d", the first argument fails as "1" and fits as "12". What
    // the argument consists of is not checked.
    for (std::size_t start = sign + 1; start <= text.size(); ++start) {
        if (fitsFormat(text.substr(start), rest))
            return true;
    }
    return false;
}

Place withText(Step& step)
{
    return matching(step, [text = step.word()](const Node& node) { return sight::textOf(node) == text; });
}

Place withTextOfKey(Step& step)
{
    // Looked up once, while the step is read; the place then keeps this text.
    const std::string format = ObrinCommon::getSystemMessage(step.word());
    return matching(step, [format](const Node& node) { return fitsFormat(sight::textOf(node), format); });
}

Place withPicture(Step& step)
{
    return matching(step, [name = step.word()](const Node& node) { return sight::pictureOf(node) == name; });
}

Place withName(Step& step, std::string name)
{
    return matching(step, [name = std::move(name)](const Node& node) { return node.name() == name; });
}

Place itemBox(Step& step)
{
    return matching(step, [item = step.integer()](const Node& node) {
        const GameScene* stage = GameScene::running();
        // Compares nodes instead of returning the box's own centre, so a box behind a dialog or
        // off the screen is not found.
        return stage && stage->topMenu()->itemBox(item) == &node;
    });
}

const Node* stageView(const MainSprite& view)
{
    return &view;
}

const Node* closeUpFrame(const MainSprite& view)
{
    // Null while no close-up is open, which `within` turns into no place.
    return view.popUp() ? view.popUp()->frame() : nullptr;
}

// The word after "arrow" completes the node's name: "left" looks for "arrow_left".
const std::pair<std::string_view, Place (*)(Step&)> kinds[]{
    {"view", [](Step& step) { return within(step, stageView); }},
    {"popup", [](Step& step) { return within(step, closeUpFrame); }},
    {"item", itemBox},
    {"arrow", [](Step& step) { return withName(step, "arrow_" + step.word()); }},
    {"name", [](Step& step) { return withName(step, step.word()); }},
    {"picture", withPicture},
    {"key", withTextOfKey},
};

} // namespace

Place readPlace(Step& step)
{
    if (step.nextIsQuoted())
        return withText(step);
    // A fixed point, given back whatever is on the screen there.
    if (step.nextIsNumber())
        return [point = readPair(step)] { return point; };
    const auto* read = step.choose(kinds, "kind of place");
    // An unknown kind gives an empty function, which must not be called.
    return read ? (*read)(step) : Place();
}

} // namespace obrin::replay
