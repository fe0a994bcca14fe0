#include "Classes/Widgets/VLCollectionView.h"

#include "Classes/Widgets/TapSlack.h"
#include "Engine/Widgets/HitTest.h"

#include <algorithm>
#include <utility>

namespace obrin {
namespace {

/// Lets cells that were sized to fill a row exactly stay in it.
constexpr double roundingSlack = 1e-6;

/// Empty at first, and then both ends are included.
struct IndexRange {
    CellIndex first = 0;
    CellIndex last = invalidCellIndex;
};

IndexRange findRectsInSight(const std::vector<Rect>& rects, const Rect& sight)
{
    IndexRange range;
    for (CellIndex index = 0; index < std::ssize(rects); ++index) {
        const bool hasBegun = range.last != invalidCellIndex;
        if (rects[index].intersects(sight))
            range = {hasBegun ? range.first : index, index};
        else if (hasBegun && rects[index].size.height > 0 && rects[index].top() < sight.bottom())
            break;
    }
    return range;
}

} // namespace

VLCollectionView* VLCollectionView::create(const CollectionLayout& layout, CollectionViewDataSource* dataSource,
                                           Size size)
{
    auto* view = make<VLCollectionView>();
    view->initWithLayout(layout, dataSource, size);
    return view;
}

void VLCollectionView::initWithLayout(const CollectionLayout& layout, CollectionViewDataSource* dataSource, Size size)
{
    setCollectionLayout(layout);
    setDataSource(dataSource);
    setSize(size);
    reloadData();
    setEventCallback([this](Event event) { onScrollEvent(event); });
}

// Layout

void VLCollectionView::reloadData()
{
    while (!cellsInUse_.empty())
        moveCellOutOfSight(cellsInUse_.begin()->first);
    for (Node* header : std::exchange(headers_, {}))
        header->removeFromParent();

    updateCellPositions();
    scrollViewDidScroll();
}

CellIndex VLCollectionView::cellCount()
{
    return dataSource_ ? dataSource_->numberOfCellsInCollectionView(this) : 0;
}

std::vector<VLCollectionView::Row> VLCollectionView::breakIntoRows()
{
    std::vector<Row> rows;
    double right = 0;
    const CellIndex count = cellCount();
    for (CellIndex index = 0; index < count; ++index) {
        const Size cell = dataSource_->collectionCellSizeForIndex(this, index);
        right += layout_.hSpacing + cell.width;

        const bool isCounted = layout_.fromBottom || layout_.columns > 0;
        const bool isFull = rows.empty() || (isCounted && std::ssize(rows.back().cells) >= layout_.columns);
        if (isFull || (!layout_.fromBottom && right > width() + roundingSlack)) {
            rows.push_back({.header = dataSource_->headerSizeForCollectionView(this, std::ssize(rows))});
            right = layout_.hSpacing + cell.width;
        }
        rows.back().cells.push_back(cell);
    }
    return rows;
}

void VLCollectionView::updateCellPositions()
{
    const std::vector<Row> rows = breakIntoRows();
    const auto spacingAbove = [this](const Row& row) { return row.height() > 0 ? layout_.vSpacing : 0; };
    double total = layout_.vSpacing;
    for (const Row& row : rows)
        total += spacingAbove(row) + row.height();
    setInnerSize({width(), total});

    cellRects_.clear();
    double y = innerSize().height;
    for (CellIndex number = 0; const Row& row : rows) {
        y -= spacingAbove(row);
        addHeader(number++, row.header, y);
        y -= row.height();
        for (int column = 0; const Size cell : row.cells)
            cellRects_.push_back({{layout_.hSpacing + (layout_.hSpacing + cell.width) * column++, y}, cell});
    }
}

void VLCollectionView::addHeader(CellIndex row, Size size, double top)
{
    if (size.width <= 0 || size.height <= 0)
        return;
    Sprite* blank = Sprite::createRectangle(size);
    blank->setOpacity(0);
    if (Node* header = dataSource_->collectionHeaderAtIndex(this, blank, row)) {
        header->setPosition({width() / 2, top - size.height / 2});
        container()->addChild(header);
        headers_.emplace_back(header);
    }
}

Rect VLCollectionView::rectFromIndex(CellIndex index) const
{
    return index >= 0 && index < std::ssize(cellRects_) ? cellRects_[index] : Rect{};
}

CellIndex VLCollectionView::indexFromOffset(Vec2 point)
{
    const auto found = std::ranges::find_if(cellRects_, [point](const Rect& rect) { return rect.contains(point); });
    const CellIndex index = found - cellRects_.begin();
    // The source may have fewer cells by now than were laid out.
    return found != cellRects_.end() && index < cellCount() ? index : invalidCellIndex;
}

void VLCollectionView::scrollToIndex(CellIndex index)
{
    if (index < 0 || index >= std::ssize(cellRects_))
        return;
    const Rect& cell = cellRects_[index];
    setInnerPosition({0, height() - (cell.top() + layout_.vSpacing + cell.size.height / 2)});
}

void VLCollectionView::setDebugColor(Color3B color)
{
    Sprite* tint = Sprite::createRectangle(innerSize(), color);
    tint->setOpacity(155);
    tint->setPosition(innerSize().center());
    container()->addChild(tint);
}

// The cells in sight

void VLCollectionView::onScrollEvent(Event event)
{
    switch (event) {
    case Event::ScrollingBegan:
        scrollStart_ = innerPosition();
        break;
    case Event::Scrolling:
        if (isBeyondTapSlack(scrollStart_, innerPosition()))
            unselectedAction();
        break;
    case Event::ContainerMoved:
        scrollViewDidScroll();
        break;
    }
}

void VLCollectionView::scrollViewDidScroll()
{
    if (cellCount() <= 0)
        return;
    const auto [first, last] = findRectsInSight(cellRects_, visibleRect());
    while (!cellsInUse_.empty() && cellsInUse_.begin()->first < first)
        moveCellOutOfSight(cellsInUse_.begin()->first);
    while (!cellsInUse_.empty() && cellsInUse_.rbegin()->first > last)
        moveCellOutOfSight(cellsInUse_.rbegin()->first);
    for (CellIndex index = first; index <= last; ++index) {
        if (!cellsInUse_.contains(index))
            updateCellAtIndex(index);
    }
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

void VLCollectionView::updateCellAtIndex(CellIndex index)
{
    if (index < 0 || index >= std::min<CellIndex>(cellCount(), std::ssize(cellRects_)))
        return;
    if (cellsInUse_.contains(index))
        moveCellOutOfSight(index);

    VLCollectionViewCell* cell = dataSource_->collectionCellAtIndex(this, index);
    if (!cell)
        return;
    cell->setPosition(rectFromIndex(index).center());
    cell->setIdx(index);
    if (cell->parent() != container())
        container()->addChild(cell);
    cellsInUse_[index] = cell;
}

void VLCollectionView::moveCellOutOfSight(CellIndex index)
{
    const Handle<VLCollectionViewCell> cell = cellsInUse_.extract(index).mapped();
    // Or the finger would tap whatever the cell is used for next.
    if (cell.get() == touchedCell_.get())
        unselectedAction();
    freeCells_.push_back(cell);
    cell->reset();
    container()->removeChild(cell);
}

VLCollectionViewCell* VLCollectionView::cellAtIndex(CellIndex index) const
{
    const auto found = cellsInUse_.find(index);
    return found == cellsInUse_.end() ? nullptr : found->second.get();
}

VLCollectionViewCell* VLCollectionView::dequeueCell()
{
    if (freeCells_.empty())
        return nullptr;
    VLCollectionViewCell* cell = freeCells_.front();
    keepUntilEndOfFrame(cell);
    freeCells_.pop_front();
    return cell;
}

// Touches

bool VLCollectionView::onTouchBegan(const Touch& touch)
{
    if (!showsAt(*this, touch.location))
        return false;
    if (touchedCell_) {
        unselectedAction();
    } else if (VLCollectionViewCell* cell = cellAtIndex(indexFromOffset(container()->toLocal(touch.location)))) {
        touchedCell_ = cell;
        cell->selected();
        if (delegate_)
            delegate_->collectionCellHighlight(this, cell);
    }
    return ScrollView::onTouchBegan(touch);
}

void VLCollectionView::onTouchMoved(const Touch& touch)
{
    ScrollView::onTouchMoved(touch);
    if (!showsAt(*this, touch.location))
        unselectedAction();
}

void VLCollectionView::onTouchEnded(const Touch& touch)
{
    const Handle<VLCollectionViewCell> tapped = touchedCell_;
    unselectedAction();
    if (tapped && delegate_ && showsAt(*this, touch.location))
        delegate_->collectionCellTouched(this, tapped);
    ScrollView::onTouchEnded(touch);
}

void VLCollectionView::onTouchCancelled()
{
    ScrollView::onTouchCancelled();
    unselectedAction();
}

void VLCollectionView::unselectedAction()
{
    const Handle<VLCollectionViewCell> cell = std::exchange(touchedCell_, nullptr);
    if (!cell)
        return;
    cell->unselected();
    if (delegate_)
        delegate_->collectionCellUnhighlight(this, cell);
}

} // namespace obrin
