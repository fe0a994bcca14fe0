/*
 * Answers questions about the screen by walking the node tree of the running scene and the
 * overlay. The walk lists the nodes in drawing order, so the end of the list is what lies in
 * front, and a search for a dialog starts there. Whatever is drawn before the front dialog counts
 * as out of reach. Nothing is kept between calls, so each answer holds only for the current frame.
 */
#include "Tests/Replay/Driver/Sight.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Runtime/AnimateLayer.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/SideBarLayer.h"
#include "Classes/Runtime/TouchManager.h"
#include "Classes/Scenes/ClearScene.h"
#include "Classes/Scenes/CorporationScene.h"
#include "Classes/Scenes/EscapeCollectionScene.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Classes/Utils/CustomAlert.h"
#include "Classes/Utils/VLLoadingScene.h"
#include "Classes/Widgets/LoadingLayer.h"
#include "Engine/Base/Backwards.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/HitTest.h"
#include "Engine/Widgets/MenuItem.h"
#include "Host/DesktopHost.h"
#include "Host/Overlay/Panel.h"

#include <algorithm>

namespace obrin::replay::sight {
namespace {

template <class T>
bool is(const Node* node)
{
    // Derived classes match too, and a null node matches nothing.
    return dynamic_cast<const T*>(node) != nullptr;
}

void collect(Node* node, NodeList& nodes)
{
    const auto& children = node->children();
    // Relies on the children being sorted by z-order. With children at -1, 0 and 2, the first is
    // listed before its parent and the other two after it.
    const auto inFront = std::ranges::find_if(children, [](const Node* child) { return child->zOrder() >= 0; });
    std::for_each(children.begin(), inFront, [&](Node* child) { collect(child, nodes); });
    nodes.push_back(node);
    std::for_each(inFront, children.end(), [&](Node* child) { collect(child, nodes); });
}

/// Of the scene and the overlay, in drawing order.
NodeList allNodes()
{
    NodeList nodes;
    if (Scene* running = Director::getInstance()->runningScene())
        collect(running, nodes);
    // Added last, so the overlay's panels count as in front of everything in the scene.
    collect(Director::getInstance()->overlay(), nodes);
    return nodes;
}

bool isDialog(const Node* node)
{
    return is<CustomAlert>(node) || is<host::Panel>(node);
}

bool swallowsTouches(const Node* node)
{
    // One of these layers is a matter of its name, the others of their type.
    return node->name() == AnswerManager::disableLayerName || is<AnimateLayer>(node) || is<LoadingLayer>(node) ||
           is<VLLoadingScene>(node);
}

bool isOpeningOrClosing(const Node* node)
{
    // Goes by the flag's value and not its name: the side bar counts as moving while this is
    // false.
    if (const auto* sideBar = dynamic_cast<const SideBarLayer*>(node))
        return !sideBar->getIsAnimated();
    // An alert at rest runs no actions of its own; actions on its children are not looked at.
    return is<CustomAlert>(node) && node->runningActionCount() > 0;
}

} // namespace

std::string scene()
{
    constexpr std::pair<bool (*)(const Node*), std::string_view> names[]{
        {is<CorporationScene>, "splash"}, {is<EscapeLoadingScene>, "loading"},       {is<GameScene>, "stage"},
        {is<ClearScene>, "clear"},        {is<EscapeCollectionScene>, "collection"},
    };
    const Scene* running = Director::getInstance()->runningScene();
    // Compares the scene's layer and not the scene itself. A layer that is not in the table gives
    // an empty name, just as no scene does.
    for (const auto& [matches, name] : names) {
        if (running && matches(running->layer()))
            return std::string(name);
    }
    return {};
}

std::string whatIsPending()
{
    // Asked first, since such work counts even while the director is stopped.
    if (host::DesktopHost::getInstance()->hasPendingWork())
        return "a download or a worker task";
    // Nothing in the scene can end before the game goes on.
    if (Director::getInstance()->isStopped())
        return {};
    if (Director::getInstance()->isChangingScene())
        return "a change of scene";

    const NodeList nodes = allNodes();
    // From front to back, so the first node that decides wins. A dialog at rest ends the search:
    // whatever is busy behind it does not keep the player from answering. A loading layer in front
    // of the same dialog is met earlier and does count.
    for (const Node* node : backwards(nodes)) {
        if (swallowsTouches(node))
            return "a layer that swallows touches";
        // Must come before the test for a dialog, or an alert that is still moving would pass for
        // one that waits.
        if (isOpeningOrClosing(node))
            return "a dialog that opens or closes";
        if (isDialog(node))
            return {};
    }
    // These scenes are taken to move on without the player, so being in one is itself a wait,
    // unless a dialog at rest has ended the search above.
    if (const std::string name = scene(); name == "splash" || name == "loading")
        return "the " + name + " scene";
    if (GameScene::running() && TouchManager::getInstance()->getIsManagingTouch())
        return "the keys of a tap";
    return {};
}

Node* frontDialog()
{
    const NodeList nodes = allNodes();
    // The last in drawing order, so of two open dialogs the upper one.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), isDialog);
    return found == nodes.rend() ? nullptr : *found;
}

NodeList nodesInReach()
{
    NodeList nodes = allNodes();
    // Drops everything drawn before the dialog but keeps the dialog itself. The dialog comes from
    // a second walk, which finds the same nodes because nothing changes the tree in between.
    if (const Node* dialog = frontDialog())
        nodes.erase(nodes.begin(), std::ranges::find(nodes, dialog));
    std::erase_if(nodes, [](const Node* node) {
        // The centre alone decides: a node that is half off the screen counts only if its middle
        // is still on it.
        const Vec2 center = centerOf(*node);
        return !Rect{{}, windowSize}.contains(center) || !showsAt(*node, center);
    });
    return nodes;
}

std::vector<std::string> texts()
{
    std::vector<std::string> found;
    for (const Node* node : nodesInReach()) {
        // Fully transparent labels are left out here, though they may remain in `nodesInReach`.
        if (!textOf(*node).empty() && node->displayedOpacity() > 0)
            found.emplace_back(textOf(*node));
    }
    return found;
}

Vec2 centerOf(const Node& node)
{
    return node.toWorld(node.size().center());
}

std::string_view textOf(const Node& node)
{
    const auto* label = dynamic_cast<const Label*>(&node);
    return label ? label->text() : std::string_view();
}

std::string_view pictureOf(const Node& node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // A sprite without a frame gives an empty name, as does a node that is no sprite.
    return sprite && sprite->frame() ? sprite->frame()->name() : std::string_view();
}

bool isEnabled(const Node& node)
{
    const auto* button = dynamic_cast<const MenuItem*>(&node);
    // Climbs to the root, so a label inside a switched-off menu item is disabled too.
    return (!button || button->isEnabled()) && (!node.parent() || isEnabled(*node.parent()));
}

} // namespace obrin::replay::sight
