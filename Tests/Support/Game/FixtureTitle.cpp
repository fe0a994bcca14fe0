/*
 * Puts a title together from JSON snippets, in the maps that `titleSetup::writeTitle` later turns
 * into files. Backs and items go through the same step that gives touch areas a place, so a test
 * can name an area by its position in the list.
 */
#include "Tests/Support/Game/FixtureTitle.h"

#include "Engine/Base/Format.h"
#include "Engine/Files/Json.h"
#include "Engine/Graphics/Pictures.h"

namespace obrin {

namespace {

constexpr int flagCount = 10;

Value placedInCells(Value areas)
{
    for (int index = 0; Value & entry : areas.editVector()) {
        // The index moves on before the check below, so an area with its own place still uses up a
        // cell: the third area gets cell 2 either way.
        const Rect place = FixtureTitle::cell(index++);
        ValueMap& area = entry.editMap();
        // "x" alone decides. An area that has it is left as it is, even without the other three.
        if (area.has("x"))
            continue;
        area.set("x", place.left());
        area.set("y", place.bottom());
        area.set("width", place.size.width);
        area.set("height", place.size.height);
    }
    return areas;
}

} // namespace

Value fromJson(std::string_view text)
{
    return json::parse(text, "a fixture title").value();
}

FixtureTitle::FixtureTitle()
{
    stage = {{"codingVersion", 3}, {"bgm", "music.mp3"}};
    for (int id = 1; id <= flagCount; ++id)
        flags.set(std::to_string(id), ValueMap{{"place", 1}});
    // A title is entered at back 1, so that one has to exist.
    addBack(1);
}

Rect FixtureTitle::cell(int index)
{
    const int row = index / 4;
    // Cell 5 is in row 1, column 1, at (0.325, 0.35). Row 4 ends at 0.8 + 0.1 = 0.9, but row 5
    // would end at 1.05, so only cells 0 to 19 fit in a picture.
    return {{0.125 + 0.2 * (index % 4), 0.2 + 0.15 * row}, {0.15, 0.1}};
}

void FixtureTitle::addBack(int number, std::string_view data, std::string_view areas)
{
    backs.set(std::to_string(number), fromJson(data));
    touches.set(std::to_string(number), placedInCells(fromJson(areas)));
}

void FixtureTitle::addItem(int id, std::string_view data)
{
    ValueMap item = fromJson(data).asMap();
    if (!item.has("name"))
        item.set("name", formatText("item_%d.png", id));
    item.set("touches", placedInCells(item["touches"]));
    items.set(std::to_string(id), item);
}

void FixtureTitle::standInForPictures()
{
    Pictures::getInstance()->setStandIn([](std::string_view name) -> std::optional<Size> {
        if (name.empty() || name.starts_with("missing"))
            return std::nullopt;
        if (name.starts_with("back_") || name.starts_with("sup_"))
            return Size{540, 810};
        if (name.starts_with("item_"))
            return Size{432, 432};
        return name == "empty_long.png" ? Size{20, 30} : Size{20, 20};
    });
}

} // namespace obrin
