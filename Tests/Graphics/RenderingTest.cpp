/*
 * Draws small scenes into an offscreen canvas and compares the colours at chosen points with what
 * the scene should show. A test hangs nodes under a shared root, changes one property at a time
 * and checks again; each check draws a fresh frame, so a change shows without further calls.
 * Points are in window units with the origin at the bottom left. Some tests count draw calls or
 * compare whole pictures instead, and one gives the renderer a viewport of its own and reads the
 * pixels back through OpenGL ES.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/DrawNode.h"
#include "Engine/Graphics/GridNode.h"
#include "Engine/Graphics/NineSlice.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/RadialProgress.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Scene/Director.h"
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <GLES2/gl2.h>

namespace obrin {
namespace {

using colors::black;
using colors::red;
using colors::white;

// As a stencil this cuts nothing away, so the opacity test can put a clip between parent and child
// without hiding either.
constexpr Rect wholeWindow{{}, windowSize};

class RenderingTest : public EngineTest {
protected:
    // Members are built before this body runs, so `root` already holds a node when it becomes the
    // scene.
    RenderingTest() { showScene(root); }

    // Hands back the node with its own type, so that calls can be chained onto it; without a
    // parent it goes under `root`.
    template <class T>
    T* add(T* node, Node* parent = nullptr)
    {
        (parent ? parent : root.get())->addChild(node);
        return node;
    }

    /// The picture `quarters`, covering the points from 0 to 400.
    static Sprite* quartersSprite()
    {
        // The expected colours in these tests give the layout: red top left, green top right, blue
        // bottom left, and a transparent bottom right that lets the background through.
        Sprite* sprite = Sprite::createWithFrame(frameOf(quarters()));
        sprite->setPosition({200, 200});
        sprite->setScale(4);
        return sprite;
    }

    void expectColors(std::initializer_list<std::pair<Vec2, Color3B>> expected)
    {
        // Draws once for the whole list, so all its points are judged on the same frame.
        canvas.drawScene();
        for (const auto& [point, color] : expected)
            EXPECT_THAT(canvas.colorAt(point), Shows(color)) << "at " << point.x << ", " << point.y;
    }

    // Declared before `root`, so it is destroyed after the handle to the root node is let go.
    OffscreenCanvas canvas;
    Handle<Node> root = Node::create();
};

TEST_F(RenderingTest, ASpriteStandsUprightAndFlips)
{
    Sprite* sprite = add(quartersSprite());
    // The last point is black because the picture's transparent quarter shows the empty background
    // there.
    expectColors({{{100, 300}, red}, {{300, 300}, green}, {{100, 100}, blue}, {{300, 100}, black}});
    sprite->setFlippedX(true);
    expectColors({{{300, 300}, red}, {{300, 100}, blue}});
    sprite->setFlippedY(true);
    expectColors({{{300, 100}, red}, {{100, 100}, green}});
}

TEST_F(RenderingTest, ATrimmedFrameIsDrawnWhereItWasCutFrom)
{
    // The first rectangle picks the green quarter, counted from the top of the texture. The last
    // places it in the uncut 400 by 400 picture, counted from the bottom: x from 300 to 350 and y
    // from 100 to 150. Hence (325, 125) is green, while (295, 125) and (325, 155) miss it.
    const SpriteFrame::Layout greenQuarter{{{50, 0}, {50, 50}}, {400, 400}, {{300, 100}, {50, 50}}};
    Sprite* sprite =
        add(Sprite::createWithFrame(SpriteFrame::create(Texture::createWithImage(quarters()), greenQuarter)));
    sprite->setPosition({200, 200});
    expectColors({{{325, 125}, green}, {{295, 125}, black}, {{325, 155}, black}});
    sprite->setFlippedX(true);
    // The flip mirrors the whole uncut picture, not just the piece: x from 300 to 350 becomes 50
    // to 100, which puts (75, 125) inside.
    expectColors({{{75, 125}, green}, {{325, 125}, black}});
}

// Painted pixels made for one upload live on in the renderer's copy alone, and keep drawing there.
TEST_F(RenderingTest, APictureMadeForOneUploadIsDrawnFromTheRenderersCopyAlone)
{
    Handle<Texture> painted = Texture::createForOneUpload(quarters());
    Sprite* sprite = add(Sprite::createWithFrame(SpriteFrame::create(painted)));
    sprite->setPosition({200, 200});
    sprite->setScale(4);
    expectColors({{{100, 300}, red}, {{300, 100}, black}});
    // The first draw has taken the pixels, so the flipped sprite below can be drawn only from what
    // the renderer kept.
    EXPECT_TRUE(painted->pixelsForUpload().empty());
    sprite->setFlippedX(true);
    expectColors({{{300, 300}, red}, {{100, 100}, black}});
}

TEST_F(RenderingTest, ChildrenWithANegativeZLieBehindTheirParent)
{
    Sprite* parent = add(rectangle({{}, {100, 100}}, red));
    parent->addChild(rectangle({{}, {40, 100}}, green), 0);
    // Twice as wide as its parent: at x = 70 red covers it, and at x = 150 it shows alone.
    parent->addChild(rectangle({{}, {200, 100}}, blue), -1);
    expectColors({{{20, 50}, green}, {{70, 50}, red}, {{150, 50}, blue}});
}

TEST_F(RenderingTest, OpacityReachesChildrenOnlyWhenItCascadesAlsoThroughClipsAndGrids)
{
    Sprite* parent = add(rectangle({{}, {100, 100}}, red));
    Node* clip = add(ClippingNode::create(rectangle(wholeWindow)), parent);
    GridNode* grid = add(GridNode::create(), clip);
    grid->setRelief({2, 2}, [](Vec2) { return 0.0; });
    // The parent's opacity has to pass through both nodes in between, so both cascade from the
    // start and only the parent's own switch is tested.
    clip->setCascadeOpacity(true);
    grid->setCascadeOpacity(true);
    add(rectangle({{200, 0}, {100, 100}}), grid)->setOpacity(128);

    parent->setOpacity(0);
    // The parent is invisible, yet the grandchild keeps its own 128 because the parent does not
    // cascade yet.
    expectColors({{{50, 50}, black}, {{250, 50}, {128, 128, 128}}});
    parent->setCascadeOpacity(true);
    expectColors({{{250, 50}, black}});
    parent->setOpacity(128);
    // The factors multiply along the path: 128 / 255 of 128 is about 64 for the white rectangle,
    // while the parent itself shows 128 of its 255 red.
    expectColors({{{50, 50}, {128, 0, 0}}, {{250, 50}, {64, 64, 64}}});
}

TEST_F(RenderingTest, BlendModes)
{
    add(ColorLayer::create({100, 100, 0, 255}));
    Sprite* sprite = add(rectangle({{}, {100, 100}}, {200, 0, 200}));
    sprite->setOpacity(128);
    // Half of the sprite plus half of the layer: red is 100 + 50, green 0 + 50, blue 100 + 0.
    expectColors({{{50, 50}, {150, 50, 100}}});
    sprite->setBlendMode(additiveBlend);
    // Half of the sprite is added to the undimmed layer, so red becomes 100 + 100 and green stays
    // 100.
    expectColors({{{50, 50}, {200, 100, 100}}});
    // Factors that OpenGL does not know must fall back to ordinary blending, so the colours of the
    // first check return.
    sprite->setBlendMode({12345, -1});
    expectColors({{{50, 50}, {150, 50, 100}}});
}

TEST_F(RenderingTest, AnEnlargedEdgeHasNoDarkFringe)
{
    add(ColorLayer::create({255, 255, 255, 255}));
    // Only the left pixel is painted; the other stays transparent, and its hidden colour must not
    // leak into the blend between them.
    Image halfWhite({2, 1});
    halfWhite.at(0, 0) = {255, 255, 255, 255};
    Sprite* sprite = add(Sprite::createWithFrame(frameOf(halfWhite)));
    sprite->setPosition({200, 200});
    sprite->setScale(200);
    // The two pixels meet at x = 200. Filtering colour and alpha separately, with a transparent
    // black neighbour, would give grey 128 at half alpha there, and about 191 over white;
    // weighting the colour by its alpha keeps it white.
    expectColors({{{150, 200}, white}, {{200, 200}, white}, {{250, 200}, white}});
}

TEST_F(RenderingTest, AStencilCountsWhereItsAlphaIsAboveTheThreshold)
{
    Sprite* stencil = quartersSprite();
    ClippingNode* clip = add(ClippingNode::create(stencil));
    clip->setPosition({100, 0});
    add(ColorLayer::create({255, 255, 255, 255}), clip);
    // Less the clip's offset of 100, these fall on the stencil's blue quarter, on its transparent
    // quarter, and beyond its 400 points.
    const Vec2 opaque{200, 100}, transparent{400, 100}, outside{600, 100};

    // Before a threshold is set the stencil counts by its shape alone, so its transparent quarter
    // lets the layer through too.
    expectColors({{opaque, white}, {transparent, white}, {outside, black}});
    clip->setAlphaThreshold(0);
    expectColors({{opaque, white}, {transparent, black}, {outside, black}});
    clip->setInverted(true);
    expectColors({{opaque, black}, {transparent, white}, {outside, white}});
    clip->setInverted(false);
    // 190 / 255 is about 0.745, so the stencil passes a threshold of 0.7 and fails one of 0.8: its
    // opacity counts along with the alpha of its picture.
    stencil->setOpacity(190);
    clip->setAlphaThreshold(0.7);
    expectColors({{opaque, white}});
    clip->setAlphaThreshold(0.8);
    expectColors({{opaque, black}});
}

TEST_F(RenderingTest, ClipsNestAndLeaveNoTraceForLaterOnes)
{
    Node* outer = add(ClippingNode::create(rectangle({{0, 0}, {400, 300}})));
    // Spans x from 200 to 600, of which the outer clip leaves 200 to 400; that is why red shows at
    // 300 but not at 500.
    ClippingNode* inner = add(ClippingNode::create(rectangle({{200, 0}, {400, 300}})), outer);
    add(rectangle({{0, 0}, {800, 100}}, red), inner);
    add(rectangle({{0, 100}, {800, 100}}, green), outer);
    Node* later = add(ClippingNode::create(rectangle({{700, 0}, {100, 300}})));
    add(rectangle({{0, 200}, {800, 100}}, blue), later);
    // Lies under no clip, so it would vanish if a stencil test stayed switched on after the clips.
    add(rectangle({{900, 0}, {100, 100}}));

    expectColors({{{100, 50}, black}, {{300, 50}, red}, {{500, 50}, black}});
    const auto expectTheRest = [&] {
        expectColors({{{100, 150}, green}, {{300, 150}, green}, {{500, 150}, black}});
        expectColors({{{100, 250}, black}, {{300, 250}, black}, {{750, 250}, blue}, {{950, 50}, white}});
    };
    expectTheRest();
    inner->setInverted(true);
    // Inverted, the inner clip lets through what lies outside it, but still within the outer one:
    // x = 100 shows, and 700 stays black.
    expectColors({{{100, 50}, red}, {{300, 50}, black}, {{700, 50}, black}});
    expectTheRest();
}

TEST_F(RenderingTest, ARectangularClipFollowsItsSpaceAlsoWhenTurned)
{
    class Porthole : public Node {
        void draw(Renderer& renderer) override
        {
            // The clip holds for what the callback draws. The fill reaches 400 points from the
            // centre, so the visible edge is the clip's and not the fill's.
            renderer.clipToRect({{-100, -100}, {200, 200}}, [&] {
                renderer.fillRect({{-400, -400}, {800, 800}}, {255, 255, 255, 255});
            });
        }
    };
    Node* porthole = add(make<Porthole>());
    porthole->setPosition({500, 500});
    add(rectangle({{}, {50, 50}}, red));

    expectColors({{{590, 590}, white}, {{620, 500}, black}, {{25, 25}, red}});
    porthole->setRotation(45);
    // Turned by 45 degrees, the square reaches about 141 points along the axes and 100 along the
    // diagonals. So (620, 500), 120 away, comes in, and (590, 590), about 127 away on a diagonal,
    // drops out. The red square shows that the clip has ended for later nodes.
    expectColors({{{590, 590}, black}, {{620, 500}, white}, {{25, 25}, red}});
}

TEST_F(RenderingTest, AFlatGridChangesNothingEvenAroundClipsAndAddedLight)
{
    add(ColorLayer::create({0, 0, 100, 255}));
    GridNode* grid = add(GridNode::create());
    // No point is raised, so whatever differs from a plain drawing would come from the detour
    // through the grid.
    grid->setRelief({4, 4}, [](Vec2) { return 0.0; });
    add(quartersSprite(), add(ClippingNode::create(rectangle({{}, {200, 400}})), grid));
    add(rectangle({{500, 0}, {100, 100}}, red), grid)->setBlendMode(additiveBlend);
    // At (300, 300) the clip cuts the green quarter off and the layer must show through the grid;
    // at (550, 50) the red must be added to the layer's blue, giving (255, 0, 100).
    expectColors({{{100, 300}, red}, {{100, 100}, blue}, {{300, 300}, {0, 0, 100}}, {{550, 50}, {255, 0, 100}}});
}

TEST_F(RenderingTest, WavesMoveThePictureAndARippleOnlyWithinItsRadius)
{
    GridNode* grid = add(GridNode::create());
    // Stripes 20 high with gaps of 20, so that a small shift turns white pixels black and the
    // reverse.
    for (int y = 0; y < windowSize.height; y += 40)
        add(rectangle({{0, 1.0 * y}, {windowSize.width, 20}}), grid);
    canvas.drawScene();
    const Image still = canvas.image();
    // Rows count from the top of the picture. A difference above 32 in red marks a pixel as
    // changed, which passes over slight differences in shading.
    const auto changedPixels = [&](int fromRow, int toRow) {
        canvas.drawScene();
        int changed = 0;
        for (int y = fromRow; y < toRow; ++y) {
            for (int x = 0; x < still.width(); ++x)
                changed += std::abs(canvas.image().at(x, y).r - still.at(x, y).r) > 32;
        }
        return changed;
    };

    grid->run(act::ripple(1, {54, 54}, {540, 400}, 300, 2, 60));
    advance(0.3);
    // The canvas has half the window's size, so a radius of 300 around y = 400 reaches pixels 50
    // to 350 above the bottom edge, well below the first 700 rows.
    EXPECT_GT(changedPixels(700, 1080), 500);
    EXPECT_EQ(changedPixels(0, 700), 0);

    // Otherwise the ripple would still be running under the waves.
    grid->stopAllActions();
    grid->run(act::waves(1, {54, 54}, 2, 20));
    advance(0.3);
    EXPECT_GT(changedPixels(0, 700), 500);
}

TEST_F(RenderingTest, ANineSliceKeepsItsCorners)
{
    Image framed({90, 90}, {255, 0, 0, 255});
    for (int y = 30; y < 60; ++y)
        std::fill_n(&framed.at(30, y), 30, Color4B{0, 255, 0, 255});
    // Four pixels around one corner point, so that a sample at that point meets pure blue.
    framed.at(5, 5) = framed.at(4, 5) = framed.at(5, 4) = framed.at(4, 4) = {0, 0, 255, 255};
    NineSlice* box = add(NineSlice::createWithFrame(frameOf(framed)));
    box->setAnchor({});
    box->setSize({600, 300});
    // The borders stay 30 wide: x = 25 is red and x = 50 already green. A picture stretched as a
    // whole would be red up to x = 200, and the blue mark would have moved away from (5, 295).
    expectColors({{{5, 295}, blue}, {{25, 150}, red}, {{50, 150}, green}, {{550, 255}, green}, {{575, 150}, red}});
}

TEST_F(RenderingTest, DotsLinesAndPolygons)
{
    DrawNode* shapes = add(DrawNode::create());
    shapes->drawDot({100, 100}, 50, withAlpha(red, 255));
    shapes->drawLine({300, 100}, {500, 300}, 40, withAlpha(green, 128));
    shapes->drawPolygon({{600, 0}, {600, 200}, {800, 0}}, withAlpha(blue, 255));
    // Both points are within 50 along each axis, but (142, 142) is about 59 from the centre, so
    // the dot must be round.
    expectColors({{{145, 100}, red}, {{142, 142}, black}});
    // 40 is the full width: (410, 190) lies about 14 from the middle of the line and (420, 180)
    // about 28. At the end point the half-opaque green must be laid down once; twice would give
    // about 192.
    expectColors({{{410, 190}, {0, 128, 0}}, {{300, 100}, {0, 128, 0}}, {{420, 180}, black}});
    // The slanted side runs where x - 600 + y = 200; the points give 160, inside, and 240,
    // outside.
    expectColors({{{680, 80}, blue}, {{720, 120}, black}});
}

TEST_F(RenderingTest, RadialProgressSweepsClockwiseFromTheTop)
{
    RadialProgress* pie = add(RadialProgress::create(Sprite::createRectangle({400, 400}, red)));
    pie->setPosition({200, 200});
    const Vec2 oneOClock{250, 350}, fourOClock{390, 100}, fiveOClock{250, 50}, elevenOClock{190, 390};

    expectColors({{oneOClock, black}});
    pie->setPercentage(40);
    // 40 percent is 144 degrees. Four o'clock lies at about 118 and five o'clock at about 162. The
    // point near the corner shows that the sweep covers the whole square rather than a circle.
    expectColors({{oneOClock, red}, {{395, 395}, red}, {fourOClock, red}, {fiveOClock, black}, {elevenOClock, black}});
    // Values above 100 must count as full; wrapped round to 2 percent, the sweep would end at
    // about 7 degrees.
    pie->setPercentage(102);
    expectColors({{fiveOClock, red}, {elevenOClock, red}});
}

TEST_F(RenderingTest, AShaderDrawsItsSpriteAndABrokenOneLeavesItPlain)
{
    resources.write("a.vert", "attribute vec2 position; attribute vec2 texturePoint; varying vec2 point;"
                              "void main() { gl_Position = vec4(position, 0.0, 1.0); point = texturePoint; }");
    // Exchanges red and green and leaves blue and alpha, so the two upper quarters trade colours.
    resources.write("swap.frag", "precision mediump float; uniform sampler2D picture; varying vec2 point;"
                                 "void main() { gl_FragColor = texture2D(picture, point).grba; }");
    resources.write("broken.frag", "void main( {");
    Sprite* sprite = add(quartersSprite());

    sprite->setShader(Shader::createWithFiles("a.vert", "swap.frag"));
    expectColors({{{100, 300}, green}, {{300, 300}, red}});
    sprite->setShader(Shader::createWithFiles("a.vert", "broken.frag"));
    expectColors({{{100, 300}, red}});
    expectColors({{{300, 300}, green}});
    // Exactly one warning, although the sprite has been drawn in two frames since the broken
    // shader was set.
    EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("broken.frag")));
    EXPECT_EQ(Shader::createWithFiles("a.vert", "absent.frag"), nullptr);
}

TEST_F(RenderingTest, AParticleIsDrawnWithItsPictureSizeAndSpin)
{
    ParticleSystem* system = add(ParticleSystem::createWithSettings(
        {.count = 100, .life = {1}, .startSize = {200}, .startSpin = {90}, .endSpin = {90}}));
    system->setFrame(frameOf(quarters()));
    system->setPosition({300, 300});
    advance(0.1);
    // The particle covers 200 to 400 both ways. A clockwise quarter turn moves red to the top
    // right, green to the bottom right and blue to the top left.
    expectColors({{{350, 350}, red}, {{350, 250}, green}, {{250, 350}, blue}, {{410, 350}, black}});
    EXPECT_EQ(canvas.renderer().drawCallCount(), 1);
}

TEST_F(RenderingTest, SpritesOfOneTextureShareABatchAndUnseenOnesDoNotBreakIt)
{
    SpriteFrame* shared = frameOf(quarters());
    for (int i = 0; i < 50; ++i) {
        add(Sprite::createWithFrame(shared))->setPosition({10.0 * i, 100});
        // Sprites with frames of their own come between those that share one; if the invisible or
        // the outlying ones were drawn, the count would rise above one.
        add(quartersSprite())->setOpacity(0);
        add(quartersSprite())->setPosition({-500, 0});
    }
    canvas.drawScene();
    EXPECT_EQ(canvas.renderer().drawCallCount(), 1);
}

// Such a fill is done as a clear, which must keep to what the fill would have done, also with what waits to be drawn.
TEST_F(RenderingTest, AnOpaqueFillOfTheWholeWindowHidesOnlyWhatItCovers)
{
    const Color3B navy{0, 0, 100};
    add(rectangle({{0, 0}, {200, 200}}, red));
    Node* clip = add(ClippingNode::create(rectangle({{0, 1000}, {1080, 1160}})));
    // Opaque but clipped to y from 1000 up, so it must not clear the red square below.
    add(ColorLayer::create({0, 100, 0, 255}), clip);
    add(ColorLayer::create({0, 0, 100, 128}));
    // Stops at y = 2000, short of the top. At y = 2100 the half-opaque blue over the clipped green
    // remains: (0, 50, 50).
    add(ColorLayer::create({255, 255, 255, 255}, {1080, 2000}));
    expectColors({{{100, 100}, white}, {{100, 2100}, {0, 50, 50}}, {{100, 1500}, white}});

    // This one is opaque, unclipped and as large as the window: it hides all that came before it,
    // but not the green square added after it.
    add(ColorLayer::create({0, 0, 100, 255}));
    add(rectangle({{500, 500}, {100, 100}}, green));
    expectColors({{{100, 100}, navy}, {{100, 2100}, navy}, {{550, 550}, green}});
}

// A window wider than the view's shape shows bars beside it; a scene's background must not spill into them.
TEST_F(RenderingTest, AnOpaqueFillOfTheWholeWindowLeavesTheBarsBesideANarrowerView)
{
    add(ColorLayer::create({0, 0, 100, 255}));
    const Size surface = windowSize * 0.5;
    const double bar = 40;
    GlRenderer& renderer = canvas.renderer();
    // Begins the frame directly, because the viewport must be narrower than the surface by 40
    // pixels on either side.
    renderer.beginFrame({{bar, 0}, {surface.width - 2 * bar, surface.height}});
    Director::getInstance()->draw(renderer);
    renderer.endFrame();

    const auto pixelAt = [](int x, int y) {
        Color4B pixel;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel.rgb();
    };
    const int middle = static_cast<int>(surface.height / 2);
    EXPECT_THAT(pixelAt(static_cast<int>(bar / 2), middle), Shows(black));
    EXPECT_THAT(pixelAt(static_cast<int>(surface.width - bar / 2), middle), Shows(black));
    EXPECT_THAT(pixelAt(static_cast<int>(surface.width / 2), middle), Shows(Color3B{0, 0, 100}));
}

TEST_F(RenderingTest, TheRendererLetsGoOfTexturesThatNothingElseHolds)
{
    class Watched : public Texture {
    public:
        explicit Watched(bool& alive) : Texture({100, 100}, quarters(), "", ""), alive_(alive) {}
        // Tells the test when the last handle is gone, the renderer's included.
        ~Watched() override { alive_ = false; }

    private:
        bool& alive_;
    };
    bool alive = true;
    add(Sprite::createWithFrame(SpriteFrame::create(make<Watched>(alive))));
    canvas.drawScene();
    root->removeAllChildren();
    // The renderer may still hold the texture from the last draw; a frame without the sprite gives
    // it the chance to let go.
    advance();
    canvas.drawScene();
    EXPECT_FALSE(alive);
}

} // namespace
} // namespace obrin
