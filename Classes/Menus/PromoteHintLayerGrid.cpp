/*
 * Lays out the dialog's grid of hints and fills its cells. createLayout fixes the cell size from
 * the box's width; layoutMainSprite then sizes the frame by the number of rows, fits the message
 * into the height left over and sets the box's height. The collection view asks for its cells by
 * index, and each shows a clipped picture if its entry is released and has one, or else a name. A
 * tap is handed on to pushCell.
 */
#include "Classes/Menus/PromoteHintLayer.h"

#include "Classes/Core/Common.h"
#include "Classes/Widgets/Palette.h"
#include "Classes/Widgets/ProgressBar.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Text/Label.h"

#include <algorithm>

namespace obrin {
namespace {

constexpr int columnCount = 3;
/// A row with its spacing, in cell heights.
constexpr double rowPitch = 1.2;
/// More rows would push the buttons off the screen, so the grid scrolls instead.
constexpr double mostRowsInSight = 3.3;

Label* createNameLabel(std::string_view name, double fontSize, double width)
{
    Label* label = Label::create("", Common::getLocalizeFontPath(), fontSize);
    label->setBold(true);
    // Smaller rather than broken in the middle of a word.
    for (const std::string& word : Common::splitString(name, " ")) {
        // The font size only goes down, by 5% a step, and carries over from word to word, so that
        // in the end the widest word fits.
        label->setText(word);
        while (label->width() > width)
            label->setFontSize(0.95 * label->fontSize());
    }
    label->setText(name);
    // Set after the measuring, since a fixed width would no longer tell how wide a single word is.
    label->setFixedWidth(width);
    label->setAlignment(TextAlign::Center);
    label->setTextColor(palette::light);
    return label;
}

/// The middle of the picture, in a window of this size.
Node* createPreview(Node* picture, Size window)
{
    ClippingNode* clip = ClippingNode::create(Sprite::createRectangle(window));
    clip->setAlphaThreshold(0);
    clip->setName("clip");
    clip->setCascadeOpacity(true);
    clip->addChild(picture);
    return clip;
}

} // namespace

void PromoteHintLayer::createLayout()
{
    const double innerWidth = 0.95 * boxSize_.width;
    // Three cells, and 0.3 of a cell for the four gaps: an inner width of 330 gives cells 100 wide
    // and 110 high.
    cellSize_ = Size{1, pictureRatio} * (innerWidth / (columnCount + 0.3));

    messageLabel_->setFontSize(0.8 * messageFontSize());
    messageLabel_->setFixedWidth(0.85 * innerWidth);
    messageLabel_->setAlignment(TextAlign::Left, VerticalAlign::Center);
    setMessageLineHeight(1.1 * getMessageLineHeight());

    collectionFrame_ = Sprite::createRectangle({innerWidth, 0}, palette::light);
    collectionFrame_->setCascadeOpacity(true);
    boxSprite_->addChild(collectionFrame_);
    layoutMainSprite();
}

int PromoteHintLayer::rowCount() const
{
    // Rounds up: 3 entries make (3 + 2) / 3 = 1 row, and 4 make 2.
    return (getDisplayHintCount() + columnCount - 1) / columnCount;
}

double PromoteHintLayer::getCollectionHeight() const
{
    return rowCount() * cellSize_.height * rowPitch;
}

void PromoteHintLayer::layoutMainSprite()
{
    // With cells 110 high, 2 rows take 264; 4 rows would take 528 and are held at 435.6.
    const double frameHeight = std::min(getCollectionHeight(), mostRowsInSight * cellSize_.height * rowPitch);
    collectionFrame_->setTextureRect({{}, {collectionFrame_->width(), frameHeight}});

    const double buttons = 2 * buttonItems_.front()->position().y;
    const double titleBand = 3 * margin_ - titleLabel_->height() / 2;
    // Fitted before the heights are added up, since this can change the height of the message.
    fitTextHeight(messageLabel_, mostBoxHeight() - titleBand - frameHeight - buttons);
    const double heading = titleBand + messageLabel_->height();
    boxSize_.height = heading + frameHeight + buttons;
    arrange();

    // A single button adds nothing here; a second one lifts the frame by a button's height and a
    // margin.
    const double furtherButtons = (margin_ + buttonSize_.height) * static_cast<double>(buttonItems_.size() - 1);
    collectionFrame_->setPosition({boxSize_.width / 2, 2 * margin_ + frameHeight / 2 + furtherButtons});
}

void PromoteHintLayer::createProgressBar()
{
    progressBar_ = ProgressBar::create({0.8 * boxSize_.width, 0.75 * titleLabel_->height()});
    // The bar stands at the dialog's top edge, with no room above it for its heading: the heading goes inside the bar,
    // at its left end, as on the collection's gauge.
    Label* heading = progressBar_->getTitleLabel();
    const double inset = progressBar_->height() / 3;
    // A bar 30 high has an inset of 10; a heading 60 wide then has its centre at 40 and its left
    // edge at 10.
    progressBar_->setTitleLabelPos(Vec2{inset + heading->width() / 2, progressBar_->height() / 2});
    setProgressBarPos();
    boxSprite_->addChild(progressBar_);
}

void PromoteHintLayer::setProgressBarPos()
{
    if (progressBar_)
        progressBar_->setPosition(titleLabel_->position());
}

CollectionLayout PromoteHintLayer::getCollectionLayout() const
{
    const int rows = rowCount();
    // The gaps are shared among the cells that are there, not among three columns. In a width of
    // 330, one cell 100 wide has 115 on either side, and two have gaps of 43.3.
    const int columns = std::min(getDisplayHintCount(), columnCount);
    return {.vSpacing = (getCollectionHeight() - rows * cellSize_.height) / (rows + 1),
            .hSpacing = (collectionFrame_->width() - columns * cellSize_.width) / (columns + 1),
            .columns = columnCount,
            .fromBottom = true};
}

void PromoteHintLayer::createCollection()
{
    collectionView_ = VLCollectionView::create(getCollectionLayout(), this, collectionFrame_->size());
    collectionView_->setDelegate(this);
    collectionView_->setScrollBarEnabled(false);
    // The last cell is the next entry to release, unless all are released, so a long grid opens
    // with it in sight.
    collectionView_->scrollToIndex(getDisplayHintCount() - 1);
    collectionFrame_->addChild(collectionView_);
}

CellIndex PromoteHintLayer::numberOfCellsInCollectionView(VLCollectionView*)
{
    return getDisplayHintCount();
}

Size PromoteHintLayer::collectionCellSizeForIndex(VLCollectionView*, CellIndex)
{
    return cellSize_;
}

VLCollectionViewCell* PromoteHintLayer::collectionCellAtIndex(VLCollectionView*, CellIndex index)
{
    const int entry = static_cast<int>(index);
    const Size size = isOnItem(entry) ? Size{cellSize_.width, cellSize_.width} : cellSize_;
    Sprite* background = Sprite::createRectangle(size, palette::button);
    background->setCascadeOpacity(true);
    background->setPosition(size.center());
    addButtonNameLabel(background, entry);

    VLCollectionViewCell* cell = VLCollectionViewCell::create();
    cell->setName("hintCell");
    cell->setCascadeOpacity(true);
    cell->setTextureRect({{}, size});
    cell->addChild(background);
    return cell;
}

void PromoteHintLayer::addButtonNameLabel(Sprite* background, int index)
{
    const bool released = isReleasedHint(index);
    Node* picture = nullptr;
    if (released) {
        picture = isAnswer(hintAt(index)) ? createAnswerSprite(index, ShowType::AnswerPreview)
                                          : createHintSprite(hintAt(index), ShowType::HintPreview);
    }

    Node* face = nullptr;
    if (picture) {
        // The window is given in the picture's own units. A picture 400 wide on a background of
        // 100 by 110 gets a window of 400 by 440, and the scale of 0.2375 then brings it to 95 by
        // 104.5.
        face = createPreview(picture, background->size() * (picture->width() / background->width()));
        face->setScale(0.95 * cellSize_.width / picture->width());
    } else {
        face = createNameLabel(getDisplayNameInList(index), cellSize_.height / (released ? 4 : 5.5),
                               0.85 * background->width());
    }
    face->setPosition(background->size().center());
    background->addChild(face);
}

void PromoteHintLayer::collectionCellTouched(VLCollectionView*, VLCollectionViewCell* cell)
{
    if (getIsClosing())
        return;
    Common::playClick();
    pushCell(static_cast<int>(cell->getIdx()));
}

} // namespace obrin
