/*
 * Draws the scene through OpenGL ES: triangles go into a batch, while scissors, stencils and
 * off-screen targets bound where they land. A frame runs from beginFrame through the fills and
 * clips to endFrame, then frameSwapped. The current Surface holds the scissor and stencil depth
 * that nested clips change and restore. Since triangles wait in the batch, it must be flushed
 * before GL state changes beneath them.
 */
#include "Engine/Graphics/GlRenderer.h"

#include "Engine/Graphics/Gl/GlBatch.h"
#include "Engine/Graphics/Gl/GlFramePacer.h"
#include "Engine/Graphics/Gl/GlTarget.h"
#include "Engine/Graphics/Gl/GlUploads.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace obrin {

namespace {

constexpr Rect wholeWindow{{}, windowSize};
constexpr Color4B opaqueWhite{255, 255, 255, 255};

struct PixelRect {
    int x = 0;
    int y = 0;
    PixelSize size;
};

/// What is being drawn into: the window, or the target of a distortion.
struct Surface {
    // Zero is the window's own framebuffer.
    GLuint framebuffer = 0;
    PixelRect viewport;
    /// In the window's points. Nothing outside it is drawn.
    Rect scissor = wholeWindow;
    /// How many stencils are in force: the value in the stencil buffer of the pixels that show.
    int stencilDepth = 0;
    // The buffer is cleared at the first stencil on a surface, so one without clips is spared the
    // work.
    bool stencilCleared = false;
};

/// A stencil while it is drawn.
struct StencilPass {
    // From 1 upwards there is no alpha test, and the shapes mark all that they cover.
    double alphaThreshold = 1;
    /// Around all it has drawn, in the window's points.
    std::optional<Rect> bounds;
};

// Rounds the edges rather than the size, so that neighbours leave no gap: 0.4 to 1.6 becomes 0 to
// 2, and a rectangle that starts at 1.6 starts at 2.
PixelRect toPixels(const Rect& rect)
{
    const auto rounded = [](double value) { return static_cast<int>(std::lround(value)); };
    const int x = rounded(rect.left());
    const int y = rounded(rect.bottom());
    return {x, y, {rounded(rect.right()) - x, rounded(rect.top()) - y}};
}

bool covers(const Rect& outer, const Rect& inner)
{
    return outer.origin.x <= inner.origin.x && outer.origin.y <= inner.origin.y &&
           outer.origin.x + outer.size.width >= inner.origin.x + inner.size.width &&
           outer.origin.y + outer.size.height >= inner.origin.y + inner.size.height;
}

// There must be at least one vertex.
Rect boundsOf(std::span<const Vertex> vertices)
{
    Vec2 least = vertices.front().position;
    Vec2 most = least;
    for (const Vertex& vertex : vertices) {
        least = {std::min(least.x, vertex.position.x), std::min(least.y, vertex.position.y)};
        most = {std::max(most.x, vertex.position.x), std::max(most.y, vertex.position.y)};
    }
    return {least, {most.x - least.x, most.y - least.y}};
}

bool hasArea(const Rect& rect)
{
    return rect.size.width > 0 && rect.size.height > 0;
}

} // namespace

// Its members make GL objects as they are built, so the context must be current both then and when
// they are destroyed.
struct GlRenderer::State {
    GlBatch::Paint paintFor(const Material& material);
    void bindSurface();
    void applyScissor();
    void withScissor(const Rect& rect, const Drawing& drawing);
    void testStencil();
    void writeStencil(int where, GLenum operation);
    void coverScissor();
    bool clearsInstead(std::span<const Vertex> vertices, const Transform& toWindow, const Material& material);

    const GlProgram plain = GlProgram::plain();
    const GlProgram untinted = GlProgram::untinted();
    const GlProgram flat = GlProgram::flat();
    const GlProgram alphaTest = GlProgram::alphaTest();
    const GlTexture white{Image({1, 1}, opaqueWhite), "white"};
    GlUploads uploads;
    GlBatch batch;
    GlFramePacer pacer;

    PixelRect windowViewport;
    Surface surface;
    std::optional<StencilPass> stencilPass;
    /// One for each level of distortions within distortions.
    std::deque<GlTarget> targets;
    // Targets are used like a stack. A deque keeps references to the outer ones valid when a
    // deeper level adds one.
    std::size_t targetsInUse = 0;
};

GlBatch::Paint GlRenderer::State::paintFor(const Material& material)
{
    // The white pixel stands in for no texture, so the alpha test then sees the tint's alpha
    // alone.
    const GlTexture* texture = material.texture ? &uploads.of(*material.texture) : &white;
    // Colours are masked off during a stencil, so the material's shader and blending do not
    // matter.
    if (stencilPass)
        return {stencilPass->alphaThreshold < 1 ? &alphaTest : &flat, texture};
    // What alpha a custom shader gives is unknown, so its paint is not marked opaque. One that
    // failed falls through to the built-in programs.
    if (material.shader && uploads.of(*material.shader).isUsable())
        return {&uploads.of(*material.shader), texture, material.blend};
    if (!material.texture)
        return {&flat, texture, material.blend, texture->isOpaque()};
    return {&plain, texture, material.blend, texture->isOpaque(), &untinted};
}

void GlRenderer::State::bindSurface()
{
    const auto [x, y, size] = surface.viewport;
    // Switches the framebuffer before applyScissor flushes, so callers must have emptied the batch
    // already.
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(x, y, size.width, size.height);
    applyScissor();
    testStencil();
}

void GlRenderer::State::applyScissor()
{
    // What waits was added under the old scissor and must be drawn with it.
    batch.flush();
    if (surface.scissor == wholeWindow) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect& viewport = surface.viewport;
    const Transform pointsToPixels{.a = viewport.size.width / windowSize.width,
                                   .d = viewport.size.height / windowSize.height};
    const auto [x, y, size] = toPixels(pointsToPixels.apply(surface.scissor));
    glEnable(GL_SCISSOR_TEST);
    // GL counts from the framebuffer's corner, hence the viewport's offset. With 540 pixels for
    // 1080 points, x from 100 to 300 becomes 50 to 150 within the viewport.
    glScissor(viewport.x + x, viewport.y + y, size.width, size.height);
}

void GlRenderer::State::withScissor(const Rect& rect, const Drawing& drawing)
{
    const Rect outer = surface.scissor;
    // Without a common area the content is not run at all.
    if (!hasArea(outer.overlap(rect)))
        return;

    surface.scissor = outer.overlap(rect);
    applyScissor();
    drawing();
    surface.scissor = outer;
    applyScissor();
}

// From here on, colours are drawn within the stencils that are in force.
void GlRenderer::State::testStencil()
{
    batch.flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (surface.stencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Pixels below the current depth lie outside at least one of the nested stencils.
    glStencilFunc(GL_EQUAL, surface.stencilDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// From here on, drawing changes the stencil buffer where it holds `where`, and no colour.
void GlRenderer::State::writeStencil(int where, GLenum operation)
{
    batch.flush();
    // A clear obeys the scissor, so that is lifted for it and then put back. Otherwise old values
    // would remain outside.
    if (!std::exchange(surface.stencilCleared, true)) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
        applyScissor();
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, where, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
}

void GlRenderer::State::coverScissor()
{
    // One triangle of twice the window's width and height: its long side passes through the far
    // corner, so it covers the whole window, and the scissor trims it.
    const Vertex oversized[]{{{0, 0}}, {windowSize.at(2, 0)}, {windowSize.at(0, 2)}};
    batch.add(oversized, {}, windowSize, {&flat, &white});
}

// An opaque fill of the whole window, as a scene's background is, hides all that came before it, so it may as well be a
// clear, which a software rasteriser does much faster than it fills. The quad must be one of `drawQuad`. The clear
// keeps to the viewport, as the fill would have, so the bars beside a letterboxed view keep the frame's own colour.
bool GlRenderer::State::clearsInstead(std::span<const Vertex> vertices, const Transform& toWindow,
                                      const Material& material)
{
    const bool isOnWindow =
        surface.framebuffer == 0 && !stencilPass && surface.stencilDepth == 0 && surface.scissor == wholeWindow;
    // A default material has no texture, shader or special blending that a clear would lose.
    if (!isOnWindow || material != Material{} || vertices.size() != 6)
        return false;
    const Color4B color = vertices[0].color;
    const bool isQuad = vertices[2].position == vertices[3].position && vertices[1].position == vertices[4].position;
    // For a turned quad the bounds would be larger than what it fills.
    const bool isUpright = toWindow.b == 0 && toWindow.c == 0;
    if (!isQuad || !isUpright || color.a != 255 ||
        !std::ranges::all_of(vertices, [&](const Vertex& vertex) { return vertex.color == color; }) ||
        !covers(toWindow.apply(boundsOf(vertices)), wholeWindow))
        return false;

    // Triangles still in the batch come before this fill; left there, they would be drawn on top
    // of it.
    batch.flush();
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    const auto [x, y, size] = surface.viewport;
    // A clear ignores the viewport, so the scissor stands in for it until applyScissor switches it
    // off again.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, size.width, size.height);
    glClearColor(share(color.r), share(color.g), share(color.b), 1);
    glClear(GL_COLOR_BUFFER_BIT);
    applyScissor();
    return true;
}

std::unique_ptr<GlRenderer> GlRenderer::create()
{
    auto state = std::make_unique<State>();
    if (!state->plain.isUsable() || !state->flat.isUsable() || !state->alphaTest.isUsable())
        return nullptr;
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(state)));
}

GlRenderer::GlRenderer(std::unique_ptr<State> state) : state_(std::move(state)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::beginFrame(const Rect& viewport)
{
    const PixelRect pixels = toPixels(viewport);
    // Targets have the size of the viewport, so a new size makes them useless.
    if (pixels.size != state_->windowViewport.size)
        state_->targets.clear();
    state_->windowViewport = pixels;
    // Starts from an unclipped window at depth 0 whose stencil counts as not cleared.
    state_->surface = {.viewport = pixels};
    state_->bindSurface();
    state_->batch.resetDrawCallCount();
    PictureBudget::getInstance()->startFrame();

    // The scissor is off by now, so this also blackens the bars outside the viewport.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::endFrame()
{
    // The batch's paint points to textures and programs that dropUnused may free, so it is drawn
    // first.
    state_->batch.flush();
    state_->uploads.dropUnused();
    // A texture put off for its cost needs another frame, even if nothing in the scene changes.
    if (state_->uploads.takeWaiting())
        Director::getInstance()->requestDrawing();
}

void GlRenderer::frameSwapped()
{
    state_->pacer.frameSent();
}

void GlRenderer::dropUnused()
{
    state_->uploads.dropUnused();
}

Image GlRenderer::readPixels() const
{
    // Reads the viewport without the bars. Triangles still in the batch are not in the picture, so
    // endFrame should come first.
    const auto [x, y, size] = state_->windowViewport;
    Image image(size);
    glReadPixels(x, y, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());

    // GL's rows run upwards.
    for (int row = 0; row < image.height() / 2; ++row)
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + size.width, &image.at(0, size.height - 1 - row));
    return image;
}

int GlRenderer::drawCallCount() const
{
    return state_->batch.drawCallCount();
}

double GlRenderer::pixelsPerPoint() const
{
    // At least one pixel, so the result is never zero and clipToStencil can divide by it.
    return std::max(state_->windowViewport.size.width, 1) / windowSize.width;
}

void GlRenderer::fillTriangles(std::span<const Vertex> vertices, const Material& material)
{
    if (vertices.empty())
        return;
    const Rect bounds = transform().apply(boundsOf(vertices));
    if (!bounds.intersects(state_->surface.scissor))
        return;

    if (state_->clearsInstead(vertices, transform(), material))
        return;
    // Grows the box around the stencil. What was skipped above for lying outside the scissor does
    // not count.
    if (auto& pass = state_->stencilPass)
        pass->bounds = pass->bounds.value_or(bounds).united(bounds);
    // The texture's own size is used even while a one-pixel placeholder is drawn for it.
    const Size textureSize = material.texture ? material.texture->size() : Size{1, 1};
    state_->batch.add(vertices, transform(), textureSize, state_->paintFor(material));
}

void GlRenderer::clipToStencil(const ClipRule& rule, const Drawing& stencil, const Drawing& content)
{
    State& state = *state_;
    // A clip within a stencil does not clip: its content becomes part of the outer stencil.
    if (state.stencilPass) {
        content();
        return;
    }

    // The pixels that are to show go one level up, and come down again afterwards.
    const int outer = state.surface.stencilDepth;
    // From depth 0, the drawn pixels go from 0 to 1, the content shows where 1 stands, and then
    // they return to 0. A clip inside the content does the same between 1 and 2.
    state.writeStencil(outer, GL_INCR);
    if (rule.inverted) {
        // Inverted, the whole scissor goes up first, and what the stencil draws comes down again.
        state.coverScissor();
        state.writeStencil(outer + 1, GL_DECR);
    }
    // A uniform is set on the program in use. The batch is empty here, so no earlier triangles are
    // drawn with the new threshold.
    state.alphaTest.use();
    state.alphaTest.setUniform("threshold", rule.alphaThreshold);
    state.stencilPass = StencilPass{rule.alphaThreshold};
    stencil();
    const std::optional<Rect> drawn = std::exchange(state.stencilPass, std::nullopt)->bounds;

    // If a stencil that is not inverted drew nothing, no pixel went up, so the content can be
    // skipped.
    if (rule.inverted || drawn) {
        // A pixel on each side makes up for rounding: at half a pixel per point, that is 2 points.
        const Vec2 margin = Vec2{1, 1} / pixelsPerPoint();
        const Rect area = rule.inverted ? wholeWindow : *drawn;
        const Rect reach{area.origin - margin, {area.size.width + 2 * margin.x, area.size.height + 2 * margin.y}};
        // Entering the scissor flushes the stencil's triangles while writing is still in force.
        // The narrower area also keeps the lowering below from covering the whole window.
        state.withScissor(reach, [&] {
            state.surface.stencilDepth = outer + 1;
            state.testStencil();
            content();
            // Undoes the rise, so that the next stencil finds `outer` everywhere it expects it.
            state.writeStencil(outer + 1, GL_DECR);
            state.coverScissor();
            state.surface.stencilDepth = outer;
        });
    }
    // Turns the colours back on, and flushes the stencil if the content was skipped.
    state.testStencil();
}

void GlRenderer::clipToRect(const Rect& rect, const Drawing& content)
{
    const bool isUpright = transform().b == 0 && transform().c == 0;
    // A scissor needs no stencil passes but cannot be turned, so a rotated or skewed rectangle is
    // drawn as a stencil instead.
    if (isUpright)
        state_->withScissor(transform().apply(rect), content);
    else
        clipToStencil(
            {}, [&] { fillRect(rect, opaqueWhite); }, content);
}

void GlRenderer::distort(std::span<const Vertex> mesh, const Drawing& content)
{
    State& state = *state_;
    // Within a stencil the content is drawn undistorted.
    if (state.stencilPass) {
        content();
        return;
    }

    state.batch.flush();
    const PixelSize size = state.windowViewport.size;
    if (state.targetsInUse == state.targets.size())
        state.targets.emplace_back(size);
    const GlTarget& target = state.targets[state.targetsInUse++];

    // The target starts unclipped and with a stencil count of its own. The outer clips take effect
    // when the mesh is drawn.
    const Surface outer = std::exchange(state.surface, {target.framebuffer(), {.size = size}});
    state.bindSurface();
    // Clear rather than black, so that what lies behind shows where the content leaves gaps.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    content();
    // Must reach the target before bindSurface switches away from it.
    state.batch.flush();

    state.surface = outer;
    state.bindSurface();
    // The target spans the whole window, so the mesh's texels are measured in the window's points.
    state.batch.add(mesh, {}, windowSize, {&state.plain, &target.texture()});
    // Drawn at once, because the next distortion at this level reuses the target and would
    // overwrite the picture.
    state.batch.flush();
    --state.targetsInUse;
}

} // namespace obrin
