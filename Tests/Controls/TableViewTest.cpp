/*
 * Checks that a table places rows from the top, recycles their cells and tells taps from
 * scrolling. The fixture is both data source and delegate: it supplies the row count, hands out a
 * dequeued cell or makes a new one, and logs what the table reports. After changing the row count
 * a test must call reloadData before looking at the table.
 */
#include "Engine/Widgets/TableView.h"

#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

/// Rows 100 high in a table 350 high, at the window's origin.
class TableViewTest : public EngineTest, public TableViewDataSource, public TableViewDelegate {
protected:
    TableViewTest()
    {
        table = TableView::create(this, {400, 350});
        table->setDelegate(this);
        showScene(table);
    }

    int numberOfCellsInTableView(TableView*) override { return rows; }
    Size tableCellSizeForIndex(TableView*, int) override { return {400, 100}; }
    TableViewCell* tableCellAtIndex(TableView* view, int) override
    {
        TableViewCell* cell = view->dequeueCell();
        // Counts the cells that had to be made because the table had none to hand back.
        cellsMade += cell ? 0 : 1;
        return cell ? cell : TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("tap", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("on", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("off", cell); }
    void note(const std::string& what, TableViewCell* cell) { heard += what + std::to_string(cell->index()) + " "; }

    int rows = 50;
    int cellsMade = 0;
    std::string heard;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, FillsFromTheTopAndReusesItsCells)
{
    // The first row's lower edge is at 350 - 100 = 250. The fourth spans -50 to 50 and is partly
    // visible, while the fifth lies wholly below the table.
    EXPECT_EQ(table->cellAtIndex(0)->toWorld({}), (Vec2{0, 250}));
    EXPECT_TRUE(table->cellAtIndex(3) && !table->cellAtIndex(4));

    for (int turn = 0; turn < 100; ++turn)
        Events::getInstance()->wheelTurned({10, 10}, -0.5);
    EXPECT_EQ(table->cellAtIndex(49)->toWorld({}), Vec2{});
    EXPECT_FALSE(table->cellAtIndex(0));
    // A height of 350 can touch five rows at once, for example 25 + 100 + 100 + 100 + 25, so five
    // cells are enough for the whole list.
    EXPECT_LE(cellsMade, 5);
}

TEST_F(TableViewTest, AShortListStartsAtTheTopAndAnEmptyOneShowsNothing)
{
    rows = 1;
    table->reloadData();
    EXPECT_EQ(table->cellAtIndex(0)->toWorld({}), (Vec2{0, 250}));
    tap({10, 100});
    rows = 0;
    table->reloadData();
    // Updating a row that no longer exists must do nothing.
    table->updateCellAtIndex(0);
    tap({10, 300});
    EXPECT_TRUE(table->container()->children().empty());
    EXPECT_EQ(heard, "");
}

TEST_F(TableViewTest, ATapIsReportedButADragOrTheEndOfAGlideIsNot)
{
    drag({10, 200}, {12, 205}, 60);
    // A few units of movement still count as a tap, and the highlight is taken back before the tap
    // is reported.
    EXPECT_EQ(std::exchange(heard, ""), "on1 off1 tap1 ");
    drag({10, 100}, {10, 300});
    // The drag leaves the table gliding, so this touch merely stops it and reports no row.
    tap({10, 200});
    EXPECT_EQ(heard, "on2 off2 ");
}

} // namespace
} // namespace obrin
