// The harbour shows the ships that were set on back 56. A photo keeps the ships of the moment it was taken, which the
// traced cases cannot tell apart from the live ones.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

class HarborShips : public testing::Test {
protected:
    // The first ship was set when the photo was taken, and has been taken away since.
    HarborShips() : world_({.stage = "harbor", .temporaryFlags = {{"order_sup_56_0", 1}}})
    {
        DataManager::getInstance()->setTemporaryFlag("order_sup_56_0", 0);
        view_ = RoomWorld::liveView();
    }

    bool showsFirstShip(ShowType view)
    {
        Node* picture = Sprite::createRectangle({1080, 1080});
        view_->addChild(picture);
        SupplementsManager::getInstance()->getCustomActionManager()->backAction("back_55", 55, picture, view);
        return picture->childNamed("sup_55_ship_0.png") != nullptr;
    }

    RoomWorld world_;
    Handle<Node> view_;
};

TEST_F(HarborShips, APhotoKeepsTheShipsOfItsMoment)
{
    EXPECT_TRUE(showsFirstShip(ShowType::Photo));
    EXPECT_FALSE(showsFirstShip(ShowType::Live));
    EXPECT_FALSE(showsFirstShip(ShowType::HintPreview));
}

} // namespace
} // namespace obrin
