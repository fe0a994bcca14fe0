/*
 * Shows one of a range of numbered states, steps to the next on request and keeps the index in a
 * temporary flag. A swapping switch replaces its picture, while an overlaying one keeps the lowest
 * state's picture and stacks one for each higher state on it. Both init and changeTexture then
 * rebuild the supplements of the state and the custom ones. Overlays and the two kinds of
 * supplements are held in separate vectors, so that each group can be removed without touching the
 * others.
 */
#include "Classes/Gadgets/SwitchSprite.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {

namespace {

constexpr std::string_view where = "SwitchSprite";

std::string pictureName(std::string_view stem, int state)
{
    return formatText("%s_%d.png", stem, state);
}

// Works from the back, so the first entries keep their places. An empty handle counts as an entry
// and is just dropped.
void removeAllBut(std::size_t kept, std::vector<Handle<Node>>& nodes)
{
    for (; nodes.size() > kept; nodes.pop_back()) {
        if (nodes.back())
            nodes.back()->removeFromParent();
    }
}

} // namespace

SwitchSprite* SwitchSprite::create(const ValueMap& entry, Node* parent, const Value& answer, std::string_view header,
                                   int number, std::string_view groupKey, ShowType view)
{
    return makeAndInit<SwitchSprite>(entry, parent, answer, header, number, groupKey, view);
}

bool SwitchSprite::init(const ValueMap& entry, Node* parent, const Value& answer, std::string_view header, int number,
                        std::string_view groupKey, ShowType view)
{
    const std::string stem = gadgetData::textOr(entry, "name", formatText("%s_%d", header, number));
    setAppendButtonIndexToKeyWithMap(entry);
    number_ = number;
    minIndex_ = titleRange::intIn(entry, "minIndex", titleFields::indexes, 0, where);
    // Three states from 1 run from 1 to 3. Without a count the highest lies below the lowest,
    // which leaves nothing to step through. minIndex_ has to be set before startIndex, which
    // clamps against it.
    maxIndex_ = minIndex_ + titleRange::intIn(entry, "count", titleFields::states, 0, where) - 1;
    addType_ = entry["addType"].asInt() == 0 ? AddType::Swap : AddType::Overlay;
    customFlagKey_ = gadgetData::explicitKey(entry, groupKey, number);
    index_ = startIndex(entry, answer, stem, view);

    const bool showsNothing = entry["defaultEmpty"].asBool() && index_ == minIndex_;
    ValueMap placement = entry;
    placement.set("name", showsNothing ? "" : pictureName(stem, addType_ == AddType::Swap ? index_ : minIndex_));
    if (!AnchorSprite::init(placement, parent, {}, view))
        return false;

    // The base class was given a picture's file name. From here on name() must be the bare stem,
    // since picture names and the flag key are built from it: door gives door_2.png.
    setName(stem);
    stateSupplements_ = entry["supplements"].asMap();
    const auto custom = titleRange::listIn(entry["supplements_custom"].asVector(), where, "supplements_custom");
    customSupplements_.assign(custom.begin(), custom.end());
    if (addType_ == AddType::Overlay)
        addImageForAddType(index_);
    addSupplements(index_);
    addSupplementsCustom(view);

    // Other views and disabled switches only show the state and leave the live flag as it was.
    if (!getDisabled() && view == ShowType::Live)
        save();
    return true;
}

int SwitchSprite::startIndex(const ValueMap& entry, const Value& answer, std::string_view name, ShowType view) const
{
    const DataManager* data = DataManager::getInstance();
    const Value stored = data->getTemporaryFlag(getTemporaryKey(name, view), view);
    const int index = keptIndex((stored.isNull() ? entry["index"] : stored).asInt(), "index");
    if (!data->getIsSecureAnswer(answer))
        return index;

    const Value& solution = answer["answer"];
    // A text answer is used only if it is long enough for this switch's number. Otherwise the
    // answer is searched as a list under the live key, with the index found above as the last
    // resort.
    if (const std::string digits = solution.asString(); solution.isString() && number_ < std::ssize(digits))
        return gadgetData::digitsFor(number_, digits);
    return keptIndex(gadgetData::valueFor(getTemporaryKey(name, ShowType::Live), solution.asVector()).value_or(index),
                     "answer");
}

int SwitchSprite::keptIndex(int index, std::string_view key) const
{
    // A state below the lowest is raised to it; far above the highest, it would ask for a picture for every state.
    return titleRange::clamp(std::max(minIndex_, index), minIndex_,
                             minIndex_ + static_cast<int>(titleFields::states.high), where, key);
}

void SwitchSprite::switching(const std::function<void()>& done)
{
    // Keeps the divisor below at 1 or more.
    if (maxIndex_ < std::max(minIndex_, 0))
        return gadgetData::notify(done);
    // With states 1 to 3, the step after 3 gives 4 % 4 = 0, which is raised to 1.
    switching(done, std::max(minIndex_, (index_ + 1) % (maxIndex_ + 1)));
}

void SwitchSprite::switching(const std::function<void()>& done, int index, bool playSE)
{
    if (getDisabled())
        return gadgetData::notify(done);

    if (playSE && !getPlaySE().empty()) {
        logInfo("%s : volume:%f", "switching", getVolume());
        playSound();
    }
    // The index is stored before the pictures change, so done, called at the end of changeTexture,
    // comes after the flag is written.
    index_ = index;
    save();
    changeTexture(done, index);
}

void SwitchSprite::changeTexture(const std::function<void()>& done, int index)
{
    if (addType_ == AddType::Swap)
        showPicture(pictureName(name(), index), true);
    else
        addImageForAddType(index);

    setMultipleScale(parent());
    addSupplements(index);
    addSupplementsCustom(ShowType::Live);
    gadgetData::notify(done);
}

void SwitchSprite::addImageForAddType(int index)
{
    const int top = keptIndex(index, "shown state");
    removeAllBut(std::max(top - minIndex_, 0), overlays_);
    // The number of overlays tells which state is next: with a lowest state of 0 and one overlay,
    // a change to 3 adds 2 and 3. When the picture budget ends the loop early, a later call goes
    // on from the first state still without an overlay.
    for (int state = minIndex_ + 1 + static_cast<int>(overlays_.size()); state <= top && !ViewBudget::picturesSpent();
         ++state)
        overlays_.emplace_back(
            SupplementsManager::addSupplementToCenter(this, pictureName(name(), state), false, true));
}

void SwitchSprite::addSupplements(int index)
{
    // The nodes of the previous state go first, or each switch would add to them.
    removeAllBut(0, stateNodes_);
    const ValueMap& byFlag = stateSupplements_[formatText("%d", index)].asMap();
    for (const auto& [flag, supplements] : DataManager::getListsByFlag(byFlag, where)) {
        if (!gadgetData::showsUnder(flag))
            continue;
        for (const Value& supplement : titleRange::listIn(*supplements, where, "supplements")) {
            if (SupplementsManager::checkAddable(supplement.asMap(), ShowType::Live)) {
                stateNodes_.emplace_back(SupplementsManager::addSupplementAtZ(this, supplement["name"].asString(),
                                                                              supplement["zOrder"].asInt()));
            }
        }
    }
}

void SwitchSprite::addSupplementsCustom(ShowType view)
{
    removeAllBut(0, customNodes_);
    const int angle = DataManager::getInstance()->getShowingAngle();
    // The handles are kept so that the next call can take these nodes away again.
    for (Node* node : SupplementsManager::addSupplementsCustomWithVector(this, customSupplements_, view, angle))
        customNodes_.emplace_back(node);
}

bool SwitchSprite::getClosableSwitch() const
{
    return index_ > minIndex_ && !getDisabled();
}

std::string SwitchSprite::getTemporaryKey(ShowType view) const
{
    return getTemporaryKey(name(), view);
}

std::string SwitchSprite::getTemporaryKey(std::string_view name, ShowType view) const
{
    // A custom key replaces name, number and view alike, so switches given the same one share a
    // flag.
    return customFlagKey_.empty() ? builtKey(formatText("switch_%s", name), number_, view) : customFlagKey_;
}

std::string SwitchSprite::save(ShowType view) const
{
    return save(getTemporaryKey(view));
}

std::string SwitchSprite::save(std::string_view key) const
{
    DataManager::getInstance()->setTemporaryFlag(key, index_);
    return std::string(key);
}

} // namespace obrin
