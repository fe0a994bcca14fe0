/*
 * Gives the graphics tests their shared colours, small pictures and sprites, and lets failed
 * checks print colours and sizes readably. GoogleTest finds the PrintTo overloads through the
 * namespace of their argument, and Shows describes its expected colour through them.
 */
#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteFrame.h"

#include <gmock/gmock.h>

namespace obrin {

inline constexpr Color3B green{0, 255, 0};
inline constexpr Color3B blue{0, 0, 255};

// The unary plus turns each channel into an int, as a byte would be printed as a character.
inline void PrintTo(const Color3B& color, std::ostream* out)
{
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

inline void PrintTo(const Color4B& color, std::ostream* out)
{
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

inline void PrintTo(const PixelSize& size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

MATCHER_P(Shows, color, testing::PrintToString(color))
{
    // Each channel may differ by 2, so 198 passes for 200 and 197 does not. Alpha is not compared.
    constexpr int rounding = 2;
    return std::abs(arg.r - color.r) <= rounding && std::abs(arg.g - color.g) <= rounding &&
           std::abs(arg.b - color.b) <= rounding;
}

/// 100 pixels a side: red and green above, blue and transparent black below.
inline Image quarters()
{
    Image image({100, 100});
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The lower right quarter is skipped and keeps the new image's transparent black.
            if (y < 50 || x < 50)
                image.at(x, y) = withAlpha(y >= 50 ? blue : x < 50 ? colors::red : green, 255);
        }
    }
    return image;
}

inline SpriteFrame* frameOf(Image image)
{
    return SpriteFrame::create(Texture::createWithImage(std::move(image)));
}

inline Sprite* rectangle(const Rect& place, Color3B color = colors::white)
{
    Sprite* sprite = Sprite::createRectangle(place.size, color);
    sprite->setPosition(place.center());
    return sprite;
}

} // namespace obrin
