/*
 * Writes a catalogue and titles as property lists, and enters a title by its key. The files have
 * to be in place before the game first asks for its catalogue. Entering looks the key up in the
 * game's own catalogue, selects its mode and index, and then loads the play data.
 */
#include "Tests/Support/Game/TitleSetup.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/FileSystem.h"

namespace obrin::titleSetup {
namespace {

struct TitlePlace {
    CollectionMode mode;
    int index;
};

// Both the mode and the index are kept, since `enterTitle` has to select both. The walk doesn't
// stop at a match, so the last of several equal names wins.
std::optional<TitlePlace> findTitle(std::string_view titleKey)
{
    EscapeDataManager* catalogue = EscapeDataManager::getInstance();
    std::optional<TitlePlace> place;
    catalogue->performAllTitleAction([&](CollectionMode mode, int index) {
        if (catalogue->getTitleNameWithIndex(index) == titleKey)
            place = {mode, index};
    });
    return place;
}

} // namespace

ValueMap stageEntry(std::string_view name, std::string_view type, const ValueMap& extra)
{
    const bool hasOneTitle = type == "hard" || type == "special" || type == "daily";
    const ValueMap localizedName{{"en", name}};
    const ValueMap title{{"title_version", "1"}, {"existLocalResource", true}, {"localized_name", localizedName}};

    ValueMap stage{
        {"file_name", name},
        {"type", type},
        {"localized_name", localizedName},
        {"playable_version", ValueMap{{"android", "1.0"}}},
        {"titleInfo", ValueVector(hasOneTitle ? 1 : 3, title)},
    };
    // An entry replaces the whole value under its key: a "titleInfo" given here takes the place of
    // the list above and isn't merged with it.
    for (const auto& [key, value] : extra)
        stage.set(key, value);
    return stage;
}

ValueMap dateEntry(int year, int month, int day)
{
    return {{"year", std::to_string(year)}, {"month", std::to_string(month)}, {"day", std::to_string(day)}};
}

std::string stageOf(std::string_view titleKey)
{
    // Cut at the last underscore, so "old_room_2" gives "old_room". Without an underscore `rfind`
    // gives `npos`, and the whole key is returned.
    return std::string(titleKey.substr(0, titleKey.rfind('_')));
}

void writeCatalogue(const std::string& folder, const ValueVector& stages, ValueMap extra)
{
    if (!extra.has("VersionCode"))
        extra.set("VersionCode", 1);
    // Set after the caller's entries, so `stages` wins over a "StageInfo" in `extra`, while a
    // "VersionCode" there is kept.
    extra.set("StageInfo", stages);
    FileSystem::getInstance()->writeValue(folder + "LocalVersion/version.plist", extra);
}

void writeTitle(const std::string& folder, std::string_view titleKey, const TitleData& data)
{
    // The five named lists are laid over the copy and win over further files of the same name.
    // They are written even when empty.
    ValueMap files = data.files;
    files.set("back.plist", data.backs);
    files.set("touch.plist", data.touches);
    files.set("item.plist", data.items);
    files.set("flag.plist", data.flags);
    files.set("stage.plist", data.stage);

    const std::string resources =
        formatText("%sTitles/%s%s_resource/", folder, EscapeDataManager::transformFileToDirectory(titleKey), titleKey);
    for (const auto& [file, contents] : files)
        FileSystem::getInstance()->writeValue(resources + file, contents);
}

bool enterTitle(std::string_view titleKey)
{
    const std::optional<TitlePlace> place = findTitle(titleKey);
    // An unknown title is turned down before the resets below begin.
    if (!place)
        return false;

    DataManager::sharedManager()->resetAllData(false);
    EscapeDataManager::getInstance()->setSelectedCollectionMode(place->mode);
    EscapeDataManager::getInstance()->setPlayTitleNum(place->index);
    SupplementsManager::getInstance()->resetNowManager();
    DataManager::sharedManager()->loadPlayingData();
    return true;
}

} // namespace obrin::titleSetup
