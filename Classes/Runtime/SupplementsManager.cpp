/*
 * Builds the picture of a back or an item from its data in a fixed order: plain pictures first,
 * then those that depend on further conditions, and last, when asked for, the gadgets. Both builds
 * open a view budget before anything is added, and a null node ends them before that. An item's
 * icon goes through the same path as the item in the pop-up, with the live lists set aside
 * meanwhile. Script calls share one script, which is picked on first need and kept in nowManager_
 * until that is reset.
 */
#include "Classes/Runtime/SupplementsManager.h"

#include "Classes/Actions/StageRegistry.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Engine/Base/Log.h"

#include <utility>

namespace obrin {

namespace {

/// Those of later flags are added later, and so cover the earlier steps of the solution.
void addFlagSupplements(Node* node, const ValueMap& entry, int back)
{
    const DataManager* data = DataManager::getInstance();
    // Sorted by flag, so lower flags are added first, and lists under equal flags are all kept.
    // Only pointers to the name lists are held, so those lists must outlive the loops below.
    std::multimap<double, const ValueVector*> namesByFlag;
    for (const auto& [flag, names] :
         DataManager::getListsByFlag(DataManager::getSupplementsMap(entry), "supplements")) {
        if (gadgetData::showsUnder(flag))
            namesByFlag.emplace(flag, names);
    }

    const auto removed = data->getRemoveSupplementsNames(entry);
    for (const auto& [flag, names] : namesByFlag) {
        for (const Value& listed : titleRange::listIn(*names, "supplements", "supplements")) {
            // Leaves the whole function, not just this list: once the pictures are spent, the
            // lists of higher flags are dropped too.
            if (ViewBudget::picturesSpent())
                return;
            if (const std::string name = listed.asString(); !removed.contains(name))
                SupplementsManager::addSupplementAtZ(node, name, data->getZorderBySupName(name, 0, back));
        }
    }
}

void addTemporaryFlagSupplements(Node* node, const ValueMap& entry, ShowType view)
{
    const DataManager* data = DataManager::getInstance();
    const ValueVector& list = DataManager::getTemporarySupplementsVec(entry);
    for (const Value& listed : titleRange::listIn(list, "supplements_temporary", "supplements_temporary")) {
        const ValueMap& supplement = listed.asMap();
        const std::string key = supplement["key"].asString();
        const int value = data->getTemporaryFlag(key, view).asInt();
        logInfo("%s temporary check : key:%s value:%d", "addSupplementToMain", key, value);
        // Both tests must pass: the entry's general conditions and its own demand on the temporary
        // flag. The value logged above plays no part in this choice.
        if (!SupplementsManager::checkAddable(supplement, view) ||
            !data->getEnableWithTemporaryFlagMap(supplement, view))
            continue;

        std::string name = supplement["name"].asString();
        // A dynamic entry's name is only a stem. With the name "lamp" and a flag value of 3, the
        // picture becomes "lamp_3.png".
        if (supplement["dynamic"].asBool())
            name += formatText("_%d.png", value);
        SupplementsManager::addSupplementAtZ(node, name, supplement["zOrder"].asInt());
    }
}

void addOtherFlagSupplements(Node* node, const ValueMap& entry, ShowType view)
{
    const ValueVector& list = DataManager::getOtherFlagSupplementsVec(entry);
    for (const Value& listed : titleRange::listIn(list, "supplements_other", "supplements_other")) {
        const ValueMap& supplement = listed.asMap();
        if (DataManager::getInstance()->getEnableWithOtherFlagMap(supplement) &&
            SupplementsManager::checkAddable(supplement, view))
            SupplementsManager::addSupplementAtZ(node, supplement["name"].asString(), supplement["zOrder"].asInt());
    }
}

} // namespace

// Defined out of line because the header only forward-declares the gadget types whose handles the
// live lists hold, and destroying those handles may need the full types.
SupplementsManager::SupplementsManager() = default;
SupplementsManager::~SupplementsManager() = default;

void SupplementsManager::addSupplementToMain(Node* node, int back, bool withGadgets, ShowType view)
{
    if (!node)
        return;

    // A named local, so it stands until the function returns and covers the gadgets as well as the
    // pictures.
    const ViewBudget budget;
    ViewBudget::drawWithin(node);
    const ValueMap& entry = DataManager::getInstance()->getBackData(back);
    addFlagSupplements(node, entry, back);
    addTemporaryFlagSupplements(node, entry, view);
    addOtherFlagSupplements(node, entry, view);
    addSupplementsCustomWithMap(node, entry, view);
    // The non-static builders, which work on this manager's live lists, come after this return, so
    // a build without gadgets leaves the lists to the view that filled them.
    if (!withGadgets)
        return;

    // Tells the shared builders that the number they get is a back's and not an item's, and which
    // of the paired live lists is meant.
    constexpr bool onPopUp = false;
    addAnchorSpritesToMain(node, entry, view);
    addClippingNode(node, entry, view);
    addLabelSupplement(node, back, onPopUp, entry, view);
    addSwitchSupplements(node, back, onPopUp, entry, view);
    addRotateSupplements(node, back, onPopUp, entry, view);
    addChangingSupplement(node, onPopUp, entry, view);
    addInputSupplement(node, back, onPopUp, entry, view);
    addInputRotateSupplement(node, back, entry, view);
    addOrderSupplements(node, back, onPopUp, entry, view);
    addDragSupplements(node, onPopUp, entry, view);
    addSliderSupplements(node, back, onPopUp, entry, view);
    addSpineSupplement(node, entry, view);
    addParticle(node, back, onPopUp, view);
    addPatternFingerAction(node, entry, view);
}

void SupplementsManager::addSupplementToPopUp(Node* node, int itemID, int angle, bool withGadgets, ShowType view)
{
    if (!node)
        return;

    const ViewBudget budget;
    ViewBudget::drawWithin(node);
    const DataManager* data = DataManager::getInstance();
    const ValueMap& item = data->getItemData(itemID);
    const auto removed = data->getRemoveSupplementsNames(item, true);
    // An item lists its pictures separately for each angle, under the number as text: angle 2
    // reads the key "2".
    const ValueVector& names = DataManager::getSupplementsMap(item)[formatText("%d", angle)].asVector();
    for (const Value& listed : titleRange::listIn(names, "supplements", "supplements")) {
        if (const std::string name = listed.asString(); !removed.contains(name))
            addSupplementToCenter(node, name, false, true);
    }
    // The angle is handed on because the version without one would check conditions against the
    // item in the pop-up, which need not be the item built here.
    addSupplementsCustomWithMap(node, item, view, angle);
    if (!withGadgets)
        return;

    constexpr bool onPopUp = true;
    addLabelSupplement(node, itemID, onPopUp, item, view);
    addSwitchSupplements(node, itemID, onPopUp, item, view);
    addInputSupplement(node, itemID, onPopUp, item, view);
    addRotateSupplements(node, itemID, onPopUp, item, view);
    addParticle(node, itemID, onPopUp, view);
}

Node* SupplementsManager::createItemBox(int itemID)
{
    const ValueMap& item = DataManager::getInstance()->getItemData(itemID);
    if (item.empty())
        return nullptr;
    // Declared outside the block because the exemption from the budget must end once the picture
    // is made; the supplements further down are built under a budget of their own.
    Sprite* icon = nullptr;
    {
        // Whatever its supplements ask for, the item can be seen and used.
        const ViewBudget::Outside always;
        icon = EscapeStageSprite::createWithSpriteFileName(item["name"].asString());
    }
    if (!icon)
        return nullptr;

    // The box takes the icon's size, and opacity cascades from box to icon and from icon to
    // supplements, so fading the box fades the whole.
    Node* box = Node::create();
    box->setSize(icon->size());
    box->setAnchor({0.5, 0.5});
    box->setCascadeOpacity(true);
    box->addChild(icon);
    // Puts the icon in the middle of the box: an 80 by 60 icon goes to 40, 30.
    icon->setPosition(icon->size().center());
    icon->setCascadeOpacity(true);

    // An icon is a live build, but the gadgets that the player can touch are still those of the open views.
    LiveNodes touchable = std::exchange(live_, {});
    addSupplementToPopUp(icon, itemID, 0, true, ShowType::Live);
    // Drops the lists that the icon's build filled and brings back the saved ones. Leaving the
    // function between the two steps would lose the gadgets of the open views.
    live_ = std::move(touchable);

    // Comes after the supplements, so the script gets the dressed icon. It is told ItemIcon here,
    // although the supplements were built as Live.
    getCustomActionManager()->itemBackActionWithNode(item["customActionKey"].asString(), icon, ShowType::ItemIcon, 0);
    return box;
}

Node* SupplementsManager::getMainSprite()
{
    const GameScene* stage = GameScene::running();
    return stage ? stage->mainSprite() : nullptr;
}

CustomActionManager* SupplementsManager::getCustomActionManager()
{
    // The other overload ignores the name when a script is already kept, so the played stage is
    // asked for only when it is needed.
    return getCustomActionManager(nowManager_ ? "" : EscapeDataManager::getInstance()->getPlayStageName());
}

CustomActionManager* SupplementsManager::getCustomActionManager(std::string_view stageName)
{
    // The first pick wins: a later call with another stage's name still gets the kept script until
    // resetNowManager forgets it. While the pick is null, each call tries again.
    if (nowManager_)
        logInfo("再利用したmanagerをreturn");
    else
        nowManager_ = StageRegistry::scriptFor(stageName);
    return nowManager_;
}

void SupplementsManager::customBackAction(Node* node, int back, const std::string& key, ShowType view)
{
    if (node)
        getCustomActionManager()->backAction(key, back, node, view);
}

void SupplementsManager::customBackAction(Node* node, int back, bool isItem, int angle, const std::string& key,
                                          ShowType view)
{
    // A null node takes this path too, and the version for backs then drops it.
    if (!node || !isItem)
        return customBackAction(node, back, key, view);

    CustomActionManager* script = getCustomActionManager();
    // An item's script gets two calls, in this order: a plain one, then one that also knows the
    // view and the angle.
    script->itemBackAction(key, node);
    script->itemBackActionWithNode(key, node, view, angle);
}

void SupplementsManager::customTouchAction(Node* node, const std::string& key, std::function<void(bool)> done)
{
    getCustomActionManager()->touchAction(key, node, std::move(done));
}

} // namespace obrin
