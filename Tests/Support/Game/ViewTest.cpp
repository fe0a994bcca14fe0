/*
 * Gives a test a title in play and an empty node in the running scene. `play` writes and enters a
 * title and then swaps the view, so what was built on the old one doesn't linger. The helpers read
 * back sprites, children and flags.
 */
#include "Tests/Support/Game/ViewTest.h"

#include "Engine/Files/Json.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Scene/Director.h"

namespace obrin {

namespace {

std::optional<Size> standInSize(std::string_view name)
{
    if (name.starts_with("missing"))
        return std::nullopt;
    // With a view of 1000 by 800, "empty" pictures are 100 by 80 and the others 500 by 400.
    return name.starts_with("empty") ? ViewTest::viewSize / 10 : ViewTest::viewSize / 2;
}

} // namespace

ViewTest::ViewTest()
{
    Pictures::getInstance()->setStandIn(standInSize);
    // The scene has to run before `play`, because `newView` adds the view to it.
    showScene();
    play({});
}

void ViewTest::TearDown()
{
    // Let go first, so that the test holds no node while the base class tears down.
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

Value ViewTest::value(std::string_view text)
{
    return json::parse(text, "a test view").value();
}

ValueMap ViewTest::map(std::string_view text)
{
    return value(text).asMap();
}

std::string ViewTest::pictureOf(const Node* sprite)
{
    // The cast gives null for a null node as well as for one that isn't a sprite, so both end as
    // an empty text.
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
