/*
 * Builds the close-up of the item that DataManager names as shown, and takes it down again. init
 * puts the angle back to 0 and loads the item's data before it builds the frame, picture, clip and
 * supplements, and it ends in the pop-in that switches enable_ on. A turn stores the new angle
 * first and then refreshes picture and supplements from it, because these steps read the item and
 * angle from DataManager. The layer leaves through close, which animates and calls onClose_, or
 * through dismiss, which does neither.
 */
#include "Classes/Runtime/PopUpLayer.h"

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Runtime/BarButton.h"
#include "Classes/Runtime/StageOrder.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Widgets/Menu.h"

namespace obrin {

namespace {

constexpr Color3B frameColor{240, 240, 240};
/// The frame's scale before it pops in, and after it has closed.
constexpr double smallestScale = 0.1;

/// A missing picture leaves the frame empty; the item's touch areas still work.
void showInFrame(EscapeStageSprite& picture, std::string_view name, const Node& frame)
{
    // Taking the frame's size keeps the divisor below from being zero. A picture that fails to
    // load but still has a width from before keeps that width.
    if (!picture.showPicture(name, true) && picture.width() <= 0)
        picture.setSize(frame.size());
    // Fits by width alone: a picture 640 wide in a frame of 320 gets scale 0.5, whatever its
    // height.
    picture.setScale(frame.width() / picture.width());
}

} // namespace

PopUpLayer* PopUpLayer::create(std::function<void()> onClose)
{
    return makeAndInit<PopUpLayer>(std::move(onClose));
}

bool PopUpLayer::init(std::function<void()> onClose)
{
    onClose_ = std::move(onClose);
    setColor(getLayerColor().rgb());
    setOpacity(getLayerColor().a);
    setZOrder(stageOrder::controls);

    // An angle left over from another item would pick a turned picture in getShowingFileName and
    // the supplements for that angle.
    DataManager::sharedManager()->setShowingAngle(0);
    loadData();
    addEventListner();
    showItemImage();
    return true;
}

PopUpLayer::~PopUpLayer()
{
    logInfo("PopUp解放");
}

Color4B PopUpLayer::getLayerColor()
{
    return withAlpha(colors::black, 100);
}

Rect PopUpLayer::getItemImageRect()
{
    constexpr double side = windowSize.width * 0.8;
    return {{}, {side, side}};
}

Sprite* PopUpLayer::itemPicture() const
{
    return itemPicture_.get();
}

Sprite* PopUpLayer::frame() const
{
    return frame_;
}

// Follows the item ID in DataManager, so the caller has to set that first. manageDataByTouch does
// so when a touch yields a new item, and then has the frame rebuilt.
void PopUpLayer::loadData()
{
    DataManager* data = DataManager::sharedManager();
    AnswerManager::getInstance()->resetPasscode(true);
    data->reloadNowItem();
    itemData_ = data->getItemData(data->getShowingItemID());
}

void PopUpLayer::showItemImage()
{
    const Size square = getItemImageRect().size;
    frame_ = Sprite::createRectangle(square, frameColor);
    frame_->setCascadeOpacity(true);
    frame_->setPosition(size().center());
    // Starts unseen; popIn fades it in, and the cascade takes the picture and the clip along.
    frame_->setOpacity(0);
    addChild(frame_);

    itemPicture_ = make<EscapeStageSprite>();
    showInFrame(*itemPicture_, getShowingFileName(), *frame_);
    itemPicture_->setPosition(square.center());
    itemPicture_->setCascadeOpacity(true);
    frame_->addChild(itemPicture_);

    Sprite* stencil = Sprite::createRectangle(square);
    stencil->setPosition(square.center());
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0);
    clip->setCascadeOpacity(true);
    clippingNode_ = clip;
    frame_->addChild(clip);

    if (showClose_)
        addCloseButton();
    // Comes after frame, picture and clip are in place, because the item's script is handed this
    // layer and can ask for each of them.
    addSupplements();
    const int item = DataManager::sharedManager()->getShowingItemID();
    DebugManager::getInstance()->addDebugLabel(itemPicture_, formatText("itemID=%d", item), true);
    popIn();
}

void PopUpLayer::popIn()
{
    enable_ = false;
    // The resting scale has to be read before the next line overwrites it. From a scale of 1, the
    // frame goes from 0.1 to 1.1 and back to 1 in twice 0.15 seconds, ending together with the 0.3
    // second fade; then touches begin to count.
    const double scale = frame_->scale();
    frame_->setScale(smallestScale);
    const Action bounce = act::sequence({act::scaleTo(0.15, scale * 1.1), act::scaleTo(0.15, scale)});
    frame_->run(act::sequence({act::group({bounce, act::fadeIn(0.3)}), act::call([this] { enable_ = true; })}));
}

void PopUpLayer::addCloseButton()
{
    MenuItem* button = createBarButton("close.png", Pressed::Dimmed, [this](MenuItem*) { close(); });
    // A fifth of the frame's width, whatever the size of the picture file.
    button->setScale(frame_->width() * 0.2 / button->width());
    closeButton_ = Menu::create({button});
    closeButton_->setPosition({0, frame_->height()});
    frame_->addChild(closeButton_);
}

std::string PopUpLayer::getShowingFileName() const
{
    // Angle 1 takes images[0]. Angle 0, the front, asks for index -1, so this relies on at()
    // giving a null value outside the list, which selects the item's plain name.
    const Value& turned = itemData_["angles"]["images"].at(DataManager::sharedManager()->getShowingAngle() - 1);
    return (turned.isNull() ? itemData_["name"] : turned).asString();
}

void PopUpLayer::addSupplements()
{
    const DataManager* data = DataManager::sharedManager();
    SupplementsManager* supplements = SupplementsManager::getInstance();
    supplements->addSupplementToPopUp(itemPicture_, data->getShowingItemID(), data->getShowingAngle(), true,
                                      ShowType::Live);
    supplements->clearPatternSprites(true);

    const std::string key = itemData_["customActionKey"].asString();
    // Both hooks run again after each turn, so an item's script has to stand repeated calls on the
    // same layer.
    CustomActionManager* script = supplements->getCustomActionManager();
    script->itemBackAction(key, this);
    script->itemBackActionWithNode(key, itemPicture_, ShowType::ItemPopUp, data->getShowingAngle());
}

void PopUpLayer::changeAngle(int angle)
{
    // Both lists begin with angle 1.
    const Value& angles = itemData_["angles"];
    // With three turned pictures, angles 0 to 3 are accepted and 4 is ignored, without a sound. A
    // touch that asks for one step past the last picture therefore leaves the item as it is.
    if (angles.isNull() || angle < 0 || angle > std::ssize(angles["images"].asVector()))
        return;
    Common::playSE(angles["ses"].at(angle - 1).asString());

    // Has to be stored before the picture and supplements are refreshed, since both read the angle
    // from DataManager and not from the argument.
    DataManager::sharedManager()->setShowingAngle(angle);
    showInFrame(*itemPicture_, getShowingFileName(), *frame_);
    // Clears the old angle's supplements, which would otherwise pile up under the new ones.
    itemPicture_->removeAllChildren();
    addSupplements();
}

// Only builds the action: the caller has to run it, and neither enable_ nor the shown item changes
// here.
Action PopUpLayer::fadeOutAll(double duration)
{
    const Action fade = act::fadeOut(duration);
    return act::group(
        {act::on(this, fade), act::on(frame_, fade), act::on(clippingNode_, fade), act::on(itemPicture_, fade)});
}

void PopUpLayer::close()
{
    if (!enable_)
        return;
    Common::playClick();
    // A second tap during the animation is turned away by the check above, so the callback cannot
    // run twice.
    enable_ = false;
    setCascadeOpacity(true);

    // The shown item is forgotten before onClose_ runs, so the callback finds item 0 and angle 0.
    // The layer still exists at that moment, as its removal is the last step of the sequence.
    const auto closed = [this] {
        forgetShownItem();
        if (onClose_)
            onClose_();
    };
    run(act::sequence({act::group({act::fadeOut(0.2), act::on(frame_, act::scaleTo(0.2, smallestScale))}),
                       act::call(closed), act::removeSelf()}));
}

/// Goes at once: no animation, no callback.
void PopUpLayer::dismiss()
{
    // Tells manageDataByTouch and manageTouchMap, which may have called this, not to rebuild or
    // turn the item afterwards.
    isDismissed_ = true;
    forgetShownItem();
    removeFromParent();
}

void PopUpLayer::forgetShownItem()
{
    DataManager::sharedManager()->setShowingItemID(0);
    DataManager::sharedManager()->setShowingAngle(0);
}

} // namespace obrin
