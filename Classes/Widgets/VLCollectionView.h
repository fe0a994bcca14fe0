#pragma once

#include "Classes/Widgets/VLCollectionViewCell.h"
#include "Engine/Widgets/ScrollView.h"

#include <deque>
#include <map>

namespace obrin {

class VLCollectionView;

struct CollectionLayout {
    /// Above every row that is not empty, and once more below the last.
    double vSpacing = 0;
    /// Left of every cell.
    double hSpacing = 0;
    /// The most cells in a row; 0 for as many as fit.
    int columns = 0;
    /// Every row has `columns` cells, whether they fit or not. Despite the name, rows are filled from the top.
    bool fromBottom = false;
};

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual CellIndex numberOfCellsInCollectionView(VLCollectionView* view) = 0;
    /// A new cell, or one from `dequeueCell` that is rewritten for the index.
    virtual VLCollectionViewCell* collectionCellAtIndex(VLCollectionView* view, CellIndex index) = 0;

    /// The cells of a row are meant to be equally wide; the first one gives the row its height.
    virtual Size collectionCellSizeForIndex(VLCollectionView* view, CellIndex)
    {
        return cellSizeForCollectionView(view);
    }
    virtual Size cellSizeForCollectionView(VLCollectionView*) { return {}; }

    virtual Size headerSizeForCollectionView(VLCollectionView*, CellIndex /*row*/) { return {}; }
    /// Is given a transparent sprite of the header's size to fill, and answers what to show above the row.
    virtual Node* collectionHeaderAtIndex(VLCollectionView*, Sprite* sprite, CellIndex /*row*/) { return sprite; }
};

class CollectionViewDelegate {
public:
    virtual void collectionCellTouched(VLCollectionView* view, VLCollectionViewCell* cell) = 0;
    virtual void collectionCellHighlight(VLCollectionView*, VLCollectionViewCell*) {}
    virtual void collectionCellUnhighlight(VLCollectionView*, VLCollectionViewCell*) {}
    virtual void scrollViewDidScroll(VLCollectionView*) {}

protected:
    ~CollectionViewDelegate() = default;
};

/// A scrolling grid of which only the cells in sight exist as nodes. It uses the scroll view's event callback itself.
/// The data source and the delegate are not owned.
class VLCollectionView : public ScrollView {
public:
    /// Asks the source for its cells at once.
    static VLCollectionView* create(const CollectionLayout& layout, CollectionViewDataSource* dataSource, Size size);
    void initWithLayout(const CollectionLayout& layout, CollectionViewDataSource* dataSource, Size size);

    CollectionLayout getCollectionLayout() const { return layout_; }
    /// Takes effect with the next `reloadData`.
    void setCollectionLayout(const CollectionLayout& layout) { layout_ = layout; }
    void setDataSource(CollectionViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(CollectionViewDelegate* delegate) { delegate_ = delegate; }

    /// Lays the grid out again and asks for every cell anew.
    void reloadData();
    void updateCellAtIndex(CellIndex index);
    /// Null for a cell that is out of sight.
    VLCollectionViewCell* cellAtIndex(CellIndex index) const;
    /// The cell that has been out of sight longest, or null.
    VLCollectionViewCell* dequeueCell();
    /// Where the cell belongs in the container; empty for an index out of range.
    Rect rectFromIndex(CellIndex index) const;

    /// Jumps so that the cell is near the top, as far as the grid can move.
    void scrollToIndex(CellIndex index);
    /// Tints the container, to see its extent while a screen is being built.
    void setDebugColor(Color3B color);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    struct Row {
        Size header;
        std::vector<Size> cells;

        double height() const { return header.height + cells.front().height; }
    };

    CellIndex cellCount();
    std::vector<Row> breakIntoRows();
    void updateCellPositions();
    void addHeader(CellIndex row, Size size, double top);

    void onScrollEvent(Event event);
    void scrollViewDidScroll();
    void moveCellOutOfSight(CellIndex index);
    CellIndex indexFromOffset(Vec2 point);
    void unselectedAction();

    CollectionLayout layout_;
    CollectionViewDataSource* dataSource_ = nullptr;
    CollectionViewDelegate* delegate_ = nullptr;
    std::vector<Rect> cellRects_;
    std::map<CellIndex, Handle<VLCollectionViewCell>> cellsInUse_;
    std::deque<Handle<VLCollectionViewCell>> freeCells_;
    std::vector<Handle<Node>> headers_;
    Handle<VLCollectionViewCell> touchedCell_;
    Vec2 scrollStart_;
};

} // namespace obrin
