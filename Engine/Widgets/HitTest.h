#pragma once

#include "Engine/Base/Geometry.h"

namespace obrin {

class Node;

/// Whether the node shows at this point of the window: the point lies within its size and within every scroll view
/// around it, and neither the node nor an ancestor is hidden.
bool showsAt(const Node& node, Vec2 location);

} // namespace obrin
