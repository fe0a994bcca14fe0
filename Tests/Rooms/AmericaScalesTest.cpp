// In the America room a tap on a slot redraws the scales at once. With an animal lifted, the tapped slot's scale
// takes the lifted animal's weight, and unless the slot is the lifted one the two swap. The traced cases cannot lift
// a gadget.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Gadgets/OrderSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr int scalesBack = 5;
constexpr int slotCount = 4;
constexpr int liftedSlot = 1;

class AmericaScales : public testing::Test {
protected:
    AmericaScales() : world_(roomWithAnimals())
    {
        DataManager::getInstance()->setNowBack(scalesBack, ReplaceType::InPlace, false);
        view_ = RoomWorld::liveView();

        for (int slot = 0; slot < slotCount; ++slot) {
            Handle<OrderSprite> gadget{
                OrderSprite::create(ValueMap(), view_, Value(), "sup_5_", "orderSprites", slot, {})};
            gadget->setIsSelected(slot == liftedSlot);
            SupplementsManager::getInstance()->getOrderSprites().emplace_back(gadget.get());
            gadgets_.push_back(gadget);
        }
    }

    ~AmericaScales() override { SupplementsManager::getInstance()->getOrderSprites().clear(); }

    // The lifted slot holds animal 2, slot 3 animal 4.
    static RoomSetup roomWithAnimals()
    {
        RoomSetup setup{.stage = "america"};
        setup.temporaryFlags.set("order_sup_5_animal_1", 2);
        setup.temporaryFlags.set("order_sup_5_animal_3", 4);
        return setup;
    }

    void lay(const std::string& picture) { SupplementsManager::addSupplementToCenter(view_, picture, false, true); }

    bool tap(const std::string& key)
    {
        std::optional<bool> result;
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction(
            key, view_, [&result](bool done) { result = done; });
        for (int frame = 0; frame < 10 && !result; ++frame)
            Director::getInstance()->tick(1.0 / 60);
        return result.value_or(false);
    }

    bool has(const std::string& picture) const { return view_->childNamed(picture) != nullptr; }

    RoomWorld world_;
    Handle<Node> view_;
    std::vector<Handle<OrderSprite>> gadgets_;
};

TEST_F(AmericaScales, AnotherSlotSwapsItsAnimalWithTheLiftedOne)
{
    lay("sup_5_1_0.png");
    lay("sup_5_3_4.png");

    EXPECT_TRUE(tap("reload_3"));

    EXPECT_TRUE(has("sup_5_3_2.png"));
    EXPECT_TRUE(has("sup_5_1_4.png"));
    EXPECT_FALSE(has("sup_5_3_4.png"));
    EXPECT_FALSE(has("sup_5_1_0.png"));
}

TEST_F(AmericaScales, TheLiftedSlotItselfOnlyWeighsItsAnimalAgain)
{
    lay("sup_5_1_0.png");

    EXPECT_TRUE(tap("reload_1"));

    EXPECT_TRUE(has("sup_5_1_2.png"));
    EXPECT_FALSE(has("sup_5_1_0.png"));
    EXPECT_FALSE(has("sup_5_1_4.png"));
}

} // namespace
} // namespace obrin
