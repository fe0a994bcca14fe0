/*
 * Builds the pieces that the host's overlays share, a filled box with round corners and a centred
 * label, and leaves placing them to the caller.
 */
#include "Host/Overlay/Style.h"

#include "Engine/Graphics/DrawNode.h"
#include "Engine/Text/Label.h"

#include <cmath>

namespace obrin::host::style {

Node* roundedBox(Size size, double radius, Color4B color)
{
    constexpr int degreesPerStep = 10;
    const Vec2 pivots[] = {
        {size.width - radius, size.height - radius},
        {radius, size.height - radius},
        {radius, radius},
        {size.width - radius, radius},
    };
    std::vector<Vec2> outline;
    // Each corner adds a quarter circle that starts at corner * 90 degrees, so the pivots must
    // stay in the order top right, top left, bottom left, bottom right. The straight sides come
    // from joining the end of one arc to the start of the next.
    for (int corner = 0; corner < 4; ++corner) {
        for (int degrees = 0; degrees <= 90; degrees += degreesPerStep) {
            const double angle = degreesToRadians(corner * 90 + degrees);
            outline.push_back(pivots[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    DrawNode* box = DrawNode::create();
    box->drawPolygon(std::move(outline), color);
    box->setSize(size);
    box->setAnchor({0.5, 0.5});
    return box;
}

Label* label(std::string_view text, double fontSize, Color4B color, double width)
{
    Label* label = Label::create(text, "fonts/NotoSansCJKkr-DemiLight.otf", fontSize);
    label->setTextColor(color);
    label->setFixedWidth(width);
    label->setAlignment(TextAlign::Center);
    return label;
}

} // namespace obrin::host::style
