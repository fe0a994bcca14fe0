/*
 * Gathers triangles in clip space and sends them to GL in one draw call per run of equal paint.
 * add flushes when the paint changes, and the owner flushes before it changes GL state. flush
 * picks the program, binds the texture, sets the blending and empties the list.
 */
#include "Engine/Graphics/Gl/GlBatch.h"

#include "Engine/Graphics/Gl/GlProgram.h"
#include "Engine/Graphics/Gl/GlTexture.h"
#include "Engine/Scene/Scene.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace obrin {

namespace {

// Maps the window's points to -1 to 1 on both axes: of a width of 1080, x = 540 lands on 0.
constexpr Transform windowToClipSpace{.a = 2 / windowSize.width, .d = 2 / windowSize.height, .tx = -1, .ty = -1};

bool isBlendFactor(int factor)
{
    return factor == BlendMode::Zero || factor == BlendMode::One ||
           (factor >= BlendMode::SourceColor && factor <= BlendMode::OneMinusDestinationColor);
}

} // namespace

void GlBatch::add(std::span<const Vertex> vertices, const Transform& toWindow, Size textureSize, const Paint& paint)
{
    if (paint != paint_) {
        // Must come before the new paint is stored, as flush draws with paint_.
        flush();
        paint_ = paint;
    }

    const Transform toClipSpace = toWindow.then(windowToClipSpace);
    for (const Vertex& vertex : vertices) {
        const Vec2 position = toClipSpace.apply(vertex.position);
        vertices_.push_back({
            {static_cast<float>(position.x), static_cast<float>(position.y)},
            {static_cast<float>(vertex.texel.x / textureSize.width),
             static_cast<float>(vertex.texel.y / textureSize.height)},
            premultiplied(vertex.color),
        });
    }
}

void GlBatch::flush()
{
    // Lets callers flush freely: an empty batch neither touches GL nor counts as a draw call.
    if (vertices_.empty())
        return;

    const bool isUntinted = paint_.untinted && std::ranges::all_of(vertices_, [](const PackedVertex& vertex) {
                                return vertex.tint == Color4B{255, 255, 255, 255};
                            });
    (isUntinted ? paint_.untinted : paint_.program)->use();
    glBindTexture(GL_TEXTURE_2D, paint_.texture->id());
    applyBlend();

    const auto feed = [](GLuint attribute, GLint parts, GLenum type, const void* first) {
        // Bytes are normalised, so a tint of 255 reaches the shader as 1; floats pass as they are.
        // The pointers lead into vertices_, which must not change before the draw call.
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, parts, type, type != GL_FLOAT, sizeof(PackedVertex), first);
    };
    feed(GlProgram::Position, 2, GL_FLOAT, vertices_[0].position);
    feed(GlProgram::TexturePoint, 2, GL_FLOAT, vertices_[0].texturePoint);
    feed(GlProgram::Tint, 4, GL_UNSIGNED_BYTE, &vertices_[0].tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));

    vertices_.clear();
    ++drawCallCount_;
}

void GlBatch::applyBlend() const
{
    const auto [source, destination] = paint_.blend;
    // GL rejects an unknown factor and would keep the blending of an earlier batch, so such a pair
    // is drawn without its own factors.
    if (paint_.blend != normalBlend && isBlendFactor(source) && isBlendFactor(destination)) {
        // The colours are multiplied by their alpha already. Light that is added covers nothing.
        const bool covers = destination == BlendMode::OneMinusSourceAlpha;
        glEnable(GL_BLEND);
        // The source's alpha is in its colour already, so SourceAlpha with One becomes One with
        // One, and the target's alpha stays as it was.
        glBlendFuncSeparate(source == BlendMode::SourceAlpha ? GL_ONE : source, destination, covers ? GL_ONE : GL_ZERO,
                            covers ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    } else if (paint_.opaque && std::ranges::all_of(vertices_, [](auto& vertex) { return vertex.tint.a == 255; })) {
        // A software rasteriser then need not draw what lies below.
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

} // namespace obrin
