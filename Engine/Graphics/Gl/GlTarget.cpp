/*
 * Builds a framebuffer from a colour texture and a stencil of equal size. If that combination is
 * incomplete, it does without the stencil. The constructor changes GL's bindings, so the caller
 * must bind its own surface again.
 */
#include "Engine/Graphics/Gl/GlTarget.h"

#include "Engine/Base/Log.h"

#include <GLES2/gl2.h>

namespace obrin {

GlTarget::GlTarget(PixelSize size) : texture_(size)
{
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The texture has its storage by now, as members are built before this body runs.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Some cards have no stencil without a depth buffer; there, clips within a distortion do not clip.
        logWarning("The graphics card offers no stencil for drawing off screen");
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
}

GlTarget::~GlTarget()
{
    // The framebuffer goes first; the texture follows when its member is destroyed.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

} // namespace obrin
