/*
 * Places pictures, clipped groups and skeletons on a view as its entry describes them. Most
 * pictures come from addSupplementToCenter, which fits one to its parent's width, or from
 * AnchorSprite, which reads a position from the entry. Where an entry has a clipName, holderFor
 * wraps the target in a clipping node, and the sprites go into that instead of the parent. The
 * methods that add whole lists open a ViewBudget first and stop once its pictures are spent,
 * keeping what they have added so far.
 */
#include "Classes/Runtime/SupplementsManager.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileNames.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/Skeleton.h"

namespace obrin {

namespace {

/// Keeps the soft edge of a stencil from letting a fringe through.
constexpr double stencilThreshold = 0.8;

} // namespace

// Fits the picture to the parent's width and centres it; the height follows from the picture's
// proportions. With addChild false the result is still detached, and the caller has to attach it,
// as addSupplementAtZ and the clipping methods do.
Node* SupplementsManager::addSupplementToCenter(Node* parent, std::string_view name, bool invisible, bool addChild,
                                                bool reuse)
{
    if (!parent)
        return nullptr;
    // A reused node comes back as it stands: neither the opacity nor the scale is set again, and
    // invisible has no effect on it.
    if (Node* existing = reuse ? parent->childNamed(name) : nullptr)
        return existing;

    Sprite* picture = EscapeStageSprite::createWithSpriteFileName(name);
    if (!picture)
        return nullptr;

    picture->setPosition(parent->size().center());
    // A 1200-wide picture on a 600-wide parent gets 0.5.
    picture->setScale(parent->width() / picture->width());
    picture->setCascadeOpacity(true);
    picture->setName(name);
    if (invisible)
        picture->setOpacity(0);
    if (addChild)
        parent->addChild(picture);
    return picture;
}

// Creates the picture detached first, because addSupplementToCenter has no way to pass on a
// z-order when it attaches.
Node* SupplementsManager::addSupplementAtZ(Node* parent, std::string_view name, int zOrder)
{
    Node* picture = addSupplementToCenter(parent, name, false, false);
    if (picture)
        parent->addChild(picture, zOrder);
    return picture;
}

// Uses the same fraction twice, as the node's pivot and as its place on the reference. On a
// reference of 600 by 800, an anchor of (0.5, 0.25) puts the pivot at (300, 200), and later
// scaling or turning happens around that point.
void SupplementsManager::transformToAnchorSprite(const Node* reference, Node* node, Vec2 anchor)
{
    if (!reference || !node)
        return;
    node->setAnchor(anchor);
    node->setPosition(reference->size().at(anchor));
}

void SupplementsManager::setPositionWithMap(const Node* reference, Node* node, const ValueMap& entry)
{
    if (reference && node)
        node->setPosition(reference->size().at(entry["pos_x"].asDouble(), entry["pos_y"].asDouble()));
}

ClippingNode* SupplementsManager::createClippingNodeToCenter(Node* parent)
{
    if (!parent)
        return nullptr;
    // A solid rectangle as large as the parent: whatever is put into the clip is cut off at the
    // parent's edges.
    Sprite* stencil = Sprite::createRectangle(parent->size(), colors::black);
    stencil->setPosition(parent->size().center());
    return createClippingNodeToCenter(stencil, parent);
}

// The stencil may be null; the clip is then made and attached all the same, but gets no name here.
// The stencil itself is handed to the clip and not added to the parent.
ClippingNode* SupplementsManager::createClippingNodeToCenter(Node* stencil, Node* parent)
{
    if (!parent)
        return nullptr;

    ClippingNode* clip = ClippingNode::create(stencil);
    if (stencil)
        clip->setName(stencil->name());
    clip->setCascadeOpacity(true);
    clip->setAlphaThreshold(stencilThreshold);
    // With the parent's size, a fraction of the clip means the same distance as a fraction of the
    // parent.
    clip->setSize(parent->size());
    parent->addChild(clip);
    return clip;
}

Node* SupplementsManager::createClippingNodeToCenter(std::string_view name, Node* parent, bool reuse)
{
    if (!parent)
        return nullptr;
    if (Node* existing = reuse ? parent->childNamed(name) : nullptr) {
        logInfo("%s reuse sprite.", "createClippingNodeToCenter");
        return existing;
    }

    Node* clip = createClippingNodeToCenter(addSupplementToCenter(parent, name, false, false), parent);
    // Set here as well, since a picture that could not be made leaves a null stencil and so an
    // unnamed clip, which a later call with reuse would not find.
    clip->setName(name);
    return clip;
}

Node* SupplementsManager::createClipNodeWithMap(Node* parent, const ValueMap& entry)
{
    if (!parent || !entry.has("clipName"))
        return nullptr;
    Node* clip = createClippingNodeToCenter(entry["clipName"].asString(), parent);
    clip->setZOrder(entry["zOrder"].asInt());
    return clip;
}

// Null from createClipNodeWithMap means that no clip is wanted, and the parent then holds the
// sprites itself.
Node* SupplementsManager::holderFor(Node* parent, const ValueMap& entry)
{
    Node* clip = createClipNodeWithMap(parent, entry);
    return clip ? clip : parent;
}

void SupplementsManager::addSupplementsCustomWithMap(Node* node, const ValueMap& entry, ShowType view)
{
    addSupplementsCustomWithMap(node, entry, view, DataManager::getInstance()->getShowingAngle());
}

void SupplementsManager::addSupplementsCustomWithMap(Node* node, const ValueMap& entry, ShowType view, int angle)
{
    addSupplementsCustomWithVector(node, entry["supplements_custom"].asVector(), view, angle);
}

NodeList SupplementsManager::addSupplementsCustomWithVector(Node* node, const ValueVector& list, ShowType view,
                                                            int angle)
{
    if (!node || list.empty())
        return {};
    logInfo("%s", "addSupplementsCustomWithVector");

    const ViewBudget budget;
    NodeList added;
    for (const Value& listed : titleRange::listIn(list, "supplements_custom", "supplements_custom")) {
        const ValueMap& supplement = listed.asMap();
        if (ViewBudget::picturesSpent())
            break;
        // Tested here with the given angle, which AnchorSprite::create is not told; it is
        // therefore asked to skip its own conditions.
        if (!checkAddable(supplement, view, angle))
            continue;
        if (Node* sprite = AnchorSprite::create(supplement, node, {}, view, AnchorSprite::Conditions::Skip)) {
            // Each supplement with a clipName gets a new clip of its own, even if two name the
            // same picture.
            holderFor(node, supplement)->addChild(sprite);
            added.push_back(sprite);
        }
    }
    return added;
}

void SupplementsManager::addAnchorSpritesToMain(Node* node, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = DataManager::getCustomSupplementsMap("anchorSprites", entry);
    if (!node || group.empty() || !checkAddable(group, view))
        return;

    const ViewBudget budget;
    // One holder serves the whole group, so its sprites share a single clip, unlike those in
    // addSupplementsCustomWithVector.
    Node* holder = holderFor(node, group);
    for (int number = 0;
         const Value& sprite : titleRange::listIn(group["sprites"].asVector(), "anchorSprites", "sprites")) {
        if (ViewBudget::picturesSpent())
            break;
        // The number follows the place in the list: a group named "door" uses door_0.png, then
        // door_1.png.
        const std::string picture = formatText("%s_%d.png", group["name"].asString(), number++);
        holder->addChild(AnchorSprite::create(sprite.asMap(), node, picture, view));
    }
}

void SupplementsManager::addClippingNode(Node* node, const ValueMap& entry, ShowType view)
{
    if (!node)
        return;

    const ViewBudget budget;
    const ValueVector& clips = DataManager::getCustomSupplementsVector("clippingNodes", entry);
    for (const Value& listed : titleRange::listIn(clips, "clippingNodes", "clippingNodes")) {
        if (ViewBudget::picturesSpent())
            return;
        Node* stencil = addSupplementToCenter(node, listed["name"].asString(), false, false);
        // Without its stencil an entry is dropped whole, supplements included, rather than shown
        // unclipped.
        if (!stencil)
            continue;

        ClippingNode* clip = createClippingNodeToCenter(stencil, node);
        // Replaces the 0.8 that createClippingNodeToCenter has just set.
        clip->setAlphaThreshold(0);
        for (const Value& supplement :
             titleRange::listIn(listed["supplements"].asVector(), "clippingNodes", "supplements")) {
            // Leaves both loops, as further stencils would need pictures too.
            if (ViewBudget::picturesSpent())
                return;
            // Sized and centred against the node, then attached to the clip, whose size is the
            // same.
            if (checkAddable(supplement.asMap(), view))
                clip->addChild(addSupplementToCenter(node, supplement["name"].asString(), false, false));
        }
    }
}

Skeleton* SupplementsManager::addSpine(Node* node, std::string_view name)
{
    if (!node)
        return nullptr;
    // The title's own files, by their stem alone: a path could open any file of the machine.
    if (!isPlainName(name)) {
        logWarning("The skeleton %s is not shown: a skeleton is named by its files' stem alone", name);
        return nullptr;
    }

    const std::string path = EscapeDataManager::getInstance()->getPlayTitleResourceDirWithFile(name);
    // One stem names both files: "hero" loads hero.json and hero.atlas from the title's directory.
    Skeleton* skeleton = Skeleton::create(path + ".json", path + ".atlas");
    if (skeleton) {
        skeleton->setName(name);
        node->addChild(skeleton);
    }
    return skeleton;
}

void SupplementsManager::addSpineSupplement(Node* node, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = DataManager::getCustomSupplementsMap("spine", entry);
    if (group.empty() || !checkAddable(group, view))
        return;
    Skeleton* skeleton = addSpine(node, group["name"].asString());
    // Also covers a null node, for which addSpine returns null, so the node can be used below.
    if (!skeleton)
        return;

    // A missing coordinate falls back to the middle of the view.
    skeleton->setPosition(
        node->size().at(gadgetData::numberOr(group, "x", 0.5), gadgetData::numberOr(group, "y", 0.5)));
    // Without a width the skeleton keeps its own size, and one with an empty box is left alone to
    // avoid dividing by zero. On a 600-wide view, a width of 0.5 and an own width of 200 give a
    // scale of 1.5.
    if (const double ownWidth = skeleton->boundingBox().size.width; group.has("width") && ownWidth > 0)
        skeleton->setScale(node->width() * group["width"].asDouble() / ownWidth);
}

} // namespace obrin
