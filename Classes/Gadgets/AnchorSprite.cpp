/*
 * Builds a sprite laid over a parent, either to fit a given size or from a data entry that tells
 * its picture, place and scale. The entry's path settles the picture first, loads it and then
 * places it, because the scale is worked out from the width of the loaded picture.
 * setAppendButtonIndexToKeyWithMap has to run before builtKey, which reads the choice it stores.
 */
#include "Classes/Gadgets/AnchorSprite.h"

#include "Classes/Core/AudioManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Log.h"

namespace obrin {

using gadgetData::numberOr;
using gadgetData::textOr;

namespace {

constexpr std::string_view where = "AnchorSprite";

double scaleOr(const ValueMap& entry, std::string_view key, double fallback)
{
    return titleRange::numberIn(entry, key, titleFields::reach, fallback, where);
}

} // namespace

AnchorSprite* AnchorSprite::create(Vec2 anchor, Size parentSize, std::string_view fileName)
{
    return create(anchor, parentSize, false, fileName);
}

AnchorSprite* AnchorSprite::create(Vec2 anchor, Size parentSize, bool invisible, std::string_view fileName)
{
    return makeAndInit<AnchorSprite>(anchor, parentSize, invisible, fileName);
}

AnchorSprite* AnchorSprite::create(const ValueMap& entry, Node* parent, std::string_view fileName, ShowType view,
                                   Conditions conditions)
{
    return makeAndInit<AnchorSprite>(entry, parent, fileName, view, conditions);
}

bool AnchorSprite::init(Vec2 anchor, Size parentSize, bool invisible, std::string_view fileName)
{
    if (!EscapeStageSprite::init(fileName))
        return false;

    setAnchor(anchor);
    setCascadeOpacity(true);
    // Only the widths count: a picture 1280 wide over a parent 640 wide is scaled by 0.5.
    setScale(parentSize.width / width());
    setPosition(parentSize.at(anchor));
    setName(fileName);
    if (invisible)
        setOpacity(0);
    return true;
}

bool AnchorSprite::init(const ValueMap& entry, Node* parent, std::string_view fileName, ShowType view,
                        Conditions conditions)
{
    // The entry's "name" comes before the argument; its "fileName" is read only when both leave
    // the picture empty.
    std::string picture = textOr(entry, "name", fileName);
    if (picture.empty())
        picture = entry["fileName"].asString();

    // Decided before loading, because a disabled gadget loads the empty picture in place of its
    // own. It is still created, so the caller gets a sprite and not null. Conditions::Skip leaves
    // checkAddable unasked.
    disabled_ = conditions == Conditions::Check && !SupplementsManager::checkAddable(entry, view);
    if (disabled_)
        picture = emptyPicture;

    logInfo("%s :fileName:%s", "init", picture);
    if (!EscapeStageSprite::init(picture, true))
        return false;

    // Without a parent there is no size to place against, and the entry's anchor, position, scale,
    // color and rotation stay unread.
    if (parent)
        placeOver(*parent, entry);
    setZOrder(entry["zOrder"].asInt());
    setCascadeOpacity(true);
    setName(entry.has("setName") ? entry["setName"].asString() : picture);
    // "invisible" only supplies the fallback, so an entry that also has "opacity" follows the
    // latter. The cast cuts the fraction: 0.5 gives 127.
    setOpacity(static_cast<int>(255 * titleRange::numberIn(entry, "opacity", titleFields::fraction,
                                                           entry["invisible"].asBool() ? 0 : 1, where)));
    playSE_ = entry["playSE"].asString();
    volume_ = numberOr(entry, "volume", 1);
    return true;
}

void AnchorSprite::placeOver(const Node& parent, const ValueMap& entry)
{
    using gadgetData::fraction;
    // The anchor must be set first: an entry without "pos_x" or "pos_y" is placed at the same
    // fraction of the parent as its anchor.
    setAnchor(gadgetData::fractions(entry, where, anchor()));
    setPosition(
        parent.size().at(fraction(entry, "pos_x", anchor().x, where), fraction(entry, "pos_y", anchor().y, where)));

    // "scale" overrules both axes. The inner call runs first, so a "scale_x" out of range is
    // logged even when "scale" replaces it.
    multiScale_.x = scaleOr(entry, "scale", scaleOr(entry, "scale_x", 1));
    multiScale_.y = scaleOr(entry, "scale", scaleOr(entry, "scale_y", 1));
    setMultipleScale(&parent);

    if (entry.has("color"))
        setColor(Common::getColorFromHex(entry["color"].asString()));
    setRotation(titleRange::numberIn(entry, "rotation", titleFields::angles, 0, where));
}

void AnchorSprite::setMultipleScale(const Node* parent)
{
    if (!parent)
        return;
    // A parent 600 wide, a picture 1200 wide and a factor of 1.5 give 0.75. The factors' setters
    // do not rescale by themselves; this has to be called after them.
    const double fit = parent->width() / width();
    setScale(fit * multiScale_.x, fit * multiScale_.y);
}

void AnchorSprite::setAppendButtonIndexToKeyWithMap(const ValueMap& entry)
{
    // Gadgets that share a picture need their number to keep their flags apart. Older titles show that by placing them.
    constexpr int firstVersionByName = 3;
    appendButtonIndexToKey_ = DataManager::getInstance()->getCodingVersion() >= firstVersionByName
                                  ? entry.has("name")
                                  : entry.has("pos_x") || entry.has("pos_y");
}

void AnchorSprite::playSound() const
{
    if (!playSE_.empty())
        AudioManager::getInstance()->playSE(playSE_, false, false, volume_);
}

std::string AnchorSprite::builtKey(std::string_view stem, int number, ShowType view) const
{
    // With the number appended, gadget 2 gets "_2" at the end of its key. Without it, gadgets with
    // the same stem and view share one flag.
    std::string key = SupplementsManager::keyForView(stem, view);
    if (appendButtonIndexToKey_)
        key += formatText("_%d", number);
    return key;
}

} // namespace obrin
