/*
 * Draws a picture as a grid of nine quads whose edges come from four cuts along the width and four
 * along the height. Both sides are cut by the same function, and drawing pairs the columns with
 * the rows. The cuts are worked out anew at each draw from the node's current size.
 */
#include "Engine/Graphics/NineSlice.h"

#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <array>

namespace obrin {

namespace {

/// A cut across one side: where it lies in the picture, and where it is drawn.
struct Cut {
    double inPicture;
    double drawn;
};

// The outer cuts move in to the part that the atlas stores.
std::array<Cut, 4> cutSide(double length, double stretched, double storedFrom, double storedTo)
{
    const double third = length / 3;
    // Corners keep their size until two of them no longer fit, then halve the side. A picture 90
    // long has caps of 30: drawn at 200 its cuts fall at 0, 30, 170 and 200, drawn at 40 at 0, 20,
    // 20 and 40.
    const double cap = std::min(third, stretched / 2);
    const auto cutAt = [&](double unclamped) -> Cut {
        // A clamped cut may land in another third, so the branches below test the clamped value.
        // Stored from 40 of 90, the cuts at 0 and 30 both move to 40, and the first column has no
        // width.
        const double at = std::clamp(unclamped, storedFrom, storedTo);
        if (at <= third)
            return {at, at / third * cap};
        if (at >= 2 * third)
            return {at, stretched - (length - at) / third * cap};
        return {at, cap + (at - third) / third * (stretched - 2 * cap)};
    };
    return {cutAt(0), cutAt(third), cutAt(2 * third), cutAt(length)};
}

} // namespace

NineSlice* NineSlice::createWithFile(std::string_view file)
{
    return createWithFrame(Pictures::getInstance()->frameFromFile(file));
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame)
{
    // The constructor reads the frame's size, so null has to be turned away here.
    return frame ? make<NineSlice>(frame) : nullptr;
}

NineSlice::NineSlice(SpriteFrame* frame) : frame_(frame)
{
    setAnchor({0.5, 0.5});
    setSize(frame->size());
}

void NineSlice::draw(Renderer& renderer)
{
    const Rect& stored = frame_->shown();
    if (stored.size.width == 0 || stored.size.height == 0)
        return;

    const auto columns = cutSide(frame_->size().width, width(), stored.left(), stored.right());
    const auto rows = cutSide(frame_->size().height, height(), stored.bottom(), stored.top());
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const Cut left = columns[column - 1], right = columns[column];
            const Cut bottom = rows[row - 1], top = rows[row];
            const Rect place{{left.drawn, bottom.drawn}, {right.drawn - left.drawn, top.drawn - bottom.drawn}};
            // Rows count upwards, yet the source starts at the top cut where the place starts at
            // the bottom one.
            const Rect source{frame_->texelAt({left.inPicture, top.inPicture}),
                              {right.inPicture - left.inPicture, top.inPicture - bottom.inPicture}};
            renderer.drawQuad(place, source, displayedTint(), {frame_->texture()});
        }
    }
}

} // namespace obrin
