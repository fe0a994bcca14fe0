/*
 * Shows one part of a texture, or a plain rectangle of colour, as a node. The factories end in
 * `setFrame`, where picture and size change together, and the setters mark the node changed.
 * Drawing fits the frame into the node's present size, mirrors it if asked, and hands the renderer
 * one quad.
 */
#include "Engine/Graphics/Sprite.h"

#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Shader.h"

namespace obrin {

Sprite* Sprite::create()
{
    return make<Sprite>();
}

Sprite* Sprite::createRectangle(Size size, Color3B color)
{
    Sprite* sprite = create();
    // There is no frame yet, so `texture()` is null and the new frame has no texture: only the
    // colour shows.
    sprite->setTextureRect({{}, size});
    sprite->setColor(color);
    return sprite;
}

Sprite* Sprite::createWithFile(std::string_view file)
{
    return createWithFrame(Pictures::getInstance()->frameFromFile(file));
}

Sprite* Sprite::createWithFrameName(std::string_view name)
{
    return createWithFrame(Pictures::getInstance()->frameNamed(name));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite()
{
    setAnchor({0.5, 0.5});
}

SpriteFrame* Sprite::frame() const
{
    return frame_;
}

void Sprite::setFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    frame_ = frame;
    // This replaces a size set earlier, so a sprite is stretched after its frame is set, not
    // before.
    setSize(frame->size());
    markChanged();
}

Texture* Sprite::texture() const
{
    return frame_ ? frame_->texture() : nullptr;
}

void Sprite::setTextureRect(const Rect& rect)
{
    setFrame(SpriteFrame::create(texture(), rect));
}

Rect Sprite::textureRect() const
{
    return frame_ ? frame_->source() : Rect{};
}

void Sprite::setFlippedX(bool flipped)
{
    flippedX_ = flipped;
    markChanged();
}

void Sprite::setFlippedY(bool flipped)
{
    flippedY_ = flipped;
    markChanged();
}

void Sprite::setBlendMode(BlendMode mode)
{
    blendMode_ = mode;
    markChanged();
}

void Sprite::setShader(Shader* shader)
{
    shader_ = shader;
    markChanged();
}

Shader* Sprite::shader() const
{
    return shader_;
}

void Sprite::draw(Renderer& renderer)
{
    if (!frame_)
        return;

    Rect place = frame_->shownIn(size());
    // A negative width mirrors the quad, margins included: in a width of 100, a part from 10 to 40
    // starts at 90 and runs back to 60.
    if (flippedX_) {
        place.origin.x = width() - place.origin.x;
        place.size.width = -place.size.width;
    }
    if (flippedY_) {
        place.origin.y = height() - place.origin.y;
        place.size.height = -place.size.height;
    }
    renderer.drawQuad(place, frame_->source(), displayedTint(), {texture(), blendMode_, shader_});
}

} // namespace obrin
