#pragma once

#include "Classes/Core/Achievement.h"
#include "Classes/Menus/ListAlert.h"

namespace obrin {

class GaugeSprite;

/// The list of achievements. A target that has been reached can be claimed for a stamp.
class AchievementLayer : public ListAlert {
public:
    /// The callback runs when the dialog has closed.
    static AchievementLayer* create(Callback callback = {});
    bool init(Callback callback);

    /// Reads the row's progress again and redraws it.
    void reloadData(int row);

    int numberOfCellsInTableView(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;

private:
    struct Row {
        Achievement kind = Achievement::None;
        int current = 0;
        /// 0 when the ladder is done.
        int target = 0;
        std::string text;
        /// Built when it first comes into sight, and kept.
        Handle<TableViewCell> cell;
    };

    void loadData();
    static void readProgress(Row& row);
    void createUI();
    TableViewCell* createCell(int index) const;
    void reloadText(const Row& row) const;
    static void reloadGauge(GaugeSprite* gauge, const Row& row);
    void addButton(int index);
    void pushAchieve(int index);

    std::vector<Row> rows_;
};

} // namespace obrin
