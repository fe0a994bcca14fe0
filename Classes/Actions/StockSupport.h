#pragma once

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

/// Shared by the files of StockActions, where any node may be null.
namespace obrin::stockSupport {

inline Size sizeOf(const Node* node)
{
    return node ? node->size() : Size{};
}

inline Node* childOf(const Node* parent, std::string_view name)
{
    return parent ? parent->childNamed(name) : nullptr;
}

inline void setZOrder(Node* node, int zOrder)
{
    if (node)
        node->setZOrder(zOrder);
}

inline Action fadeIn(Node* node, double seconds)
{
    return act::on(node, act::fadeIn(seconds));
}

inline Action fadeOut(Node* node, double seconds)
{
    return act::on(node, act::fadeOut(seconds));
}

} // namespace obrin::stockSupport
