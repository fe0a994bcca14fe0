/*
 * Turns a dial by a fixed angle for each step and keeps the position as an index in a temporary
 * flag. init finds the starting index from the stored flag, the entry or the answer and shows it
 * at once. rotate runs a chain of actions instead and moves index_ on only at its end, then saves
 * and calls done. The number of positions is not stored but worked out from the two angles on each
 * call of getMaxIndex.
 */
#include "Classes/Gadgets/RotateSprite.h"

#include "Classes/Actions/StockActions.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace obrin {

namespace {

constexpr double fullTurn = 360;
constexpr double turnEasing = 1.25;
constexpr std::string_view where = "RotateSprite";
// A step such as 51.428572, rounded up in the data, still makes seven positions.
constexpr double stepTolerance = 1 + 1e-7;

/// A position, kept where every turn and every count of positions can take it further.
int keptIndex(int index, std::string_view key)
{
    return titleRange::clamp(index, titleFields::indexes, where, key);
}

} // namespace

RotateSprite* RotateSprite::create(std::string_view header, Node* parent, const ValueMap& entry, const Value& answer,
                                   int number, std::string_view groupKey, ShowType view)
{
    return makeAndInit<RotateSprite>(header, parent, entry, answer, number, groupKey, view);
}

bool RotateSprite::init(std::string_view header, Node* parent, const ValueMap& entry, const Value& answer, int number,
                        std::string_view groupKey, ShowType view)
{
    using namespace gadgetData;

    setAppendButtonIndexToKeyWithMap(entry);
    headerName_ = textOr(entry, "name", header);
    // The extension is cut because it is added again for the picture, and because the name also
    // goes into the flag key: dial.png gives the key part rotate_dial.
    if (constexpr std::string_view extension = ".png"; headerName_.ends_with(extension))
        headerName_.resize(headerName_.size() - extension.size());

    if (!AnchorSprite::init(entry, parent, formatText("%s.png", headerName_), view))
        return false;

    number_ = number;
    duration_ = titleRange::numberIn(entry, "duration", titleFields::stepSeconds, 1, where);
    rotateAngle_ = titleRange::numberIn(entry, "angle", titleFields::angles, fullTurn, where);
    maxRotateAngle_ = titleRange::numberIn(entry, "maxAngle", titleFields::angles, fullTurn, where);
    if (rotateAngle_ != 0 && std::abs(maxRotateAngle_ / rotateAngle_) > titleFields::states.high)
        logWarning("%s: %f positions are too many, %d are used", where, maxRotateAngle_ / rotateAngle_, getMaxIndex());
    if (const ValueMap& autoReverse = entry["autoReverse"].asMap(); !autoReverse.empty())
        reverseDelay_ = titleRange::numberIn(autoReverse, "delay", titleFields::stepSeconds, 0, where);
    customFlagKey_ = explicitKey(entry, groupKey, number);
    flashFileName_ = textOr(entry, "flashFileName", entry["flashName"].asString());

    // The key is built from number_, headerName_ and customFlagKey_, and showIndex needs
    // rotateAngle_, so all of these must be set by now.
    index_ = startIndex(entry, answer, view);
    showIndex(index_);
    return true;
}

int RotateSprite::startIndex(const ValueMap& entry, const Value& answer, ShowType view) const
{
    const DataManager* data = DataManager::getInstance();
    const Value stored = data->getTemporaryFlag(getTemporaryKey(view), view);
    const int index = keptIndex((stored.isNull() ? entry["index"] : stored).asInt(), "index");
    if (!data->getIsSecureAnswer(answer))
        return index;

    const Value& solution = answer["answer"];
    if (solution.isString())
        return gadgetData::digitsFor(number_, solution.asString(), answerDigits);
    // The list is searched under the live key whatever the view, and the index found so far stays
    // when the search gives no value.
    return keptIndex(gadgetData::valueFor(getTemporaryKey(), solution.asVector()).value_or(index), "answer");
}

int RotateSprite::getMaxIndex() const
{
    if (rotateAngle_ == 0 || std::isnan(rotateAngle_) || std::isnan(maxRotateAngle_))
        return 0;
    // For 360 over 51.428572 the quotient is just under 7, which the cast would cut to 6; the
    // tolerance lifts it past 7. It is clamped while still a double, since converting one outside
    // the int range is undefined.
    const double positions = maxRotateAngle_ / rotateAngle_ * stepTolerance;
    return static_cast<int>(std::clamp(positions, -titleFields::states.high, titleFields::states.high));
}

void RotateSprite::rotate(std::function<void()> done, ShowType view)
{
    if (rotateAngle_ == 0)
        return gadgetData::notify(done);

    const auto turnBy = [this](double angle) { return act::easeIn(act::rotateBy(duration_, angle), turnEasing); };
    ActionList steps{StockActions::createSoundAction(getPlaySE(), view, false, getVolume()), turnBy(rotateAngle_)};
    // Tests whether a delay was given, not its size, so a delay of 0 still turns the dial back.
    if (reverseDelay_)
        steps.push_back(act::sequence({act::wait(*reverseDelay_), turnBy(-rotateAngle_)}));

    steps.push_back(act::call([this, done = std::move(done)] {
        // Counting stops at the largest int, as one more would overflow. With four positions, 3
        // goes to 4 and the remainder brings it back to 0; with no positions the index just grows.
        if (index_ < std::numeric_limits<int>::max())
            ++index_;
        // A backward dial counts its positions below 0; the remainder by their size is the same.
        if (const int positions = std::abs(getMaxIndex()); positions != 0)
            index_ %= positions;
        save();
        gadgetData::notify(done);
    }));
    run(act::sequence(std::move(steps)));
}

void RotateSprite::showIndex(int index)
{
    // The angle is absolute, unlike the relative turns in rotate: index 3 with a step of 90 stands
    // at 270.
    setRotation(rotateAngle_ * index);
}

void RotateSprite::save(ShowType view) const
{
    DataManager::getInstance()->setTemporaryFlag(getTemporaryKey(view), index_);
}

std::string RotateSprite::getTemporaryKey(ShowType view) const
{
    return getTemporaryKey(headerName_, view);
}

std::string RotateSprite::getTemporaryKey(std::string_view header, ShowType view) const
{
    // A custom key is used whole: header, number and view then make no difference.
    return customFlagKey_.empty() ? builtKey(formatText("rotate_%s", header), number_, view) : customFlagKey_;
}

} // namespace obrin
