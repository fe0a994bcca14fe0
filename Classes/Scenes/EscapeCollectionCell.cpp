/*
 * Builds one tile of the collection grid and dresses it for a title. init() creates the sprites
 * once, still without content, and the setters then give them frames, texts, sizes and places, so
 * the same cell can be dressed again for another title. Icon, badge and plates hang on the base
 * sprite; the cover is added after that sprite and lies over them. The plates are measured by the
 * collection selected at the time of the call, so a cell has to be dressed while its own
 * collection is selected.
 */
#include "Classes/Scenes/EscapeCollectionCell.h"

#include "Classes/Core/Common.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Text/Label.h"

namespace obrin {

using namespace screens;

namespace {

constexpr Color3B clearedTint{255, 255, 0};
constexpr Color3B plateColor{0xf0, 0x40, 0x24};
constexpr Color3B plateTextColor{0xe7, 0xe7, 0xe7};
// Out of 255, about 92 percent: the tile still shows faintly through the cover.
constexpr int coverOpacity = 235;

SpriteFrame* findFrame(std::string_view name)
{
    return name.empty() ? nullptr : Pictures::getInstance()->frameNamed(name);
}

} // namespace

EscapeCollectionCell* EscapeCollectionCell::create(int index, int row, Size size)
{
    return makeAndInit<EscapeCollectionCell>(index, row, size);
}

bool EscapeCollectionCell::init(int index, int row, Size size)
{
    // Comes first, for createContents() measures its parts by the size set here.
    setTextureRect({{}, size});
    setIdx(index);
    setRow(row);
    createContents();
    setColor(colors::red);
    return true;
}

void EscapeCollectionCell::createContents()
{
    baseSprite_ = Sprite::createRectangle(size(), ink);
    baseSprite_->setPosition(size().center());
    addChild(baseSprite_);

    iconSprite_ = Sprite::create();
    baseSprite_->addChild(iconSprite_);
    badgeSprite_ = Sprite::create();
    baseSprite_->addChild(badgeSprite_);

    coverSprite_ = Sprite::createRectangle(size(), ink);
    coverSprite_->setOpacity(coverOpacity);
    coverSprite_->setPosition(size().center());
    coverSprite_->setVisible(false);
    addChild(coverSprite_);

    Sprite* keyhole = createPicture("keyhole.png");
    scaleToWidth(keyhole, height() / 2);
    keyhole->setPosition(size().center());
    coverSprite_->addChild(keyhole);

    coverText_ = make<Label>();
    coverText_->setTextColor(palette::light);
    coverText_->setAlignment(TextAlign::Center, VerticalAlign::Center);
    coverSprite_->addChild(coverText_);

    // In a limited collection the first plate is white. The colours are settled here, when the
    // cell is built; setFirstText() does not change them.
    const bool namesPeriod = isLimitedCollection(catalogue()->getSelectedCollectionMode());
    firstTextSprite_ = namesPeriod ? addPlate(colors::white, ink) : addPlate(plateColor, plateTextColor);
    secondTextSprite_ = addPlate(plateColor, plateTextColor);
}

Sprite* EscapeCollectionCell::addPlate(Color3B color, Color3B textColor)
{
    auto* label = make<Label>();
    label->setTextColor(textColor);
    label->setAlignment(TextAlign::Center);

    Sprite* plate = Sprite::create();
    plate->setColor(color);
    // setSpecialText() fetches the label as child 0 of the plate, so nothing may be added before
    // it.
    plate->addChild(label);
    baseSprite_->addChild(plate);
    return plate;
}

void EscapeCollectionCell::setIconSpriteFileName(std::string_view frameName)
{
    if (width() == 0)
        return;
    SpriteFrame* frame = findFrame(frameName);
    // Opacity is what hides a missing icon, and getIconSpriteFrame() goes by it.
    iconSprite_->setOpacity(frame ? 255 : 0);
    iconSprite_->setFrame(frame);
    scaleToHeight(iconSprite_, 0.95 * height());
    iconSprite_->setPosition(baseSprite_->size().center());
}

SpriteFrame* EscapeCollectionCell::getIconSpriteFrame() const
{
    // A hidden icon still holds the frame of the title that the cell showed before.
    return iconSprite_->opacity() > 0 ? iconSprite_->frame() : nullptr;
}

double EscapeCollectionCell::badgeHeight() const
{
    return 0.15 * baseSprite_->height();
}

Vec2 EscapeCollectionCell::badgePosition() const
{
    // In a base 200 high the badge is 30 high and its centre lies 24 from the left and top edges,
    // which leaves 9 free above it.
    const double inset = 0.8 * badgeHeight();
    return {inset, baseSprite_->height() - inset};
}

void EscapeCollectionCell::setBadgeSpriteFileName(std::string_view frameName, bool cleared)
{
    SpriteFrame* frame = findFrame(frameName);
    badgeSprite_->setVisible(frame && width() != 0);
    badgeSprite_->setFrame(frame);
    scaleToHeight(badgeSprite_, badgeHeight());
    badgeSprite_->setPosition(badgePosition());
    badgeSprite_->setColor(cleared ? clearedTint : colors::red);
}

void EscapeCollectionCell::setCoverText(std::string_view text)
{
    coverText_->setVisible(!text.empty());
    coverText_->setFont(Common::getLocalizeFontPath(), 0.08 * height());
    coverText_->setBold(true);
    coverText_->setText(text);
    // Below the keyhole, in the room of two lines: a text that would take three is set smaller, not cut by the edge.
    fitInto(coverText_, {0.92 * width(), 0.24 * height()});
    // At a height of 200 the room for the text is 48 high and centred on 26, so it reaches from 2
    // to 50.
    coverText_->setPosition({width() / 2, 0.13 * height()});
}

void EscapeCollectionCell::setSpecialText(Sprite* plate, std::string_view text, int slot)
{
    // A normal cell is a third as wide as the others, and its plates are as large as theirs.
    const int columns = catalogue()->getSelectedStageColumnCount();
    // A base 300 wide in three columns and one 900 wide in a single column both come to 900, which
    // makes plates of 202.5 by 45.
    const Size size = Size{0.225, 0.05} * (baseSprite_->width() * columns);
    plate->setVisible(!text.empty());
    plate->setTextureRect({{}, size});
    // A wide cell has its picture in the middle, so there the second plate goes under the first, left of the picture.
    const Vec2 step = columns == 1 ? Vec2{0, -1.25 * size.height} : Vec2{1.1 * size.width, 0};
    plate->setPosition(Vec2{0.85 * size.width, badgePosition().y} + step * slot);

    auto* label = static_cast<Label*>(plate->childAt(0));
    label->setFont(Common::getLocalizeFontPath(), 0.6 * size.height);
    label->setBold(true);
    label->setText(text);
    label->setPosition(size.center());
    // Fitted last, as the width to be fitted depends on the font and the text.
    Common::sizeFit(label, 0.94 * size.width);
}

} // namespace obrin
