#pragma once

namespace obrin {

/// Keeps the frames that the graphics card has still to draw to two: the one just sent, and the one that the processor
/// prepares meanwhile. A driver that does not wait at the swap would otherwise take frames faster than it draws them,
/// holding the memory of each and, at the end, the game until it has drawn them all.
///
/// A context without fences (one of OpenGL ES 2 alone) waits for each frame to be drawn instead.
class GlFramePacer {
public:
    GlFramePacer();
    GlFramePacer(const GlFramePacer&) = delete;
    GlFramePacer& operator=(const GlFramePacer&) = delete;
    ~GlFramePacer();

    /// After the swap of a frame: waits until the frame before it has been drawn.
    void frameSent();

private:
    bool hasFences_ = false;
    /// The fence after the last frame sent, if any.
    void* previous_ = nullptr;
};

} // namespace obrin
