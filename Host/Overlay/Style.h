#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <string_view>

namespace obrin {
class Label;
class Node;
} // namespace obrin

/// The look of what the host shows. It is drawn from shapes, so it needs none of the game's pictures.
namespace obrin::host::style {

inline constexpr Color4B teal{2, 157, 143};
inline constexpr Color4B paleTeal{205, 232, 227};
inline constexpr Color4B paper{253, 249, 240};
inline constexpr Color4B ink{71, 83, 85};
inline constexpr Color4B gold{245, 183, 56};
inline constexpr Color4B shade{14, 29, 27, 225};

/// Anchored at its centre.
Node* roundedBox(Size size, double radius, Color4B color);
/// Centred, and wrapped when a width is given.
Label* label(std::string_view text, double fontSize, Color4B color, double width = 0);

} // namespace obrin::host::style
