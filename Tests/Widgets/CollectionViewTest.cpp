/*
 * Checks a scrolling grid of cells: its layout, its reuse of cells, and how it tells a tap from a
 * scroll. The fixture is both data source and delegate, so the view asks it for counts, sizes and
 * cells and reports touches back to it. Tests shape the grid through count, hiddenCell and header,
 * which have to be set before the view loads. In notes, "(" and ")" stand for a cell being
 * highlighted and released, and "tap" with an index for a chosen cell.
 */
#include "Classes/Widgets/MenuForScroll.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Classes/Widgets/VLCollectionView.h"
#include "Tests/Widgets/WidgetTest.h"

namespace obrin {
namespace {

constexpr CollectionLayout threeColumns{.vSpacing = 5, .hSpacing = 5, .columns = 3, .fromBottom = true};

/// Cells of 100 x 100 in a view of 320 x 300 at the window's origin.
class CollectionViewTest : public WidgetTest, public CollectionViewDataSource, public CollectionViewDelegate {
protected:
    VLCollectionView* showGrid(CellIndex cells, const CollectionLayout& layout = threeColumns)
    {
        // Set before the view exists, since the view asks this fixture how many cells it has.
        count = cells;
        VLCollectionView* view = show(VLCollectionView::create(layout, this, {320, 300}), {});
        view->setDelegate(this);
        return view;
    }

    /// Moves the finger without a flick.
    void slide(Vec2 from, Vec2 to)
    {
        finger().touchBegan(from);
        finger().touchMoved(to);
        finger().touchEnded(to);
    }

    CellIndex numberOfCellsInCollectionView(VLCollectionView*) override { return count; }
    Size collectionCellSizeForIndex(VLCollectionView*, CellIndex index) override
    {
        // A cell without a size is how the source leaves one out. The default hiddenCell matches
        // no real cell.
        return index == hiddenCell ? Size{} : Size{100, 100};
    }
    Size headerSizeForCollectionView(VLCollectionView*, CellIndex row) override { return row == 1 ? header : Size{}; }
    VLCollectionViewCell* collectionCellAtIndex(VLCollectionView* view, CellIndex) override
    {
        // Null when there is no spare cell, so cellsMade counts just the newly created ones.
        VLCollectionViewCell* cell = view->dequeueCell();
        cellsMade += cell ? 0 : 1;
        return cell ? cell : VLCollectionViewCell::create();
    }
    void collectionCellTouched(VLCollectionView*, VLCollectionViewCell* cell) override
    {
        notes += "tap" + std::to_string(cell->getIdx());
    }
    void collectionCellHighlight(VLCollectionView*, VLCollectionViewCell*) override { notes += "("; }
    void collectionCellUnhighlight(VLCollectionView*, VLCollectionViewCell*) override { notes += ")"; }

    CellIndex count = 0;
    CellIndex hiddenCell = invalidCellIndex;
    Size header;
    int cellsMade = 0;
};

TEST_F(CollectionViewTest, BothLayoutsFillRowsFromTheTop)
{
    for (const CollectionLayout& layout : {threeColumns, CollectionLayout{.vSpacing = 5, .hSpacing = 5}}) {
        VLCollectionView* view = showGrid(10, layout);
        // Ten cells make four rows: 4 * 100 + 5 * 5. Cell 4 is second in the second row, so its
        // left is 5 + 100 + 5 and its bottom 425 - 2 * 105.
        EXPECT_EQ(view->innerSize().height, 425);
        EXPECT_EQ(view->rectFromIndex(4), (Rect{{110, 215}, {100, 100}}));
        EXPECT_EQ(view->cellAtIndex(0)->toWorld({}), (Vec2{55, 245}));
        // The view shows the content from 125 up, and the last row ends at 105, so it has no cell
        // yet.
        EXPECT_FALSE(view->cellAtIndex(9));
    }
    // Content shorter than the view still hangs from the top.
    EXPECT_EQ(showGrid(1)->cellAtIndex(0)->toWorld({}), (Vec2{55, 245}));
}

TEST_F(CollectionViewTest, HeadersTakeRoomAndEmptyRowsNone)
{
    header = {200, 40};
    hiddenCell = 2;
    VLCollectionView* view = showGrid(4, {.vSpacing = 5, .columns = 1, .fromBottom = true});
    view->reloadData();
    // Three rows with a size need four gaps; the empty row adds neither height nor a gap.
    EXPECT_EQ(view->innerSize().height, 4 * 5 + 3 * 100 + 40);
    EXPECT_EQ(view->container()->childAt(0)->boundingBox(), (Rect{{60, 210}, header}));
    EXPECT_EQ(view->rectFromIndex(1).top(), 210);
    EXPECT_EQ(view->container()->children().size(), 5U);
}

TEST_F(CollectionViewTest, AnEmptyCellDoesNotHideItsNeighbour)
{
    hiddenCell = 7;
    EXPECT_TRUE(showGrid(12)->cellAtIndex(8));
}

TEST_F(CollectionViewTest, ReusesCellsAndJumpsOnlyAsFarAsItCan)
{
    VLCollectionView* view = showGrid(300);
    for (CellIndex index = 0; index <= 150; ++index)
        view->scrollToIndex(index);
    EXPECT_EQ(view->cellAtIndex(150)->toWorld({}).y, 300 - 55 - 50);
    // Rows are 105 apart in a view of 300, so at most four rows of three show at once, however far
    // it scrolls.
    EXPECT_LE(cellsMade, 12);
    view->scrollToIndex(299);
    // Index 299 stops at the end of the content, and 300, past the last cell, changes nothing.
    view->scrollToIndex(300);
    EXPECT_EQ(view->innerPosition().y, 0);

    count = 0;
    view->reloadData();
    view->updateCellAtIndex(0);
    tap({55, 245});
    EXPECT_TRUE(view->container()->children().empty());
    EXPECT_EQ(notes, "");
}

TEST_F(CollectionViewTest, TellsATapFromAScroll)
{
    VLCollectionView* view = showGrid(30);
    // Up to 20 upwards is still a tap, 21 is a scroll. Sideways the finger may stray onto the next
    // cell and still choose cell 4, but not leave the view, which ends at 320. The last touch
    // falls in the gap between columns, from 105 to 110.
    const std::tuple<Vec2, Vec2, std::string> cases[] = {
        {{150, 150}, {150, 170}, "()tap4"}, {{150, 150}, {150, 171}, "()"}, {{150, 150}, {250, 150}, "()tap4"},
        {{150, 150}, {400, 150}, "()"},     {{107, 150}, {107, 150}, ""},
    };
    for (const auto& [from, to, expected] : cases) {
        // A case that scrolled leaves the content moved, so each starts from the top again.
        view->scrollToIndex(0);
        slide(from, to);
        EXPECT_EQ(std::exchange(notes, ""), expected) << to.x << ", " << to.y;
    }
}

TEST_F(CollectionViewTest, ACellReusedUnderTheFingerIsNotTappedAndHasItsSizeBack)
{
    VLCollectionView* view = showGrid(300);
    const Handle<Node> cell = view->cellAtIndex(4);
    finger().touchBegan({150, 150});
    advance(0.15);
    EXPECT_DOUBLE_EQ(cell->scale(), 0.95);
    // Takes the pressed cell away for another index, so the release must not report a tap on it,
    // and it must not stay shrunk.
    view->scrollToIndex(200);
    finger().touchEnded({150, 150});
    EXPECT_EQ(notes, "()");
    EXPECT_EQ(cell->scale(), 1);
}

TEST_F(CollectionViewTest, AButtonInScrollingContentGivesWayToAScroll)
{
    ScrollView* view = show(ScrollView::create({300, 300}), {0, 500});
    view->setInnerSize({300, 1000});
    MenuForScroll* menu = MenuForScroll::create({TextMenuItem::create("", {300, 200}, colors::red, noting("tap "))});
    menu->setPosition({150, 700});
    menu->setScrollView(view);
    view->container()->addChild(menu);

    // The button reaches from 400 to 600 in the window, but the view begins at 500, so this touch
    // hits the part that is out of sight.
    tap({150, 450});
    slide({150, 520}, {150, 541});
    EXPECT_EQ(notes, "");
    slide({150, 520}, {150, 540});
    EXPECT_EQ(notes, "tap ");
    // Both slides moved the content, 21 and 20, even though the second also counted as a tap.
    EXPECT_EQ(view->innerPosition().y, -700 + 41);
}

} // namespace
} // namespace obrin
