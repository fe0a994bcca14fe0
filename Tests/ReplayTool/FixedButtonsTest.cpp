// The builder keeps a title's gadgets clear of the buttons that stay over every view, by their places in a back's
// units and the squares that take their taps, as its data file gives them: those must be where the real game puts
// the buttons, or the check guards the wrong spots.

#include "Benchmarks/RealGame.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/TopMenuSprite.h"
#include "Classes/Runtime/UnderMenuSprite.h"
#include "Engine/Widgets/Menu.h"
#include "Engine/Widgets/MenuItem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>

namespace obrin {
namespace {

/// The buttons over the view by the builder's names for them: the hint and the menu come first on the top bar.
std::map<std::string, MenuItem*> fixedButtons(const GameScene& stage)
{
    std::map<std::string, MenuItem*> buttons;
    std::vector<MenuItem*> top;
    for (const Handle<Node>& child : stage.topMenu()->children())
        if (dynamic_cast<Menu*>(child.get()) && !child->children().empty())
            top.push_back(dynamic_cast<MenuItem*>(child->children().front().get()));
    buttons["hint"] = top.size() > 0 ? top[0] : nullptr;
    buttons["menu"] = top.size() > 1 ? top[1] : nullptr;
    for (const char* arrow : {"arrow_left", "arrow_center", "arrow_right"})
        buttons[arrow] = dynamic_cast<MenuItem*>(stage.underMenu()->descendantNamed(arrow));
    return buttons;
}

TEST(FixedButtonsTest, TheButtonsOverTheViewStandWhereTheBuilderLooksForThem)
{
    RealGame game;
    ASSERT_TRUE(game.isRunning());
    ASSERT_TRUE(game.enterTitle("hut_0"));
    const GameScene* stage = GameScene::running();
    const Rect view = stage->mainSprite()->boundingBox();
    const double unit = view.size.width / 1000;

    std::ifstream file(OBRIN_SOURCE_DIR "/Tools/resources/titles/fixed_buttons.json");
    const auto expected = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(expected.is_object());
    const auto buttons = fixedButtons(*stage);
    EXPECT_EQ(expected.size(), buttons.size());
    for (const auto& [name, button] : buttons) {
        ASSERT_TRUE(button) << name;
        const Rect box = button->boundingBox();
        const Vec2 centre = button->parent()->toWorld(box.center());
        const Vec2 corner = button->parent()->toWorld(box.origin);
        const auto& place = expected[name];
        ASSERT_TRUE(place.is_object()) << name;
        EXPECT_NEAR(place["x"].get<double>(), (centre.x - view.left()) / unit, 1) << name;
        EXPECT_NEAR(place["y"].get<double>(), (view.top() - centre.y) / unit, 1) << name;
        EXPECT_NEAR(place["half"].get<double>(), (centre.x - corner.x) / unit, 1) << name;
    }
}

} // namespace
} // namespace obrin
