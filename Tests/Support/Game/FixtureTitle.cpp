#include "Tests/Support/Game/FixtureTitle.h"

#include "Engine/Base/Format.h"
#include "Engine/Graphics/Pictures.h"

#include <nlohmann/json.hpp>

namespace obrin {

namespace {

constexpr int flagCount = 10;

Value toValue(const nlohmann::json& json)
{
    Value value;
    if (json.is_object()) {
        value = ValueMap{};
        for (const auto& [key, entry] : json.items())
            value.editMap().set(key, toValue(entry));
    } else if (json.is_array()) {
        value = ValueVector{};
        for (const auto& entry : json)
            value.editVector().push_back(toValue(entry));
    } else if (json.is_string()) {
        value = json.get<std::string>();
    } else if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number_integer()) {
        value = json.get<int>();
    } else if (json.is_number()) {
        value = json.get<double>();
    }
    return value;
}

Value placedInCells(Value areas)
{
    for (int index = 0; Value & entry : areas.editVector()) {
        const Rect place = FixtureTitle::cell(index++);
        ValueMap& area = entry.editMap();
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
    return toValue(nlohmann::json::parse(text));
}

FixtureTitle::FixtureTitle()
{
    stage = {{"codingVersion", 3}, {"bgm", "music.mp3"}};
    for (int id = 1; id <= flagCount; ++id)
        flags.set(std::to_string(id), ValueMap{{"place", 1}});
    addBack(1);
}

Rect FixtureTitle::cell(int index)
{
    const int row = index / 4;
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
