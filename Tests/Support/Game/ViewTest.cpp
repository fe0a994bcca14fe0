#include "Tests/Support/Game/ViewTest.h"

#include "Engine/Graphics/Pictures.h"
#include "Engine/Scene/Director.h"

#include <nlohmann/json.hpp>

namespace obrin {

namespace {

Value toValue(const nlohmann::json& json)
{
    if (json.is_object()) {
        ValueMap map;
        for (const auto& [key, entry] : json.items())
            map.set(key, toValue(entry));
        return map;
    }
    if (json.is_array()) {
        ValueVector list;
        for (const nlohmann::json& entry : json)
            list.push_back(toValue(entry));
        return list;
    }
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number_integer())
        return json.get<int>();
    return json.is_null() ? Value() : Value(json.get<double>());
}

std::optional<Size> standInSize(std::string_view name)
{
    if (name.starts_with("missing"))
        return std::nullopt;
    return name.starts_with("empty") ? ViewTest::viewSize / 10 : ViewTest::viewSize / 2;
}

} // namespace

ViewTest::ViewTest()
{
    Pictures::getInstance()->setStandIn(standInSize);
    showScene();
    play({});
}

void ViewTest::TearDown()
{
    view = nullptr;
    GameTest::TearDown();
}

void ViewTest::play(const Title& title)
{
    playTitle({
        .backs = {{std::to_string(back), value(title.back)}},
        .items = {{std::to_string(item), value(title.item)}},
        .stage = {{"codingVersion", title.codingVersion}},
        .files = title.files,
    });
    newView();
}

Node* ViewTest::newView()
{
    if (view)
        view->removeFromParent();
    view = Node::create();
    view->setSize(viewSize);
    Director::getInstance()->runningScene()->addChild(view);
    return view;
}

Value ViewTest::value(std::string_view json)
{
    return toValue(nlohmann::json::parse(json));
}

ValueMap ViewTest::map(std::string_view json)
{
    return value(json).asMap();
}

std::string ViewTest::pictureOf(const Node* sprite)
{
    const auto* picture = dynamic_cast<const Sprite*>(sprite);
    return picture && picture->frame() ? picture->frame()->name() : "";
}

ViewTest::Names ViewTest::childNames(const Node* node)
{
    Names names;
    for (const Node* child : node->children())
        names.push_back(child->name());
    return names;
}

void ViewTest::setFlags(std::initializer_list<double> ids)
{
    for (double id : ids)
        data().setEnableFlag(id);
}

std::string ViewTest::stored(std::string_view key)
{
    return data().getTemporaryFlag(key).asString();
}

} // namespace obrin
