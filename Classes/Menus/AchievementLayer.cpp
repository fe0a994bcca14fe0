/*
 * Shows a scrolling list of achievements, each with a text, a gauge and a button that claims a
 * reached target. Opening it copies the progress of each achievement from the manager into rows.
 * The table then asks for its cells by row index, and each request writes the row's text, gauge
 * and button afresh onto a cell that is built once. A claim opens the stamp dialog, whose callback
 * reads the affected rows again. The rows must be loaded before the table is made, since their
 * number is the table's length.
 */
#include "Classes/Menus/AchievementLayer.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/AchievementDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Scenes/StampLayer.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Widgets/GaugeSprite.h"
#include "Classes/Widgets/MenuForScroll.h"
#include "Classes/Widgets/Palette.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Base/Log.h"
#include "Engine/Text/Label.h"

#include <algorithm>
#include <optional>

namespace obrin {
namespace {

constexpr std::string_view textName = "itemname";
constexpr std::string_view gaugeName = "gauge";
constexpr std::string_view buttonMenuName = "buttonName";

/// Shares of a row's width and of its height.
constexpr double gapShare = 0.02;
constexpr double stampShare = 0.6;
constexpr double fontShare = 0.22;

/// An achievement that counts cleared titles: those of one collection, or of all.
struct ClearCount {
    Achievement kind;
    std::string_view name;
    std::optional<CollectionMode> collection;
};

constexpr ClearCount clearCounts[]{
    {Achievement::StageClear, "all", std::nullopt},
    {Achievement::StageClearHard, "hard", CollectionMode::Hard},
    {Achievement::StageClearMonthly, "monthly", CollectionMode::Monthly},
    {Achievement::StageClearDaily, "daily", CollectionMode::Daily},
};

/// The ladder is done, or its next rung lies beyond the titles there are.
bool isComplete(Achievement kind, int current, int target)
{
    // The number of titles bounds only the kinds in the table above; for the others, a target of 0
    // is the sole sign of completion.
    const ClearCount* count = std::ranges::find(clearCounts, kind, &ClearCount::kind);
    if (target == 0 || count == std::end(clearCounts))
        return target == 0;

    int titles = 0;
    for (const CollectionMode mode : collectionModes) {
        // An empty collection takes on the mode at hand, so each mode matches; otherwise only the
        // titles of its own mode are counted.
        if (count->collection.value_or(mode) == mode)
            titles += static_cast<int>(EscapeDataManager::getInstance()->getTitleDataVector(mode).size());
    }
    logInfo("%s nP:%d tp:%d stagecount:%d", count->name, current, target, titles);
    // With 40 titles, 40 of them cleared and a next target of 50, the ladder is complete, as 50 is
    // out of reach. With 40 cleared and a target of 40 it is not, since that target can still be
    // claimed.
    return current < target && current == titles;
}

} // namespace

AchievementLayer* AchievementLayer::create(Callback callback)
{
    return makeAndInit<AchievementLayer>(std::move(callback));
}

bool AchievementLayer::init(Callback callback)
{
    if (!initList(appText("mission"), 0.7, std::move(callback)))
        return false;
    loadData();
    createUI();
    return true;
}

void AchievementLayer::loadData()
{
    const AchievementDataManager* achievements = AchievementDataManager::getInstance();
    for (int index = 0; index < achievements->getAchievementCount(); ++index) {
        // The reference holds only until the next emplace_back, which may move the rows, so each
        // row is filled within its own turn.
        Row& row = rows_.emplace_back();
        row.kind = achievements->getAchievementAtIndex(index);
        readProgress(row);
    }
}

void AchievementLayer::readProgress(Row& row)
{
    const AchievementDataManager* achievements = AchievementDataManager::getInstance();
    row.current = achievements->getAchievementNowPoint(row.kind);
    row.target = achievements->getAchievementTargetPoint(row.kind);
    row.text = achievements->getAchievementString(row.kind);
}

void AchievementLayer::reloadData(int row)
{
    // pushAchieve passes enum values as row indexes, which the list need not reach; an index
    // outside it is ignored.
    if (row < 0 || row >= std::ssize(rows_))
        return;
    readProgress(rows_[row]);
    getTableView()->updateCellAtIndex(row);
}

void AchievementLayer::createUI()
{
    const double titleHeight = titleLabel_->height();
    Label* detail = Label::create(appText("achievement_detail"), Common::getLocalizeFontPath(), titleHeight / 2);
    Common::sizeFit(detail, 0.9 * boxSize_.width);
    detail->setTextColor(titleLabel_->textColor());
    detail->setPosition(titleLabel_->position() - Vec2{0, (titleHeight + detail->height()) / 2});
    boxSprite_->addChild(detail);

    addTable(buttonRowY() + 1.5 * margin_, boxSize_.height - titleHeight - detail->height() - margin_, 5.5);
}

int AchievementLayer::numberOfCellsInTableView(TableView*)
{
    return static_cast<int>(rows_.size());
}

TableViewCell* AchievementLayer::tableCellAtIndex(TableView*, int index)
{
    Row& row = rows_[index];
    // The row's handle keeps the cell when it is out of sight, so the three updates below run on
    // each request to bring an old cell up to date.
    if (!row.cell)
        row.cell = createCell(index);
    reloadText(row);
    reloadGauge(row.cell->childNamed<GaugeSprite>(gaugeName), row);
    addButton(index);
    return row.cell;
}

TableViewCell* AchievementLayer::createCell(int index) const
{
    TableViewCell* cell = createRow(index, ObrinCommon::createLineSprite(cellSize_.width));

    const double gap = gapShare * cellSize_.width;
    double left = gap;
    if (Sprite* stamp = Sprite::createWithFrameName("stamp.png")) {
        stamp->setName("thumbnail");
        stamp->setScale(stampShare * cellSize_.height / stamp->height());
        stamp->setAnchor({0, 0.5});
        stamp->setPosition({left, cellSize_.height / 2});
        cell->addChild(stamp);
        // Taken after the scale and position are set, so that it is the stamp's drawn edge.
        // Without the picture, the text and the gauge start at the first gap.
        left = stamp->boundingBox().right() + gap;
    }

    Label* text = createRowLabel("", fontShare * cellSize_.height);
    text->setName(textName);
    text->setAnchor({0, 0.5});
    text->setPosition({left, 0.8 * cellSize_.height});
    cell->addChild(text);

    GaugeSprite* gauge = GaugeSprite::create({0.4 * cellSize_.width, 0.25 * cellSize_.height});
    gauge->setName(gaugeName);
    gauge->setPosition({left + gauge->width() / 2, 0.3 * cellSize_.height});
    cell->addChild(gauge);
    return cell;
}

void AchievementLayer::reloadText(const Row& row) const
{
    auto* text = row.cell->childNamed<Label>(textName);
    text->setText(row.text);
    // Back to the full size before fitting, or a size that was reduced for a longer text would
    // stay.
    text->setFontSize(fontShare * cellSize_.height);
    // A second line would run into the gauge and the button.
    fitInto(text, {(1 - gapShare) * cellSize_.width - text->position().x, 1.2 * text->lineHeight()});
}

void AchievementLayer::reloadGauge(GaugeSprite* gauge, const Row& row)
{
    if (isComplete(row.kind, row.current, row.target)) {
        gauge->setPercentage(100);
        gauge->createDisplayLabel("Complete", gauge->height());
        gauge->setDisplayLabelPos(LabelPos::Center);
        return;
    }
    // The target is not 0 here, since isComplete has caught that case. Progress may exceed it: 7
    // of 5 gives 140, which is cut to 100, while the label still reads 7/5.
    gauge->setPercentage(std::min(100.0 * row.current / row.target, 100.0));
    gauge->createDisplayLabel(formatText("%d/%d", row.current, row.target), gauge->height());
    gauge->setDisplayLabelPos(LabelPos::RightEnd);
    // On the bar rather than on its lower edge, where it would touch the row's line.
    gauge->getDisplayLabel()->setPositionY(gauge->height() / 2);
}

void AchievementLayer::addButton(int index)
{
    const Row& row = rows_[index];
    const Size size{1.5 * cellSize_.height, 0.5 * cellSize_.height};
    TextMenuItem* button = TextMenuItem::create(appText("achieve"), size, palette::button, {.shadow = true},
                                                [this, index](MenuItem*) { pushAchieve(index); });
    button->setTappedScale(0.9);
    button->setPosition({cellSize_.width - 0.6 * size.width, 0.4 * cellSize_.height});

    MenuForScroll* menu = MenuForScroll::create({button});
    menu->setName(buttonMenuName);
    // The cell is reused, so the former button goes before the new one is added; otherwise they
    // would pile up under the same name.
    row.cell->removeChild(row.cell->childNamed(buttonMenuName));
    row.cell->addChild(menu);

    // A finished ladder has a target of 0, which any count from 0 up would reach, so it is ruled
    // out separately and its button stays disabled.
    if (row.target != 0 && row.current >= row.target) {
        ObrinCommon::runFrameAniamtion(button, "frame_button.png");
        return;
    }
    button->setButtonColor(colors::black);
    button->setOpacity(100);
    button->setEnabled(false);
}

void AchievementLayer::pushAchieve(int index)
{
    if (getIsClosing())
        return;
    Common::playClick();
    NativeBridge::vibration3D(false);

    const auto onStamped = [this, index](bool byVideo) {
        if (byVideo)
            reloadData(static_cast<int>(Achievement::TotalStampByMovie));
        // The enum's value serves as the row's index here, which relies on the manager listing the
        // stamp totals at the positions of their values.
        reloadData(static_cast<int>(Achievement::TotalStamp));
        reloadData(index);
        Common::stopTimeForDebug("reloadAchievement");
    };
    addChild(StampLayer::create(1, StampType::FiveInARow, rows_[index].kind, {}, onStamped));
}

} // namespace obrin
