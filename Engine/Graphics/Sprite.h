#pragma once

#include "Engine/Graphics/BlendMode.h"
#include "Engine/Scene/Node.h"

namespace obrin {

class Shader;
class SpriteFrame;
class Texture;

/// A picture, or a plain rectangle of its colour. It is anchored at its centre, and its size is the picture's
/// untrimmed size.
class Sprite : public Node {
public:
    /// Without a picture and of no size.
    static Sprite* create();
    static Sprite* createRectangle(Size size, Color3B color = colors::white);
    /// These give null when there is no such picture.
    static Sprite* createWithFile(std::string_view file);
    static Sprite* createWithFrameName(std::string_view name);
    static Sprite* createWithFrame(SpriteFrame* frame);

    Sprite();

    SpriteFrame* frame() const;
    /// Also takes the frame's size. Null is ignored.
    void setFrame(SpriteFrame* frame);
    Texture* texture() const;
    /// Shows this part of the texture and takes its size; a sprite without a picture becomes a plain rectangle.
    void setTextureRect(const Rect& rect);
    Rect textureRect() const;

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);
    /// Null draws it plainly again.
    void setShader(Shader* shader);
    Shader* shader() const;

protected:
    void draw(Renderer& renderer) override;

private:
    Handle<SpriteFrame> frame_;
    Handle<Shader> shader_;
    BlendMode blendMode_ = normalBlend;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace obrin
