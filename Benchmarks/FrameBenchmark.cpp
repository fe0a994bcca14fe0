#include "Engine/Graphics/Gl/GlProgram.h"
#include "Engine/Graphics/Gl/GlTexture.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>

namespace obrin {
namespace {

constexpr int visiblePictures = 6;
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
        const Vec2 cell{static_cast<double>(i % 10), static_cast<double>(i / 10)};
        Sprite* sprite = Sprite::createWithFrame(SpriteFrame::create(atlas, Rect{cell * 64, {64, 64}}));
        sprite->setPosition(windowSize.at((cell + Vec2{0.5, 0.5}) / 10));
        room->addChild(sprite);
    }
    return room;
}

/// The least that draws the visible pictures.
class BareLoop {
public:
    BareLoop()
    {
        for (int i = 0; i < visiblePictures; ++i)
            textures_.emplace_back(fullViewPicture(), "bare");
    }

    void draw() const
    {
        static constexpr GLfloat corners[]{-1, -1, 1, -1, -1, 1, 1, 1};
        glClear(GL_COLOR_BUFFER_BIT);
        program_.use();
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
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
    const GlProgram program_{"bare",
                             "attribute vec2 position; varying vec2 point; void main() {"
                             "gl_Position = vec4(position, 0.0, 1.0); point = position * vec2(0.5, -0.5) + 0.5; }",
                             "precision highp float; uniform sampler2D picture; varying vec2 point;"
                             "void main() { gl_FragColor = texture2D(picture, point); }"};
    std::deque<GlTexture> textures_;
};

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
    canvas.draw(room);
    bareLoop.draw();
    glFinish();

    std::vector<double> ratios;
    for (auto _ : state) {
        const double engine = secondsToFinish([&] {
            renderer.beginFrame({{}, windowSize * pixelsPerPoint});
            room->visit(renderer);
            renderer.endFrame();
        });
        ratios.push_back(engine / secondsToFinish([&] { bareLoop.draw(); }));
        state.SetIterationTime(engine);
    }
    std::ranges::sort(ratios);
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["drawCalls"] = renderer.drawCallCount();
    drainFramePool();
}

BENCHMARK(frameAgainstBareLoop)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace obrin
