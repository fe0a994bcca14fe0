#pragma once

#include "Engine/Widgets/ScrollView.h"

#include <map>

namespace obrin {

class TableView;

/// One row of a table. Its origin is the row's lower left corner, and its opacity cascades.
class TableViewCell : public Node {
public:
    static TableViewCell* create();
    TableViewCell();

    /// The row it shows; -1 while it is out of sight.
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

class TableViewDataSource {
public:
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    /// A new cell, one from `dequeueCell`, or one that the source keeps for this row.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;

protected:
    ~TableViewDataSource() = default;
};

class TableViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}

protected:
    ~TableViewDelegate() = default;
};

/// A list that is filled from the top, of which only the rows in sight exist as nodes. It bounces.
/// The data source and the delegate are not owned.
class TableView : public ScrollView {
public:
    /// Asks the source for its rows at once.
    static TableView* create(TableViewDataSource* dataSource, Size size);
    TableView(TableViewDataSource* dataSource, Size size);

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

    void reloadData();
    /// Asks for the row's cell again, if the row is in sight.
    void updateCellAtIndex(int index);
    /// Null for a row that is out of sight.
    TableViewCell* cellAtIndex(int index) const;
    /// A cell that has scrolled out of sight, or null.
    TableViewCell* dequeueCell();

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
    void onContainerMoved() override;

private:
    int rowCount() const;
    /// The row at this height in the container; -1 above the first, and the count below the last.
    int rowAt(double y) const;
    void showRow(int index);
    void retireRow(int index);
    void unhighlight();

    TableViewDataSource* dataSource_;
    TableViewDelegate* delegate_ = nullptr;
    /// How far each row's bottom lies below the container's top.
    std::vector<double> rowEnds_;
    std::map<int, Handle<TableViewCell>> cells_;
    std::vector<Handle<TableViewCell>> freeCells_;
    Handle<TableViewCell> touchedCell_;
};

} // namespace obrin
