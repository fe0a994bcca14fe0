#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Engine/Base/Value.h"

namespace obrin {

/// The catalogue sorted into its four collections, as they stand on the day it is sorted.
struct CatalogueLists {
    CatalogueLists() = default;
    explicit CatalogueLists(const ValueMap& catalogue);

    // By row
    PerCollection<ValueVector> stageDataVectors;
    PerCollection<std::vector<std::string>> stageNamesVectors;
    PerCollection<std::vector<StageCondition>> stageConditionVectors;
    // By title
    PerCollection<ValueVector> titleDataVectors;
    PerCollection<std::vector<std::string>> titleNamesVectors;

    PerCollection<bool> containEmptyFlags;

    /// Kept with the rows, since a catalogue may take seconds to read again.
    ValueVector questions;
    Value post;

private:
    void addStages(const ValueVector& stages);
    void addPlaceholders(const Value& emptyInfo);
    void addRow(CollectionMode mode, ValueMap stage, const std::string& name, StageCondition condition);
};

} // namespace obrin
