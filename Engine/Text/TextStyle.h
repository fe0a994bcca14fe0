#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace obrin {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// How the letters of a label are painted.
struct TextStyle {
    double fontSize = 12;
    Color4B color = {255, 255, 255, 255};
    Color4B outlineColor;
    double outlineWidth = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// How the lines of a label are broken and placed.
struct TextBox {
    /// A width of 0 never wraps; either side at 0 is as long as the text needs.
    Size fixedSize;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// 0 takes the font's own.
    double lineHeight = 0;
    /// Extra room between two lines.
    double lineSpacing = 0;
};

} // namespace obrin
