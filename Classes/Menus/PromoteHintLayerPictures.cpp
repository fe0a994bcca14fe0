#include "Classes/Menus/PromoteHintLayer.h"

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Widgets/Palette.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {
namespace {

constexpr int iconZOrder = 999;
constexpr int mostExtraFingers = 3;
/// On the camera icon's upper edge, in the part of a back that a hint shows (see `shownPartSpot`): the icon's top lies
/// 0.22 of the width above that part's bottom, and the tip rests 0.02 below it. The point 0.235 up, which was meant to
/// be just above the icon, leaves the tip short of it by half a fingertip, and further as the finger taps.
constexpr Vec2 cameraFingerSpot{0.87, 0.2 / 1.1};

/// The gadget families that can show their own answer.
constexpr std::string_view answerFamilies[]{
    "orderSprites", "labelSupplements", "rotateSprites",  "sliderSprites",   "switchSprites",
    "pattern",      "useInput",         "useInputRotate", "changingSprites",
};

/// Angles count from 1; 0 is the item's plain picture.
std::string itemPictureName(const ValueMap& item, int angle)
{
    return (angle == 0 ? item["name"] : item["angles"]["images"].at(angle - 1)).asString();
}

Sprite* loadPicture(const std::string& name)
{
    return name.empty() ? nullptr : EscapeStageSprite::createWithSpriteFileName(name);
}

Sprite* onCard(Sprite* picture, Color3B color)
{
    if (!picture)
        return nullptr;
    Sprite* card = Sprite::createRectangle(picture->size(), color);
    card->setCascadeOpacity(true);
    picture->setPosition(card->size().center());
    card->addChild(picture);
    return card;
}

Sprite* loadHintPicture(const ValueMap& hint, bool onItem, int id, int angle)
{
    const DataManager* data = DataManager::sharedManager();
    if (hint.has("fileName"))
        return loadPicture(hint["fileName"].asString());
    if (onItem)
        return onCard(loadPicture(itemPictureName(data->getItemData(id), angle)), colors::white);
    return id > 0 ? loadPicture(data->getBackName(id)) : nullptr;
}

/// As the stage would, gadgets and all.
void dressHintPicture(Node* picture, bool onItem, int id, int angle, ShowType view)
{
    const DataManager* data = DataManager::sharedManager();
    SupplementsManager* supplements = SupplementsManager::getInstance();
    if (onItem) {
        supplements->addSupplementToPopUp(picture, id, angle, /*withGadgets=*/true, view);
        supplements->customBackAction(picture, id, true, angle, data->getItemData(id)["customActionKey"].asString(),
                                      view);
    } else {
        supplements->addSupplementToMain(picture, id, /*withGadgets=*/true, view);
        supplements->customBackAction(picture, id, data->getBackData(id)["customActionKey"].asString(), view);
    }
}

/// The first gadget family of a back or an item that has an answer; empty when none has.
std::string findAnswerFamily(const ValueMap& place)
{
    for (const auto& [name, group] : place) {
        if (std::ranges::find(answerFamilies, name) == std::end(answerFamilies))
            continue;
        if (group.asMap().has("answer"))
            return name;
        logInfo("%s not found answer map. key:%s", "createAnswerSprite", name);
    }
    return {};
}

/// A key that names no gadget family is for the room's script.
void addAnswer(Node* picture, const std::string& key, int id, bool onItem, const ValueMap& place, ShowType view)
{
    SupplementsManager* supplements = SupplementsManager::getInstance();
    if (key == "labelSupplements")
        supplements->addLabelSupplement(picture, id, onItem, place, view);
    else if (key == "switchSprites")
        supplements->addSwitchSupplements(picture, id, onItem, place, view);
    else if (key == "rotateSprites")
        supplements->addRotateSupplements(picture, id, onItem, place, view);
    else if (key == "orderSprites")
        supplements->addOrderSupplements(picture, id, onItem, place, view);
    else if (key == "sliderSprites")
        supplements->addSliderSupplements(picture, id, onItem, place, view);
    else if (key == "pattern")
        supplements->addPatternSprite(picture, onItem, place, view);
    else if (key == "useInput")
        SupplementsManager::addInputSupplement(picture, id, onItem, place, view);
    else if (key == "useInputRotate")
        SupplementsManager::addInputRotateSupplement(picture, id, place, view);
    else if (key == "changingSprites")
        supplements->addChangingSupplement(picture, onItem, place, view);
    else
        supplements->getCustomActionManager()->showAnswerAction(key, picture, view, id);
}

/// A square as wide as the picture, which holds it in the middle and keeps the icons upright when it is turned.
Node* createContainer(Node* picture)
{
    Node* container = Node::create();
    container->setSize({picture->width(), picture->width()});
    container->setAnchor({0.5, 0.5});
    container->setCascadeOpacity(true);
    picture->setPosition(container->size().center());
    container->addChild(picture);
    return container;
}

/// A hint shows a back as a band of this height around its middle, and places its icons in that band; this turns a
/// spot given in the band into one of the whole picture. Taken as the picture's own, it lies below what is shown on
/// a tall back.
Vec2 shownPartSpot(Vec2 spot, Size picture, double bandHeight)
{
    if (picture.height <= 0)
        return spot;
    return {spot.x, (picture.height / 2 + (spot.y - 0.5) * bandHeight) / picture.height};
}

Vec2 pointOf(const ValueMap& map, std::string_view xKey = "x", std::string_view yKey = "y")
{
    return {map[xKey].asDouble(), map[yKey].asDouble()};
}

} // namespace

Node* PromoteHintLayer::createHintSprite(const ValueMap& hint, ShowType view)
{
    const int id = hint["id"].asInt();
    const bool onItem = hint["isItem"].asBool() || hint["onItem"].asBool();
    const int angle = hint.has("fileName") ? 0 : hint["angle"].asInt();

    enableFlagOnHint(hint, onItem, id);
    Node* container = nullptr;
    if (Sprite* picture = loadHintPicture(hint, onItem, id, angle)) {
        picture->setCascadeOpacity(true);
        if (id > 0)
            dressHintPicture(picture, onItem, id, angle, view);
        addFingerAnimate(picture, hint);
        container = createContainer(picture);

        if (hint.has("key") || hint.has("customActionKey")) {
            CustomActionManager* script = SupplementsManager::getInstance()->getCustomActionManager();
            script->showHintAction(hint["key"].asString(), picture, view, id);
        }
        if (hint.has("rotation"))
            picture->setRotation(hint["rotation"].asDouble());

        addItemSprite(container, onItem, hint);
        if (!addCameraSprite(picture, hint) && canUseOriginalText(hint))
            addCommentSprite(container, view, onItem);
    }
    resetFlagOnHint();
    return container;
}

Node* PromoteHintLayer::createAnswerSprite(int index, ShowType view)
{
    const ValueMap& hint = hintAt(index);
    const bool onItem = isOnItem(index);
    const int id = hint["id"].asInt();
    const int angle = hint["angle"].asInt();

    enableFlagOnHint(hint, onItem, id);
    const DataManager* data = DataManager::sharedManager();
    const ValueMap& place = onItem ? data->getItemData(id) : data->getBackData(id);
    std::string name = hint["name"].asString();
    if (name.empty())
        name = onItem ? itemPictureName(place, angle) : data->getBackName(id);

    Node* container = nullptr;
    if (Sprite* picture = loadPicture(name)) {
        picture->setCascadeOpacity(true);
        SupplementsManager* supplements = SupplementsManager::getInstance();
        if (onItem) {
            supplements->addSupplementToPopUp(picture, id, angle, /*withGadgets=*/false, view);
        } else {
            supplements->addSupplementToMain(picture, id);
            SupplementsManager::addAnchorSpritesToMain(picture, place, view);
        }
        supplements->customBackAction(picture, id, place["customActionKey"].asString(), view);
        addFingerAnimate(picture, hint);
        const std::string key = hint["key"].asString();
        addAnswer(picture, key.empty() ? findAnswerFamily(place) : key, id, onItem, place, view);

        container = createContainer(picture);
        addItemSprite(container, onItem, hint);
        if (canUseOriginalText(hint))
            addCommentSprite(container, view, onItem);
    }
    resetFlagOnHint();
    return container;
}

void PromoteHintLayer::addFingerAnimate(Node* node, const ValueMap& hint)
{
    FingerDirectionX x = FingerDirectionX::Automatic;
    FingerDirectionY y = FingerDirectionY::Automatic;
    if (hint.has("direction")) {
        const int direction = hint["direction"].asInt();
        x = direction % 2 != 0 ? FingerDirectionX::Right : FingerDirectionX::Left;
        y = direction < 2 ? FingerDirectionY::Above : FingerDirectionY::Below;
    }

    if (hint.has("vec")) {
        const ValueVector& path = hint["vec"].asVector();
        if (path.empty())
            return;
        if (FingerSprite* finger = SupplementsManager::addFinger(node, pointOf(path.front().asMap()), false, x, y))
            finger->dragAnimate(path, node);
    } else if (hint.has("x")) {
        SupplementsManager::addFinger(node, pointOf(hint), true, x, y);
        for (int extra = 1; extra <= mostExtraFingers && hint.has(formatText("x_%d", extra)); ++extra) {
            const Vec2 spot = pointOf(hint, formatText("x_%d", extra), formatText("y_%d", extra));
            SupplementsManager::addFinger(node, spot, true);
        }
    }
}

void PromoteHintLayer::addItemSprite(Node* node, bool onItem, const ValueMap& hint)
{
    const Value& item = hint.has("useItemID") ? hint["useItemID"] : hint["useItemIDs"].at(0);
    if (!item.isNull())
        createIconImage(node, onItem, false, SupplementsManager::getInstance()->createItemBox(item.asInt()));
}

bool PromoteHintLayer::addCameraSprite(Node* node, const ValueMap& hint)
{
    if (!hint["useCamera"].asBool())
        return false;
    // The icon is white, and alone it would be lost in a bright room.
    createIconImage(node, false, true, onCard(Sprite::createWithFrameName("side_camera.png"), palette::button));
    SupplementsManager::addFinger(node, shownPartSpot(cameraFingerSpot, node->size(), node->width() * pictureRatio),
                                  true);
    return true;
}

void PromoteHintLayer::addCommentSprite(Node* node, ShowType view, bool onItem)
{
    if (view == ShowType::HintPreview || view == ShowType::AnswerPreview)
        createIconImage(node, onItem, true, Sprite::createWithFrameName("comment.png"));
}

void PromoteHintLayer::createIconImage(Node* node, bool onItem, bool lowerRight, Node* icon)
{
    if (!icon)
        return;
    const double side = 0.2 * node->width();
    const double inset = 0.02 * node->width() + side / 2;
    const double shownHeight = onItem ? node->height() : node->width() * pictureRatio;
    const Vec2 toLowerRight{node->width() / 2 - inset, inset - shownHeight / 2};

    icon->setScale(side / icon->width());
    icon->setPosition(node->size().center() + (lowerRight ? toLowerRight : -toLowerRight));
    node->addChild(icon, iconZOrder);
    icon->run(act::forever(act::sequence({
        act::wait(0.5),
        act::easeIn(act::scaleBy(0.2, 1.1), 1.5),
        act::easeOut(act::scaleBy(0.2, 1 / 1.1), 1.5),
        act::wait(0.5),
    })));
}

} // namespace obrin
