/*
 * Keeps nodes only for the rows in sight and reuses the cells of the others. reloadData adds up
 * the row heights into rowEnds_; each container move then looks up the first and last visible row
 * there, retires the cells outside them and asks the source for those that are lacking. Retired
 * cells wait in freeCells_ until the source dequeues them. A touch highlights one cell, and
 * scrolling, cancelling or retiring that cell takes the highlight away.
 */
#include "Engine/Widgets/TableView.h"

#include "Engine/Widgets/HitTest.h"

#include <algorithm>
#include <utility>

namespace obrin {
namespace {

/// A finger that has moved further than this is scrolling, not tapping.
constexpr double tapSlack = 20;
/// A source that never asks for free cells must not make them pile up.
constexpr std::size_t mostFreeCells = 16;

} // namespace

TableViewCell* TableViewCell::create()
{
    return make<TableViewCell>();
}

TableViewCell::TableViewCell()
{
    setCascadeOpacity(true);
}

TableView* TableView::create(TableViewDataSource* dataSource, Size size)
{
    auto* table = make<TableView>(dataSource, size);
    table->reloadData();
    return table;
}

TableView::TableView(TableViewDataSource* dataSource, Size size) : ScrollView(size), dataSource_(dataSource)
{
    setBounces(true);
}

void TableView::reloadData()
{
    while (!cells_.empty())
        retireRow(cells_.begin()->first);

    rowEnds_.clear();
    double depth = 0;
    const int count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    for (int index = 0; index < count; ++index) {
        // Negative heights count as 0, which keeps rowEnds_ in ascending order for the binary
        // search in rowAt.
        depth += std::max(0.0, dataSource_->tableCellSizeForIndex(this, index).height);
        rowEnds_.push_back(depth);
    }
    setInnerSize({width(), depth});
    // setInnerSize does not report a move, so the rows are filled in here.
    onContainerMoved();
}

void TableView::updateCellAtIndex(int index)
{
    if (!cells_.contains(index))
        return;
    retireRow(index);
    showRow(index);
}

TableViewCell* TableView::cellAtIndex(int index) const
{
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::dequeueCell()
{
    if (freeCells_.empty())
        return nullptr;
    TableViewCell* cell = freeCells_.back();
    // Once popped, the free list no longer holds the cell; this keeps it alive until the source
    // has returned it and showRow has stored it.
    keepUntilEndOfFrame(cell);
    freeCells_.pop_back();
    return cell;
}

bool TableView::onTouchBegan(const Touch& touch)
{
    // Read first, because the base class stops the glide. A touch that catches a gliding table
    // picks no row.
    const bool wasGliding = isAutoScrolling();
    if (!ScrollView::onTouchBegan(touch))
        return false;
    unhighlight();
    if (!wasGliding)
        touchedCell_ = cellAtIndex(rowAt(container()->toLocal(touch.location).y));
    if (touchedCell_ && delegate_)
        delegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TableView::onTouchMoved(const Touch& touch)
{
    if (touch.location.distanceTo(touch.startLocation) > tapSlack)
        unhighlight();
    ScrollView::onTouchMoved(touch);
}

void TableView::onTouchEnded(const Touch& touch)
{
    // Held here because unhighlight clears touchedCell_.
    const Handle<TableViewCell> tapped = touchedCell_;
    unhighlight();
    ScrollView::onTouchEnded(touch);
    if (tapped && delegate_ && showsAt(*this, touch.location))
        delegate_->tableCellTouched(this, tapped);
}

void TableView::onTouchCancelled()
{
    unhighlight();
    ScrollView::onTouchCancelled();
}

void TableView::onContainerMoved()
{
    const int first = std::max(rowAt(visibleRect().top()), 0);
    // rowAt gives the row count below the last row, hence the limit. An empty table gets a last of
    // -1 and shows nothing.
    const int last = std::min(rowAt(visibleRect().bottom()), rowCount() - 1);
    while (!cells_.empty() && cells_.begin()->first < first)
        retireRow(cells_.begin()->first);
    while (!cells_.empty() && cells_.rbegin()->first > last)
        retireRow(cells_.rbegin()->first);
    for (int index = first; index <= last; ++index) {
        if (!cells_.contains(index))
            showRow(index);
    }
}

int TableView::rowCount() const
{
    return static_cast<int>(rowEnds_.size());
}

int TableView::rowAt(double y) const
{
    const double depth = innerSize().height - y;
    // With rows ending at 50 and 120, a depth of 70 gives row 1; a depth of exactly 50 also
    // belongs to row 1, and 120 gives 2, the count.
    return depth < 0 ? -1 : static_cast<int>(std::ranges::upper_bound(rowEnds_, depth) - rowEnds_.begin());
}

void TableView::showRow(int index)
{
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
    if (!cell)
        return;
    cells_[index] = cell;
    // A source that keeps its own cells may return one that is still listed as free; dequeueCell
    // must not hand it out while it is in use.
    std::erase_if(freeCells_, [cell](const TableViewCell* free) { return free == cell; });
    cell->index_ = index;
    cell->setPosition({0, innerSize().height - rowEnds_[index]});
    container()->addChild(cell);
}

void TableView::retireRow(int index)
{
    // The index must be in cells_. The handle keeps the cell alive once the map and the container
    // have let go of it.
    const Handle<TableViewCell> cell = cells_.extract(index).mapped();
    // Done before the index is reset, so the delegate still sees which row it was.
    if (cell.get() == touchedCell_.get())
        unhighlight();
    cell->index_ = -1;
    cell->removeFromParent();
    if (freeCells_.size() < mostFreeCells)
        freeCells_.push_back(cell);
}

void TableView::unhighlight()
{
    const Handle<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
    if (cell && delegate_)
        delegate_->tableCellUnhighlight(this, cell);
}

} // namespace obrin
