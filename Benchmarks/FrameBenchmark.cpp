/*
 * Compares the time the engine takes for a frame with that of plain GL calls drawing the same
 * large pictures, once for a made-up room and once for the real game's busiest view. Both
 * benchmarks draw each side once untimed, then time the two in turn, waiting for the GL to finish
 * after each. The median of the ratios is recorded against a limit of 1.15, while the time
 * reported for the benchmark is the engine's alone. The bare side of the real view is built from
 * the pictures that the engine has just drawn, so the view must be on show before it is made.
 */
#include "Benchmarks/Figures.h"
#include "Benchmarks/RealGame.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/Gl/GlProgram.h"
#include "Engine/Graphics/Gl/GlTexture.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <optional>

namespace obrin {
namespace {

constexpr int visiblePictures = 6;
// The bare loop has no counterpart to these or to the small sprites, so whatever they cost counts
// against the engine.
constexpr int hiddenPictures = 40;
constexpr int smallSprites = 100;
constexpr double pixelsPerPoint = 0.5;

// Translucent, so that neither side can skip what lies below.
Image fullViewPicture()
{
    return Image({1080, 2160}, {200, 120, 40, 200});
}

Handle<Node> buildRoom()
{
    Node* room = Node::create();
    for (int i = 0; i < visiblePictures + hiddenPictures; ++i) {
        const bool hidden = i >= visiblePictures;
        // The visible pictures come first and each make a texture of their own; the hidden ones
        // borrow the frame of the first child. The 46 pictures therefore need only six large
        // textures, and child 0 must stay a `Sprite` for the cast to hold.
        SpriteFrame* frame = hidden ? static_cast<Sprite*>(room->childAt(0))->frame()
                                    : SpriteFrame::create(Texture::createWithImage(fullViewPicture()));
        Sprite* picture = Sprite::createWithFrame(frame);
        picture->setPosition(windowSize.center());
        picture->setCascadeOpacity(true);
        picture->setOpacity(hidden ? 0 : 255);
        room->addChild(picture);
    }

    Texture* atlas = Texture::createWithImage(Image({640, 640}, {40, 120, 200, 200}));
    for (int i = 0; i < smallSprites; ++i) {
        // Ten columns by ten rows fill both the atlas and the window: sprite 37 has column 7 and
        // row 3, cuts its cell at (448, 192) and is placed at (0.75, 0.35) of the window.
        const int column = i % 10;
        const int row = i / 10;
        const Vec2 cell{static_cast<double>(column), static_cast<double>(row)};
        Sprite* sprite = Sprite::createWithFrame(SpriteFrame::create(atlas, Rect{cell * 64, {64, 64}}));
        sprite->setPosition(windowSize.at((cell + Vec2{0.5, 0.5}) / 10));
        room->addChild(sprite);
    }
    return room;
}

/// The least that draws the visible pictures.
class BareLoop {
public:
    // Each picture gets its own texture though all look alike, as each visible picture of the room
    // does.
    BareLoop()
    {
        for (int i = 0; i < visiblePictures; ++i)
            textures_.emplace_back(fullViewPicture(), "bare");
    }

    void draw() const
    {
        // In strip order these four corners make two triangles that cover the whole viewport. The
        // array is static, so the pointer handed to the GL stays valid.
        static constexpr GLfloat corners[]{-1, -1, 1, -1, -1, 1, 1, 1};
        glClear(GL_COLOR_BUFFER_BIT);
        program_.use();
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Attribute arrays are state of the GL context, which the engine also draws with, so each
        // draw sets them anew. This program reads only the position.
        glDisableVertexAttribArray(GlProgram::TexturePoint);
        glDisableVertexAttribArray(GlProgram::Tint);
        glEnableVertexAttribArray(GlProgram::Position);
        glVertexAttribPointer(GlProgram::Position, 2, GL_FLOAT, GL_FALSE, 0, corners);
        for (const GlTexture& texture : textures_) {
            glBindTexture(GL_TEXTURE_2D, texture.id());
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
    }

private:
    // The shader turns the picture over vertically: the corner (-1, 1) samples the texture at (0,
    // 0), and (1, -1) samples it at (1, 1).
    const GlProgram program_{"bare",
                             "attribute vec2 position; varying vec2 point; void main() {"
                             "gl_Position = vec4(position, 0.0, 1.0); point = position * vec2(0.5, -0.5) + 0.5; }",
                             "precision highp float; uniform sampler2D picture; varying vec2 point;"
                             "void main() { gl_FragColor = texture2D(picture, point); }"};
    std::deque<GlTexture> textures_;
};

// GL calls may return before their drawing is done. Waiting in `glFinish` puts that work into the
// time of the side that asked for it, and keeps it out of the other's.
double secondsToFinish(const auto& drawFrame)
{
    const auto start = std::chrono::steady_clock::now();
    drawFrame();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns, so that a busy machine slows both alike. The ratio is to stay below 1.15.
void frameAgainstBareLoop(benchmark::State& state)
{
    OffscreenCanvas canvas(pixelsPerPoint);
    GlRenderer& renderer = canvas.renderer();
    const Handle<Node> room = buildRoom();
    const BareLoop bareLoop;
    // One untimed draw of each side keeps work that is done only at first use out of the first
    // ratio.
    canvas.draw(room);
    bareLoop.draw();
    glFinish();

    std::vector<double> ratios;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts the runs
        const double engine = secondsToFinish([&] {
            renderer.beginFrame({{}, windowSize * pixelsPerPoint});
            room->visit(renderer);
            renderer.endFrame();
        });
        ratios.push_back(engine / secondsToFinish([&] { bareLoop.draw(); }));
        // Only the engine's time is reported; that of the bare loop goes into the ratio alone.
        state.SetIterationTime(engine);
    }
    std::ranges::sort(ratios);
    // The median, so that a few disturbed rounds do not move the result. Of 300 sorted ratios it
    // takes index 150, the upper of the middle two.
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["drawCalls"] = renderer.drawCallCount();
    figures::record("Frame of a synthetic room / bare GL loop", ratios[ratios.size() / 2], 1.15, "x");
    drainFramePool();
}

BENCHMARK(frameAgainstBareLoop)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

/// The least that draws the pictures of a recorded frame: one texture and one call each, as they were drawn.
class BareLoopOverPictures {
public:
    // Turns the recorded pictures into flat vertex arrays and a list of draws once, so that `draw`
    // does nothing but GL calls.
    explicit BareLoopOverPictures(const std::vector<DrawnPicture>& pictures)
    {
        // Pictures that share a texture share one upload, though each keeps its own draw call.
        std::map<Texture*, const GlTexture*> uploaded;
        for (const DrawnPicture& picture : pictures) {
            Texture* texture = picture.texture.get();
            if (!uploaded.contains(texture)) {
                Image pixels = texture->pixelsForUpload();
                // A texture that hands out no pixels is replaced by an opaque white one of the
                // same size, so that its picture is still drawn.
                if (pixels.empty())
                    pixels = Image(
                        PixelSize{static_cast<int>(texture->size().width), static_cast<int>(texture->size().height)},
                        {255, 255, 255, 255});
                uploaded[texture] = &textures_.emplace_back(std::move(pixels), "bare");
            }
            // The first vertex is taken before this picture's own are added, at two floats a
            // vertex: after one picture of 6 vertices the array holds 12 floats, and the next
            // starts at 6.
            draws_.push_back({uploaded[texture]->id(), static_cast<GLint>(positions_.size() / 2),
                              static_cast<GLsizei>(picture.vertices.size())});
            for (const Vertex& vertex : picture.vertices) {
                // Window points become clip coordinates from -1 to 1, so a quarter of the width
                // gives 0.25 * 2 - 1 = -0.5. Texels become fractions of the texture's size.
                positions_.push_back(static_cast<GLfloat>(vertex.position.x / windowSize.width * 2 - 1));
                positions_.push_back(static_cast<GLfloat>(vertex.position.y / windowSize.height * 2 - 1));
                points_.push_back(static_cast<GLfloat>(vertex.texel.x / texture->size().width));
                points_.push_back(static_cast<GLfloat>(vertex.texel.y / texture->size().height));
            }
        }
    }

    void draw() const
    {
        glViewport(0, 0, static_cast<GLsizei>(RealGame::viewport.width),
                   static_cast<GLsizei>(RealGame::viewport.height));
        glClear(GL_COLOR_BUFFER_BIT);
        program_.use();
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisableVertexAttribArray(GlProgram::Tint);
        glEnableVertexAttribArray(GlProgram::Position);
        glEnableVertexAttribArray(GlProgram::TexturePoint);
        // With no buffer bound, the GL takes the pointers below as addresses in memory; with one
        // bound it would read them as offsets into that buffer.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(GlProgram::Position, 2, GL_FLOAT, GL_FALSE, 0, positions_.data());
        glVertexAttribPointer(GlProgram::TexturePoint, 2, GL_FLOAT, GL_FALSE, 0, points_.data());
        for (const Draw& call : draws_) {
            glBindTexture(GL_TEXTURE_2D, call.texture);
            glDrawArrays(GL_TRIANGLES, call.first, call.count);
        }
    }

private:
    struct Draw {
        GLuint texture;
        GLint first;
        GLsizei count;
    };

    const GlProgram program_{"bare pictures",
                             "attribute vec2 position; attribute vec2 texturePoint; varying vec2 point; void main() {"
                             "gl_Position = vec4(position, 0.0, 1.0); point = texturePoint; }",
                             "precision highp float; uniform sampler2D picture; varying vec2 point;"
                             "void main() { gl_FragColor = texture2D(picture, point); }"};
    // A deque does not move its elements when it grows at the end, so the pointers that the
    // constructor keeps in `uploaded` stay valid.
    std::deque<GlTexture> textures_;
    std::vector<GLfloat> positions_;
    std::vector<GLfloat> points_;
    std::vector<Draw> draws_;
};

struct View {
    // Borrows the text of an entry of `realTitles` rather than copying it.
    std::string_view title;
    int back = 0;
    std::size_t pictures = 0;
};

/// Of every back of every title, as a new player first sees it, the one that draws the most pictures.
std::optional<View> busiestView(RealGame& game)
{
    std::optional<View> busiest;
    for (const std::string_view title : realTitles) {
        // One title or back that cannot be shown gives up the whole search, so that the busiest
        // view is never chosen from only some of them.
        if (!game.enterTitle(title))
            return std::nullopt;
        for (const int back : RealGame::backs()) {
            if (!game.showBack(back))
                return std::nullopt;
            const std::size_t pictures = picturesOfFrame().size();
            // A tie keeps the earlier view: of 12, 15 and 15 pictures the second is taken.
            if (!busiest || pictures > busiest->pictures)
                busiest = View{title, back, pictures};
        }
    }
    return busiest;
}

// The real stage scene, drawn by the renderer, against a bare loop over the pictures that it drew. They take turns.
void busiestRealViewAgainstBareLoop(benchmark::State& state)
{
    RealGame game;
    const std::optional<View> view = game.isRunning() ? busiestView(game) : std::nullopt;
    // The search leaves the game at the last view it tried, so the chosen one is entered again
    // before its pictures are recorded.
    if (!view || !game.enterTitle(view->title) || !game.showBack(view->back)) {
        state.SkipWithError("the titles cannot be played");
        return;
    }
    const BareLoopOverPictures bareLoop(picturesOfFrame());
    game.drawFrame();
    bareLoop.draw();
    glFinish();

    std::vector<double> ratios;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts the runs
        const double engine = secondsToFinish([&] { game.drawFrame(); });
        ratios.push_back(engine / secondsToFinish([&] { bareLoop.draw(); }));
        state.SetIterationTime(engine);
    }
    std::ranges::sort(ratios);
    const double ratio = ratios[ratios.size() / 2];
    state.counters["ratio"] = ratio;
    state.counters["pictures"] = static_cast<double>(view->pictures);
    state.counters["drawCalls"] = game.renderer().drawCallCount();
    state.SetLabel(formatText("%s back %d", view->title, view->back));
    // The view is part of the name, so a change of the busiest view shows up as a figure of
    // another name.
    figures::record(formatText("Frame of the busiest view (%s back %d) / bare GL loop", view->title, view->back), ratio,
                    1.15, "x");
}

BENCHMARK(busiestRealViewAgainstBareLoop)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace obrin
