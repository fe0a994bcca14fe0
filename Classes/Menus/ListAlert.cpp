/*
 * Lays out a dialog whose body is a scrolling table. A subclass calls initList first, which
 * creates the box, its title and its button, and then addTable, which fixes the row size that
 * createRow builds from. Pressing a row fades in a dark sheet that createRow has laid over it
 * invisibly, and letting go fades it out.
 */
#include "Classes/Menus/ListAlert.h"

#include "Classes/Core/Common.h"
#include "Classes/Widgets/Palette.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"

namespace obrin {
namespace {

constexpr std::string_view highlightName = "Selected";
/// A thinner line falls between the pixels of a small window.
constexpr double lineThickness = 3;

void fadeHighlight(const TableViewCell& cell, int opacity)
{
    if (Node* highlight = cell.childNamed(highlightName)) {
        // After a quick tap, a fade-in that still runs would pull against the fade-out.
        highlight->stopAllActions();
        highlight->run(act::fadeTo(0.1, opacity));
    }
}

} // namespace

bool ListAlert::initList(std::string_view title, double heightShare, Callback callback)
{
    const AlertLayout layout{.boxSize = {0.9 * width(), heightShare * height()}};
    if (!CustomAlert::init(title, "", {"CLOSE"}, layout, std::move(callback)))
        return false;
    titleLabel_->setTextColor(palette::darkText);
    return true;
}

void ListAlert::addTable(double bottom, double top, double rowAspect)
{
    // Set before the table exists, because the table asks this object for the size. A box 550 wide
    // with an aspect of 5.5 gives rows 100 high.
    cellSize_ = {boxSize_.width, boxSize_.width / rowAspect};
    tableView_ = TableView::create(this, {boxSize_.width, top - bottom});
    tableView_->setDelegate(this);
    tableView_->setPosition({0, bottom});
    // The table and its container both need this for the rows to fade along with the dialog.
    tableView_->setCascadeOpacity(true);
    tableView_->container()->setCascadeOpacity(true);
    boxSprite_->addChild(tableView_);
}

double ListAlert::buttonRowY() const
{
    return buttonItems_.front()->position().y;
}

TableViewCell* ListAlert::createRow(int index, Sprite* line) const
{
    TableViewCell* cell = TableViewCell::create();
    cell->setSize(cellSize_);
    cell->setTag(index);

    Sprite* back = Sprite::createRectangle(cellSize_, palette::light);
    back->setPosition(cellSize_.center());
    cell->addChild(back);

    Sprite* highlight = Sprite::createRectangle(cellSize_, palette::darkText);
    highlight->setPosition(cellSize_.center());
    highlight->setOpacity(0);
    highlight->setName(highlightName);
    cell->addChild(highlight);

    line->setAnchor({0, 0});
    // A picture 6 high is scaled by 0.5 and one 12 high by 0.25, so the line is 3 high in either
    // case.
    line->setScaleY(lineThickness / line->height());
    cell->addChild(line);
    return cell;
}

Label* ListAlert::createRowLabel(std::string_view text, double fontSize)
{
    Label* label = Label::create(text, Common::getLocalizeFontPath(), fontSize);
    label->setBold(true);
    label->setTextColor(palette::darkText);
    return label;
}

void ListAlert::tableCellHighlight(TableView*, TableViewCell* cell)
{
    fadeHighlight(*cell, 85);
}

void ListAlert::tableCellUnhighlight(TableView*, TableViewCell* cell)
{
    fadeHighlight(*cell, 0);
}

} // namespace obrin
