#include "Engine/Widgets/HitTest.h"

#include "Engine/Widgets/ScrollView.h"

namespace obrin {
namespace {

bool covers(const Node& node, Vec2 location)
{
    const Rect bounds{{}, node.size()};
    // The box rules out a node that is scaled to nothing, whose own space cannot be reached.
    const Rect box = node.toWorldTransform().apply(bounds);
    return box.size.width > 0 && box.size.height > 0 && bounds.contains(node.toLocal(location));
}

} // namespace

bool showsAt(const Node& node, Vec2 location)
{
    for (const Node* each = &node; each; each = each->parent()) {
        const bool limits = each == &node || dynamic_cast<const ScrollView*>(each);
        if (!each->isVisible() || (limits && !covers(*each, location)))
            return false;
    }
    return true;
}

} // namespace obrin
