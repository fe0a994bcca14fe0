#pragma once

#include "Classes/Utils/CustomAlert.h"
#include "Engine/Widgets/TableView.h"

namespace obrin {

/// A tall dialog with a scrolling list between its title and its "CLOSE" button. A row darkens under the finger.
class ListAlert : public CustomAlert, public TableViewDataSource, public TableViewDelegate {
public:
    TableView* getTableView() const { return tableView_; }

    Size tableCellSizeForIndex(TableView*, int) override { return cellSize_; }
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void tableCellHighlight(TableView* table, TableViewCell* cell) override;
    void tableCellUnhighlight(TableView* table, TableViewCell* cell) override;

protected:
    /// `heightShare` is the box's height as a fraction of the screen's.
    bool initList(std::string_view title, double heightShare, Callback callback = {});
    /// The list fills the box's width between these two heights. Its rows are `rowAspect` times as wide as high.
    void addTable(double bottom, double top, double rowAspect);
    double buttonRowY() const;
    /// An empty row with this line along its bottom.
    TableViewCell* createRow(int index, Sprite* line) const;
    static Label* createRowLabel(std::string_view text, double fontSize);

    Size cellSize_;

private:
    Handle<TableView> tableView_;
};

} // namespace obrin
