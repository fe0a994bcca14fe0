/*
 * Shows one place of a row as a picture chosen by an index, and keeps that index in a temporary
 * flag across rebuilds. init picks the index; up and down lift and lower the piece, change swaps
 * its picture, and useItem fills an empty place from the item the player has selected. Flag keys
 * and picture names are built from name(), which has to stay the stem without an index. init does
 * not set the resting position, so setDefaultPos has to come before up, down and change, which all
 * place the piece by it.
 */
#include "Classes/Gadgets/OrderSprite.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {

namespace {

constexpr std::string_view where = "OrderSprite";
constexpr int emptyPlace = 0;

// Stem "book_1" and index 3 give "book_1_3.png".
std::string pictureName(std::string_view stem, int index)
{
    return index == emptyPlace ? std::string(emptyPicture) : formatText("%s_%d.png", stem, index);
}

/// The flag that a piece's "index" map waits for: "withFlag" is its id, or a map that holds it.
const Value& awaitedFlag(const Value& start)
{
    return start["withFlag"].isMap() ? start["withFlag"]["flag"] : start["withFlag"];
}

/// The picture of a piece that has not been moved yet.
int firstIndex(const Value& start, const ValueVector& setItems)
{
    const double flag = awaitedFlag(start).asDouble();
    if (!DataManager::getInstance()->getEnableFlagWithFlagID(flag))
        return start["default"].asInt();
    // An index given beside the flag wins over the list of items.
    if (const Value& index = start["withFlag"]["index"]; !index.isNull())
        return index.asInt();

    // Otherwise the flag may be one that useItem sets: the item with the same "enFlagID" tells
    // which picture went with it.
    const auto used = std::ranges::find(setItems, flag, [](const Value& item) { return item["enFlagID"].asDouble(); });
    return (used == setItems.end() ? start["default"] : (*used)["setIndex"]).asInt();
}

} // namespace

OrderSprite* OrderSprite::create(const ValueMap& entry, Node* parent, const Value& answer, std::string_view header,
                                 std::string_view groupKey, int number, const ValueVector& setItems, ShowType view)
{
    return makeAndInit<OrderSprite>(entry, parent, answer, header, groupKey, number, setItems, view);
}

bool OrderSprite::init(const ValueMap& entry, Node* parent, const Value& answer, std::string_view header,
                       std::string_view groupKey, int number, const ValueVector& setItems, ShowType view)
{
    using namespace gadgetData;

    const DataManager* data = DataManager::getInstance();
    const std::string stem = textOr(entry, "name", formatText("%s_%d", header, number));
    // getTemporaryKey depends on the append setting, the number and the custom key, so all three
    // are set before the stored index is looked up.
    setAppendButtonIndexToKeyWithMap(entry);
    number_ = number;
    customFlagKey_ = explicitKey(entry, groupKey, number);

    ValueMap placement = entry;
    // A stored index comes first, because the piece may have been moved since. A live build stores
    // one at its end, so firstIndex decides only while there is none.
    if (const Value stored = data->getTemporaryFlag(getTemporaryKey(stem, view), view); !stored.isNull()) {
        index_ = stored.asInt();
    } else {
        index_ = firstIndex(entry["index"], setItems);
        if (const Value& flag = awaitedFlag(entry["index"]); !flag.isNull())
            placement.set("needFlagID", flag);
    }
    // A secure answer overrules both sources: "3012" gives piece 0 the picture 3, and a piece past
    // the end gets 0, an empty place.
    if (data->getIsSecureAnswer(answer))
        index_ = digitsFor(number, answer["answer"].asString());

    placement.set("name", pictureName(stem, index_));
    if (!AnchorSprite::init(placement, parent, {}, view))
        return false;

    // Later calls of saveIndex must arrive at the same key as the lookup above, which was given
    // the stem directly.
    setName(stem);
    defaultScale_ = {scaleX(), scaleY()};
    // In a "distance" map a missing axis is 0, so one with only "x" lifts sideways; without the
    // map the lift is a tenth of the parent's height. With no parent the distance stays zero.
    if (parent)
        distance_ =
            parent->size().at(fractions(entry["distance"].asMap(), where, {0, entry.has("distance") ? 0 : 0.1}));
    animateScale_ = titleRange::numberIn(entry, "scale", titleFields::reach, 1.1, where);

    if (index_ == emptyPlace)
        logInfo("nowScale D:%.1f", scaleX());
    // Other views leave the stored index alone.
    if (view == ShowType::Live)
        saveIndex();
    return true;
}

void OrderSprite::up(const std::function<void(bool)>& done)
{
    if (index_ == emptyPlace)
        return gadgetData::notify(done, false);

    logInfo("%s", "up");
    playSound();
    isSelected_ = true;

    // Slide and Grow report when the lift ends, a jump before up returns; isSelected_ is already
    // set in each case.
    const Action lifted = act::call([done] { gadgetData::notify(done, true); });
    switch (animateType_) {
    case OrderAnimateType::Slide:
        return run(act::sequence({act::moveTo(0.15, defaultPos_ + distance_), lifted}));
    case OrderAnimateType::Grow:
        return run(act::sequence({act::scaleBy(0.1, animateScale_), lifted}));
    default:
        setPosition(defaultPos_ + distance_);
        gadgetData::notify(done, true);
    }
}

void OrderSprite::down()
{
    logInfo("%s", "down");
    isSelected_ = false;
    // Place and scale are both restored, whichever way the piece was lifted.
    setPosition(defaultPos_);
    setScale(defaultScale_.x, defaultScale_.y);
    playSound();
}

void OrderSprite::change(int index, bool save, bool playSE)
{
    logInfo("%s : index:%d", "change", index);
    // This has to precede showPictureOf: fixScale takes the current scale as the resting one, so a
    // grown piece would stay grown.
    if (animateType_ == OrderAnimateType::Grow)
        setScale(defaultScale_.x, defaultScale_.y);
    isSelected_ = false;
    setPosition(defaultPos_);

    if (playSE && index != emptyPlace)
        playSound();
    index_ = index;
    showPictureOf(index);
    if (save)
        saveIndex();
}

void OrderSprite::showPictureOf(int index)
{
    const Size before = size();
    // A picture that cannot be found leaves the place looking empty, but index_ is not reset.
    if (index == emptyPlace || !showPicture(pictureName(name(), index)))
        showPicture(emptyPicture, true);
    fixScale(before);
}

/// The empty picture is far smaller than a piece's, so the scale has to make up for the change.
void OrderSprite::fixScale(Size before)
{
    // A piece 200 wide at scale 0.5 that changes to a picture 4 wide gets 0.5 * 200 / 4 = 25, and
    // is still 100 wide on the view; changing back gives 0.5 again. The ratio of the widths serves
    // both axes.
    defaultScale_ = Vec2{scaleX(), scaleY()} * (before.width / width());
    setScale(defaultScale_.x, defaultScale_.y);
    if (index_ == emptyPlace)
        logInfo("nowScale:%.1f", scaleX());
}

void OrderSprite::useItem(const Value& setItems, std::function<void(bool)> done)
{
    const int selected = DataManager::getInstance()->getSelectedItemID();
    const ValueVector& items = setItems.asVector();
    const auto item = std::ranges::find(items, selected, [](const Value& each) { return each["needItemID"].asInt(); });
    if (index_ != emptyPlace || item == items.end())
        return gadgetData::notify(done, false);

    // The values are copied out because the closing step runs 0.8 s later, when `setItems` may be
    // gone.
    const int index = (*item)["setIndex"].asInt();
    const double flag = (*item)["enFlagID"].asDouble();
    // Read before the piece is made invisible, as the fade needs it for its target.
    const int fullOpacity = opacity();
    playSound();
    showPictureOf(index);
    setOpacity(0);

    run(act::sequence({
        act::fadeTo(0.5, fullOpacity),
        act::wait(0.3),
        act::call([=, this, done = std::move(done)] {
            finishUsingItem(index, flag, selected);
            gadgetData::notify(done, true);
        }),
    }));
}

// The index and the flag are stored before the back is set again, because pieces built then read
// them in init.
void OrderSprite::finishUsingItem(int index, double flag, int item)
{
    index_ = index;
    saveIndex();

    DataManager* data = DataManager::getInstance();
    data->setEnableFlag(flag);
    data->removeItemWithID(item);
    data->setNowBack(data->getNowBack(), ReplaceType::InPlace);
}

void OrderSprite::saveIndex(ShowType view) const
{
    const std::string key = getTemporaryKey(name(), view);
    logInfo("%s : index:%d saveKey:%s", "saveIndex", index_, key);
    DataManager::getInstance()->setTemporaryFlag(key, index_);
}

std::string OrderSprite::getTemporaryKey(std::string_view name, ShowType view) const
{
    // A custom key is used as it stands, without the view, the name or the number.
    if (!customFlagKey_.empty())
        return customFlagKey_;

    std::string key = builtKey(formatText("order_%s", name), number_, view);
    if (getAppendButtonIndexToKey())
        logInfo("%s appendしました %s", "getTemporaryKey", key);
    return key;
}

} // namespace obrin
