// Every stage key finds its own room, and every other name the log house.

#include "Classes/Actions/StageRegistry.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

namespace obrin {
namespace {

// Checks the lookup from stage key to script object against a table written out by hand. One test
// compares the class name of the script found for each key, read from its runtime type, with the
// name in the table. Another collects the addresses of the scripts to prove that no two keys share
// one, and a third tries names that lie close to real keys. The fixture holds a room world for the
// whole of each test, since looking up a script may already touch play state.
struct Room {
    std::string_view key;
    std::string_view script;
};

// The class names are spelled out because they do not follow from the keys: "snowdome" gives
// VeviDuviActionManager, "2024" gives NewYear2024ActionManager, and "atelier" and "hawaiian" are
// spelled differently in their classes. A new room needs a row here and a new count in the test of
// the totals below.
const Room rooms[]{
    {"hut", "HutActionManager"},
    {"temple", "TempleActionManager"},
    {"harbor", "HarborActionManager"},
    {"islands", "IslandsActionManager"},
    {"tower", "TowerActionManager"},
    {"town", "TownActionManager"},
    {"forest", "ForestActionManager"},
    {"pyramid", "PyramidActionManager"},
    {"desert", "DesertActionManager"},
    {"mansion", "MansionActionManager"},
    {"oldhouse", "OldHouseActionManager"},
    {"snowdome", "VeviDuviActionManager"},
    {"bar", "BarActionManager"},
    {"machinery", "MachineryActionManager"},
    {"horrorhouse", "HorrorHouseActionManager"},
    {"remains", "RemainsActionManager"},
    {"remainsnight", "RemainsNightActionManager"},
    {"cottage", "CottageActionManager"},
    {"halloween", "HalloweenActionManager"},
    {"garden", "GardenActionManager"},
    {"mushroom", "MushroomActionManager"},
    {"canyon", "CanyonActionManager"},
    {"snowland", "SnowLandActionManager"},
    {"diner", "DinerActionManager"},
    {"newyear", "NewYearActionManager"},
    {"study", "StudyActionManager"},
    {"sugarland", "SugarLandActionManager"},
    {"starhouse", "StarHouseActionManager"},
    {"flower", "FlowerActionManager"},
    {"toyhouse", "ToyHouseActionManager"},
    {"school", "SchoolActionManager"},
    {"factory", "FactoryActionManager"},
    {"atelier", "AtlierActionManager"},
    {"clock", "ClockActionManager"},
    {"teahouse", "TeaHouseActionManager"},
    {"rain", "RainActionManager"},
    {"doll", "DollActionManager"},
    {"bamboo", "BambooActionManager"},
    {"museum", "MuseumActionManager"},
    {"vacation", "VacationActionManager"},
    {"island2", "Island2ActionManager"},
    {"momiji", "MomijiActionManager"},
    {"paper", "PaperLandActionManager"},
    {"station", "StationActionManager"},
    {"halloween2", "Halloween2ActionManager"},
    {"hill", "HillActionManager"},
    {"festival", "FestivalActionManager"},
    {"picnic", "PicnicActionManager"},
    {"market", "MarketActionManager"},
    {"hotel", "HotelActionManager"},
    {"nostalgia", "NostalgiaActionManager"},
    {"christmas", "ChristmasActionManager"},
    {"iceland", "IcelandActionManager"},
    {"hotspring", "HotSpringActionManager"},
    {"chocola", "ChocolaActionManager"},
    {"party", "PartyActionManager"},
    {"china", "ChinaActionManager"},
    {"spring", "SpringActionManager"},
    {"witch", "WitchActionManager"},
    {"statue", "StatueActionManager"},
    {"easter", "EasterActionManager"},
    {"insect", "InsectActionManager"},
    {"moon", "MoonActionManager"},
    {"clay", "ClayActionManager"},
    {"curry", "CurryActionManager"},
    {"america", "AmericaActionManager"},
    {"wonderland", "WonderlandActionManager"},
    {"seaside", "SeasideActionManager"},
    {"venice", "VeniceActionManager"},
    {"summernight", "SummerNightActionManager"},
    {"robotstation", "RobotStationActionManager"},
    {"nightcamp", "NightCampActionManager"},
    {"zombieroom", "ZombieRoomActionManager"},
    {"country", "CountryActionManager"},
    {"sushiya", "SushiyaActionManager"},
    {"snowvillage", "SnowVillageActionManager"},
    {"wintervacation", "WinterVacationActionManager"},
    {"sunroom", "SunroomActionManager"},
    {"sandroom", "SandroomActionManager"},
    {"fancy", "FancyActionManager"},
    {"arthouse", "ArthouseActionManager"},
    {"moonroom", "MoonroomActionManager"},
    {"inn", "InnActionManager"},
    {"fireroom", "FireroomActionManager"},
    {"iceroom", "IceroomActionManager"},
    {"fairy", "FairyActionManager"},
    {"parkroom", "ParkroomActionManager"},
    {"sagehouse", "SageHouseActionManager"},
    {"gardenroom", "GardenroomActionManager"},
    {"pubroom", "PubroomActionManager"},
    {"boutique", "BoutiqueActionManager"},
    {"ninja", "NinjaActionManager"},
    {"villa", "VillaActionManager"},
    {"tropical", "TropicalActionManager"},
    {"mermaid", "MermaidActionManager"},
    {"skyland", "SkylandActionManager"},
    {"planthouse", "PlantHouseActionManager"},
    {"submarine", "SubmarineActionManager"},
    {"cinema", "CinemaActionManager"},
    {"basement", "BasementActionManager"},
    {"bookhouse", "BookHouseActionManager"},
    {"dome", "DomeActionManager"},
    {"housecleaning", "HouseCleaningActionManager"},
    {"valley", "ValleyActionManager"},
    {"newyear2023", "NewYear2023ActionManager"},
    {"honey", "HoneyActionManager"},
    {"patisserie", "PatisserieActionManager"},
    {"carrot", "CarrotActionManager"},
    {"oldschool", "OldSchoolActionManager"},
    {"dinosaur", "DinosaurActionManager"},
    {"workshop", "WorkShopActionManager"},
    {"musichouse", "MusicHouseActionManager"},
    {"toyfactory", "ToyFactoryActionManager"},
    {"bakery", "BakeryActionManager"},
    {"nordic", "NordicActionManager"},
    {"hawaiian", "HawaianActionManager"},
    {"handcraft", "HandcraftActionManager"},
    {"pirates", "PiratesActionManager"},
    {"vacation2", "VacationTwoActionManager"},
    {"astronomy", "AstronomyActionManager"},
    {"icecream", "IcecreamActionManager"},
    {"bathroom", "BathroomActionManager"},
    {"bistro", "BistroActionManager"},
    {"artgallery", "ArtGalleryActionManager"},
    {"ghost", "GhostActionManager"},
    {"camp", "CampActionManager"},
    {"2024", "NewYear2024ActionManager"},
    {"christmasfactory", "ChristmasFactoryActionManager"},
    {"elephant", "ElephantActionManager"},
};

/// The script's class, without its namespaces.
std::string className(const CustomActionManager& script)
{
    // The demangler sets this to 0 on success, and only then may its result be read.
    int status = 0;
    // Passing null for the buffer makes the demangler allocate one with malloc, so the pointer has
    // to release it with free and not with delete. Applied to a reference to a polymorphic class,
    // typeid names the class of the actual object, not CustomActionManager.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(script).name(), nullptr, nullptr, &status), &std::free);
    // Copies the text, so the result does not depend on the buffer that is freed when the function
    // returns.
    const std::string whole = status == 0 ? name.get() : typeid(script).name();
    // Cuts after the last "::", which drops any depth of namespaces: in "a::b::HutActionManager"
    // the last one is at 4, so the name starts at 6.
    return whole.substr(whole.rfind("::") + 2);
}

/// Rooms that repair a title on their first use read and write its play state, which lives in a world of its own.
class Registry : public testing::Test {
protected:
    // Never called; it only has to exist while the scripts are looked up. It is set to one stage,
    // yet the tests ask for every other room as well, as the registry is given the key directly.
    const RoomWorld world{{.stage = "hut"}};
};

TEST_F(Registry, EachKeyFindsItsOwnRoom)
{
    // The key is printed on failure, and the loop goes on, so one run lists every mismatch.
    for (const Room& room : rooms)
        EXPECT_EQ(className(*StageRegistry::getInstance(room.key)), room.script) << room.key;
}

TEST_F(Registry, TheKeysAndTheDefaultGiveOneHundredAndThirtyScripts)
{
    // Holds addresses, not class names, so two keys that led to one object would count once and
    // leave the total short.
    std::set<const CustomActionManager*> scripts;
    for (const Room& room : rooms)
        scripts.insert(StageRegistry::getInstance(room.key));
    // The default key has no row in the table. Its script has to be a further object, or the set
    // would stay at 129.
    scripts.insert(StageRegistry::getInstance(StageRegistry::defaultKey));
    // 129 rows and the default make 130 different scripts.
    EXPECT_EQ(scripts.size(), std::size(rooms) + 1);
    // Pins the length of the table itself; the line above would still hold if a row and its room
    // were lost together.
    EXPECT_EQ(std::size(rooms), 129U);
}

TEST_F(Registry, AnyOtherNameFindsTheLogHouse)
{
    // The lookup has to be exact: an empty name, a capital letter, a trailing space, the spelling
    // of a class in place of its key, and "newyear2024" for the key "2024" all fall through to the
    // default. The quotes in the message make the empty name and the trailing space visible.
    for (std::string_view name : {"", "Fairy", "fairy ", "hawaian", "newyear2024", "logHouse"})
        EXPECT_EQ(className(*StageRegistry::getInstance(name)), "LogHouseActionManager") << '"' << name << '"';
}

} // namespace
} // namespace obrin
