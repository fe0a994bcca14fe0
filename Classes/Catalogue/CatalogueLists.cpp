/*
 * Sorts a catalogue, once and in the constructor, into lists by row and by title for the four
 * collections. Stages unfit for a path or not yet visible are dropped, the featured ones move to
 * the end, and placeholders for coming stages follow after them. Both kinds pass through `addRow`,
 * which appends to the parallel lists together, so that one index finds a row's data, name and
 * condition. The outcome depends on the time of sorting and is not refreshed here.
 */
#include "Classes/Catalogue/CatalogueLists.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/SafeNames.h"
#include "Classes/Catalogue/ServerTime.h"
#include "Classes/Core/Common.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {

namespace {

// A type that is missing or has no collection of its own, such as "tutorial", falls to Normal.
CollectionMode collectionOf(const ValueMap& stage)
{
    const std::string type = stage["type"].asString();
    if (type == "hard") {
        return CollectionMode::Hard;
    }
    if (type == "special") {
        return CollectionMode::Monthly;
    }
    return type == "daily" ? CollectionMode::Daily : CollectionMode::Normal;
}

// The name and the versions go into paths that are written and deleted, and a catalogue comes from outside.
bool isSafeInPaths(const ValueMap& stage)
{
    // One bad version drops the whole stage, not just that title.
    return isPlainName(stage["file_name"].asString()) &&
           std::ranges::all_of(stage["titleInfo"].asVector(), [](const Value& title) {
               // A title without a version is accepted.
               const std::string version = title["title_version"].asString();
               return version.empty() || isVersionNumber(version);
           });
}

// Such a stage goes to the end of its list, which screens show first.
bool isFeatured(const ValueMap& stage, std::int64_t now)
{
    // Normal and Hard stages are never featured and keep the catalogue's order.
    switch (collectionOf(stage)) {
    case CollectionMode::Monthly:
        return EscapeDataManager::getLimitedMonth(stage) == Common::getMonth(now);
    case CollectionMode::Daily:
        return EscapeDataManager::getLimitedDayOfWeek(stage) == Common::getDayOfWeek(now) ||
               EscapeDataManager::getPreReleaseStageCondition(stage) == PreReleaseCondition::PreRelease;
    default:
        return false;
    }
}

} // namespace

// Stages go in before placeholders, since `addRow` appends and a placeholder belongs at the end.
CatalogueLists::CatalogueLists(const ValueMap& catalogue)
    : questions(catalogue["QA"].asVector()), post(catalogue["post"])
{
    addStages(catalogue["StageInfo"].asVector());
    addPlaceholders(catalogue["EmptyInfo"]);
}

void CatalogueLists::addStages(const ValueVector& stages)
{
    // Points into `stages`, which stays unchanged during this call; `addRow` takes its own copy of
    // each stage.
    std::vector<const ValueMap*> shown;
    for (const Value& entry : stages) {
        const ValueMap& stage = entry.asMap();
        if (!isSafeInPaths(stage)) {
            logWarning("The stage %s is left out: its name or a title version is unfit for a path",
                       stage["file_name"].asString());
        } else if (EscapeDataManager::getPreReleaseStageCondition(stage) != PreReleaseCondition::NotVisible) {
            shown.push_back(&stage);
        }
    }

    // Read once, so that the whole partition judges by the same moment.
    const std::int64_t now = serverTime();
    // The stages that are not featured come first, and both groups keep their order: A, B, C with
    // B featured becomes A, C, B.
    std::stable_partition(shown.begin(), shown.end(),
                          [now](const ValueMap* stage) { return !isFeatured(*stage, now); });
    for (const ValueMap* stage : shown) {
        addRow(collectionOf(*stage), *stage, EscapeDataManager::getStageNameWithStageMap(*stage),
               EscapeDataManager::getStageConditionWithTitleMap(*stage));
    }
}

void CatalogueLists::addPlaceholders(const Value& emptyInfo)
{
    for (const CollectionMode mode : collectionModes) {
        // `Modes` is indexed by the number of the collection, from 0 for Normal to 3 for Daily.
        const ValueMap& dates = emptyInfo["Modes"].at(static_cast<int>(mode)).asMap();
        // Once the announced stage is released, its collection gets no placeholder.
        if (EscapeDataManager::getPreReleaseStageCondition(dates) == PreReleaseCondition::Released) {
            continue;
        }
        ValueMap stage = emptyInfo["Common"].asMap();
        stage.set("release_date", dates["release_date"]);
        // As many empty titles as the row has columns, so a placeholder fills exactly one row:
        // three titles in Normal, one elsewhere.
        stage.set("titleInfo", ValueVector(EscapeDataManager::getStageColumnCount(mode), ValueMap{}));
        addRow(mode, std::move(stage), "", StageCondition::Placeholder);
        containEmptyFlags[mode] = true;
    }
}

// Takes the stage by value because it may trim the titles, and moves it into the list at the end.
void CatalogueLists::addRow(CollectionMode mode, ValueMap stage, const std::string& name, StageCondition condition)
{
    // Places on screen are counted in whole rows, so one title too many would shift every row after it.
    const std::size_t columns = EscapeDataManager::getStageColumnCount(mode);
    // A Normal stage with four titles keeps the first three.
    if (const ValueVector& titles = stage["titleInfo"].asVector(); titles.size() > columns) {
        logWarning("The stage %s has %d titles, of which a row shows the first %d", name, titles.size(), columns);
        stage.set("titleInfo", ValueVector(titles.begin(), titles.begin() + static_cast<std::ptrdiff_t>(columns)));
    }
    // Titles are named by their column from 0: the second title of `circus` is `circus_1`.
    int column = 0;
    for (const Value& title : stage["titleInfo"].asVector()) {
        titleDataVectors[mode].push_back(title);
        titleNamesVectors[mode].push_back(condition == StageCondition::Placeholder ? ""
                                                                                   : formatText("%s_%d", name, column));
        ++column;
    }
    stageNamesVectors[mode].push_back(name);
    stageConditionVectors[mode].push_back(condition);
    // Moved last, since the loop above still reads the stage's titles.
    stageDataVectors[mode].emplace_back(std::move(stage));
}

} // namespace obrin
