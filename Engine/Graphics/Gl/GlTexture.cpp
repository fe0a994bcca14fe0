/*
 * Puts an image, or empty storage to draw into, on the graphics card. Pixels are premultiplied on
 * the way, and the same pass finds out whether the picture is opaque, which later lets it be drawn
 * without blending.
 */
#include "Engine/Graphics/Gl/GlTexture.h"

#include "Engine/Base/Log.h"

#include <GLES2/gl2.h>

namespace obrin {

GlTexture::GlTexture(Image image, std::string_view name)
{
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    const bool tooLarge = image.width() > longestSide || image.height() > longestSide;
    if (tooLarge)
        logWarning("The picture %s is larger than the graphics card's %d pixels", name, longestSide);
    if (tooLarge || image.empty())
        image = Image({1, 1});

    opaque_ = true;
    for (Color4B& pixel : image.pixels()) {
        // At alpha 255 premultiplying changes nothing, so such pixels are skipped.
        if (pixel.a < 255) {
            pixel = premultiplied(pixel);
            opaque_ = false;
        }
    }
    store(image.size(), image.pixels().data());
}

GlTexture::GlTexture(PixelSize size)
{
    // The contents are undefined until something is drawn, and opaque_ stays false.
    store(size, nullptr);
}

GlTexture::~GlTexture()
{
    glDeleteTextures(1, &id_);
}

void GlTexture::store(PixelSize size, const Color4B* pixels)
{
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples sizes that are no powers of two only when clamped and without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace obrin
