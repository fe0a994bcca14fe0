/*
 * Draws one scene with the engine's node kinds side by side, saves the picture and then checks the
 * colours at chosen points. The fixture lays a dark backdrop first, so a gap or a clipped part
 * shows as that colour. The test adds nodes through add(), lets half a second pass so that
 * particles and waves have something to show, and draws once. Points on turned, skewed or mirrored
 * nodes are given in the node's own coordinates and converted by toWorld(), while the others are
 * plain scene positions worked out from the layout.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/DrawNode.h"
#include "Engine/Graphics/GridNode.h"
#include "Engine/Graphics/NineSlice.h"
#include "Engine/Graphics/ParticleBatchNode.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/RadialProgress.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Skeleton.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/EditBox.h"
#include "Engine/Widgets/Menu.h"
#include "Engine/Widgets/MenuItemLabel.h"
#include "Engine/Widgets/MenuItemSprite.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Engine/Widgets/TableView.h"
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <algorithm>
#include <filesystem>

namespace obrin {
namespace {

using colors::red;
using colors::white;

constexpr Color3B backdrop{40, 40, 40};
constexpr Color3B yellow{255, 255, 0};
constexpr Color3B magenta{255, 0, 255};
constexpr Color3B gridBlue{0, 200, 255};

// Supplies 20 rows of 60, 1200 in all, to a table 400 high, so only part of them can show at once.
class Rows : public TableViewDataSource {
public:
    int numberOfCellsInTableView(TableView*) override { return 20; }
    Size tableCellSizeForIndex(TableView*, int) override { return {300, 60}; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (!cell)
            cell = TableViewCell::create();
        // A cell taken back from the table still holds the row of its former index, which would
        // stay beneath the new one.
        cell->removeAllChildren();
        Sprite* row = Sprite::createRectangle({296, 56}, index % 2 ? blue : yellow);
        // With its anchor in the lower left corner and an offset of 2, a row of 296 by 56 leaves a
        // gap of 2 on each side of its 300 by 60 cell.
        row->setAnchor({});
        row->setPosition({2, 2});
        cell->addChild(row);
        return cell;
    }
};

/// Every kind of node the game draws, side by side in one scene: each must show where it stands, and none may
/// spoil the others. The picture is kept in the build folder for a person to look at.
class EveryKindTest : public EngineTest {
protected:
    // The root has its initialiser below, so it exists before this body runs. The layer is added
    // first to lie beneath whatever the test adds later.
    EveryKindTest()
    {
        resources.write("quarters.png", quarters().encodePng());
        showScene(root);
        root->addChild(ColorLayer::create(withAlpha(backdrop, 255)));
    }

    // Returns the node with its own type, so that a call can be chained or the result kept. The
    // position is in the coordinates of the parent, which is the root unless one is given.
    template <class T>
    T* add(T* node, Vec2 position, Node* parent = nullptr)
    {
        node->setPosition(position);
        (parent ? parent : root.get())->addChild(node);
        return node;
    }

    Skeleton* doll()
    {
        // The frame names only a width and height of 50. The figure is expected to be red, so it
        // must be cut from the upper left quarter of the page.
        writeResource("doll.atlas",
                      ValueMap{{"page", "quarters.png"},
                               {"frames", ValueMap{{"red.png", ValueMap{{"width", 50}, {"height", 50}}}}}});
        resources.write("doll.json", R"({
            "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "x": 60, "rotation": 45}],
            "pieces": [{"bone": "body", "picture": "red.png"}, {"bone": "arm", "picture": "red.png"}]})");
        return Skeleton::create("doll.json", "doll.atlas");
    }

    Rows rows;
    OffscreenCanvas canvas;
    Handle<Node> root = Node::create();
};

TEST_F(EveryKindTest, ASceneOfEveryKindShowsEachInItsPlace)
{
    // Pictures: from a file, turned and skewed; from a frame, mirrored; a bare rectangle added as light.
    Sprite* fromFile = add(Sprite::createWithFile("quarters.png"), {150, 1950});
    fromFile->setScale(2.4);
    Sprite* skewed = add(Sprite::createWithFrame(frameOf(quarters())), {450, 1950});
    skewed->setScale(2.4);
    skewed->setSkew({20, 0});
    Sprite* mirrored = add(Sprite::createWithFrame(frameOf(quarters())), {750, 1950});
    mirrored->setScaleX(-2.4);
    mirrored->setScaleY(2.4);
    add(Sprite::createRectangle({200, 200}, red), {960, 1950});
    add(Sprite::createRectangle({120, 120}, {0, 200, 0}), {960, 1950})->setBlendMode(additiveBlend);

    // Shapes: a nine-slice box, dots, lines and a polygon, and a pie that is two thirds full.
    Image framed({90, 90}, {255, 0, 0, 255});
    // Colours the middle third of the picture green, from 30 to 59 both ways. Each fill writes 30
    // pixels onward from one, which relies on a row's pixels lying next to each other.
    for (int y = 30; y < 60; ++y)
        std::fill_n(&framed.at(30, y), 30, Color4B{0, 255, 0, 255});
    NineSlice* box = add(NineSlice::createWithFrame(frameOf(framed)), {200, 1620});
    box->setSize({300, 200});
    DrawNode* shapes = add(DrawNode::create(), {});
    shapes->drawDot({450, 1620}, 60, withAlpha(yellow, 255));
    shapes->drawLine({550, 1520}, {700, 1720}, 20, withAlpha(white, 255));
    shapes->drawPolygon({{720, 1520}, {720, 1720}, {820, 1520}}, withAlpha(blue, 255));
    RadialProgress* pie = add(RadialProgress::create(Sprite::createRectangle({200, 200}, magenta)), {960, 1620});
    pie->setPercentage(66);

    // A round clip, a grid in waves, and a sprite through a shader that swaps red and green.
    DrawNode* round = DrawNode::create();
    // The clip has a radius of 130, while the picture in it reaches 150 to each side. The point 90
    // left and 90 up is about 127 from the centre and shows red; the one 120 left and 120 up is
    // about 170 away, still within the picture, and must show the backdrop.
    round->drawDot({}, 130, withAlpha(white, 255));
    ClippingNode* clip = add(ClippingNode::create(round), {180, 1260});
    add(Sprite::createWithFrame(frameOf(quarters())), {}, clip)->setScale(3);
    GridNode* grid = add(GridNode::create(), {});
    // Seven rows, at 1140, 1180 and so on up to 1380. The count of pixels at the end depends on
    // this number and on the rows' size.
    for (int y = 1140; y < 1400; y += 40)
        add(Sprite::createRectangle({260, 20}, gridBlue), {540, 1.0 * y}, grid);
    grid->run(act::waves(10, {20, 20}, 2, 15));
    resources.write("a.vert", "attribute vec2 position; attribute vec2 texturePoint; varying vec2 point;"
                              "void main() { gl_Position = vec4(position, 0.0, 1.0); point = texturePoint; }");
    // Reading the channels as green, red, blue, alpha turns the picture's red quarter green, which
    // is what the check on this sprite looks for.
    resources.write("swap.frag", "precision mediump float; uniform sampler2D picture; varying vec2 point;"
                                 "void main() { gl_FragColor = texture2D(picture, point).grba; }");
    Sprite* shaded = add(Sprite::createWithFile("quarters.png"), {900, 1260});
    shaded->setScale(2.4);
    shaded->setShader(Shader::createWithFiles("a.vert", "swap.frag"));

    // A fountain on its own, two systems of one batch, and a figure in its set-up pose.
    add(ParticleSystem::createWithSettings({.count = 60,
                                            .life = {1},
                                            .angle = {90, 30},
                                            .startSize = {40},
                                            .startColor = {1, 1, 0, 1},
                                            .endColor = {1, 0, 0, 0.5},
                                            .speed = {150}}),
        {180, 820});
    ParticleBatchNode* batch = add(ParticleBatchNode::create("quarters.png"), {});
    // Each particle shows the whole picture at a constant size of 80. A point 20 left and 20 up of
    // the first system's centre falls in the red quarter, and one 20 right and 20 up of the
    // second's in the green one.
    for (double x : {440.0, 620.0})
        add(ParticleSystem::createWithSettings({.count = 20, .life = {2}, .startSize = {80}, .endSize = {80}}),
            {x, 950}, batch);
    Skeleton* figure = add(doll(), {880, 950});
    ASSERT_NE(figure, nullptr);

    // Text: outlined and bold, italic and wrapped Japanese, and a bitmap font.
    Label* outlined = add(Label::create("Obrin", "", 90), {270, 700});
    outlined->setBold(true);
    outlined->setOutline(red, 6);
    Label* wrapped = add(Label::create("にわのとびらをあけてください", "", 44), {780, 700});
    wrapped->setItalic(true);
    wrapped->setFixedWidth(420);
    wrapped->setTextColor(yellow);
    Image digits({20, 20}, {255, 255, 255, 255});
    resources.write("digits.png", digits.encodePng());
    // Character 49 is the digit 1, the only one this font has, so the label may hold nothing else.
    resources.write("digits.fnt", "common lineHeight=40\npage id=0 file=\"digits.png\"\n"
                                  "char id=49 x=0 y=0 width=20 height=20 xadvance=24");
    add(Label::createWithBitmapFont("111", "digits.fnt"), {540, 560})->setScale(2);

    // Controls: a menu of a label, a picture and a toggle; a table of rows; an edit box.
    Menu* menu = add(Menu::create(), {200, 330});
    MenuItemToggle* toggle =
        MenuItemToggle::create({MenuItemSprite::create(Sprite::createRectangle({120, 60}, blue), nullptr),
                                MenuItemSprite::create(Sprite::createRectangle({120, 60}, red), nullptr)});
    menu->addItems({MenuItemLabel::create(Label::create("Play", "", 50)),
                    MenuItemSprite::create(Sprite::createRectangle({120, 60}, {0, 200, 0}), nullptr), toggle});
    menu->alignVertically(20);
    // The table is given the address of the fixture's own data source, which therefore has to
    // outlive the table's use of it.
    add(TableView::create(&rows, {300, 400}), {400, 120});
    EditBox* edit = add(EditBox::create({300, 80}, Sprite::createRectangle({300, 80}, white)), {900, 320});
    edit->setFontColor(colors::black);
    edit->setText("abc");

    // At 20 particles over a life of 2 seconds, each batched system has emitted about five by now.
    // Without this step the points checked on them would show the backdrop.
    advance(0.5);
    canvas.drawScene();
    const std::filesystem::path folder = std::filesystem::path(OBRIN_BUILD_DIR) / "Screenshots";
    // Does nothing when the folder is already there, so repeated runs overwrite the same picture.
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(canvas.savePng((folder / "every-node-kind.png").string()));

    // Where the two squares at 960, 1950 overlap, 255, 0, 0 and 0, 200, 0 add up to 255, 200, 0.
    // The point 90 higher is beyond the small square, which reaches 60, but within the large one,
    // which reaches 100. Clockwise from the top, the pie's two points lie at about 40 and 320
    // degrees, and 66 percent ends near 238, so the first is filled and the second is not. The
    // edit box is read near its right end, away from its text.
    const std::pair<Vec2, Color3B> expected[]{
        {fromFile->toWorld({25, 75}), red},
        {skewed->toWorld({75, 75}), green},
        {mirrored->toWorld({25, 75}), red},
        {{960, 1950}, {255, 200, 0}},
        {{960, 2040}, red},
        {{200, 1620}, green},
        {{80, 1530}, red},
        {{450, 1620}, yellow},
        {{770, 1540}, blue},
        {{1010, 1680}, magenta},
        {{910, 1680}, backdrop},
        {{180 - 90, 1260 + 90}, red},
        {{180 - 120, 1260 + 120}, backdrop},
        {shaded->toWorld({25, 75}), green},
        {{420, 970}, red},
        {{640, 970}, green},
        {figure->toWorld({0, 0}), red},
        {edit->toWorld({290, 40}), white},
    };
    for (const auto& [point, color] : expected)
        EXPECT_THAT(canvas.colorAt(point), Shows(color)) << "at " << point.x << ", " << point.y;
    // The waves move the grid's rows about, but all of them still show.
    EXPECT_GT(std::ranges::count(canvas.image().pixels(), gridBlue, &Color4B::rgb), 7 * 130 * 10 * 8 / 10);
}

} // namespace
} // namespace obrin
