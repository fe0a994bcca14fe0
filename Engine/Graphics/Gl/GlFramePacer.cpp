/*
 * Holds the processor back by means of GL fences, so that it runs at most one frame ahead of the
 * card. It needs the GL context to be current from construction to destruction.
 */
#include "Engine/Graphics/Gl/GlFramePacer.h"

#include <GLES3/gl3.h>

#include <cstdio>

namespace obrin {
namespace {

/// Fences came with OpenGL ES 3.0, whose contexts name their version as "OpenGL ES 3.0 ...".
bool contextHasFences()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    return version && std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2 && major >= 3;
}

void waitFor(GLsync fence)
{
    constexpr GLuint64 aSecond = 1'000'000'000;
    GLenum status = GL_TIMEOUT_EXPIRED;
    // A timeout just waits again; a failed wait ends the loop too.
    while (status == GL_TIMEOUT_EXPIRED)
        status = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, aSecond);
    glDeleteSync(fence);
}

} // namespace

GlFramePacer::GlFramePacer() : hasFences_(contextHasFences()) {}

GlFramePacer::~GlFramePacer()
{
    if (previous_)
        glDeleteSync(static_cast<GLsync>(previous_));
}

void GlFramePacer::frameSent()
{
    if (!hasFences_) {
        glFinish();
        return;
    }
    // The new fence is placed and flushed before the wait, so the card can go on with this frame
    // meanwhile.
    GLsync sent = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (previous_)
        waitFor(static_cast<GLsync>(previous_));
    previous_ = sent;
}

} // namespace obrin
