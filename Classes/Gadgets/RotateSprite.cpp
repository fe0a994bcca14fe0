#include "Classes/Gadgets/RotateSprite.h"

#include "Classes/Actions/StockActions.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"

namespace obrin {

namespace {

constexpr double fullTurn = 360;
constexpr double turnEasing = 1.25;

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
    if (constexpr std::string_view extension = ".png"; headerName_.ends_with(extension))
        headerName_.resize(headerName_.size() - extension.size());

    if (!AnchorSprite::init(entry, parent, formatText("%s.png", headerName_), view))
        return false;

    number_ = number;
    duration_ = numberOr(entry, "duration", 1);
    rotateAngle_ = numberOr(entry, "angle", fullTurn);
    maxRotateAngle_ = numberOr(entry, "maxAngle", fullTurn);
    if (const ValueMap& autoReverse = entry["autoReverse"].asMap(); !autoReverse.empty())
        reverseDelay_ = autoReverse["delay"].asDouble();
    customFlagKey_ = explicitKey(entry, groupKey, number);
    flashFileName_ = textOr(entry, "flashFileName", entry["flashName"].asString());

    index_ = startIndex(entry, answer, view);
    showIndex(index_);
    return true;
}

int RotateSprite::startIndex(const ValueMap& entry, const Value& answer, ShowType view) const
{
    const DataManager* data = DataManager::getInstance();
    const Value stored = data->getTemporaryFlag(getTemporaryKey(view), view);
    const int index = (stored.isNull() ? entry["index"] : stored).asInt();
    if (!data->getIsSecureAnswer(answer))
        return index;

    const Value& solution = answer["answer"];
    if (solution.isString())
        return gadgetData::digitsFor(number_, solution.asString(), answerDigits);
    return gadgetData::valueFor(getTemporaryKey(), solution.asVector()).value_or(index);
}

int RotateSprite::getMaxIndex() const
{
    // A step such as 51.428572, rounded up in the data, still makes seven positions.
    constexpr double tolerance = 1 + 1e-7;
    return rotateAngle_ == 0 ? 0 : static_cast<int>(maxRotateAngle_ / rotateAngle_ * tolerance);
}

void RotateSprite::rotate(std::function<void()> done, ShowType view)
{
    if (rotateAngle_ == 0)
        return gadgetData::notify(done);

    const auto turnBy = [this](double angle) { return act::easeIn(act::rotateBy(duration_, angle), turnEasing); };
    ActionList steps{StockActions::createSoundAction(getPlaySE(), view, false, getVolume()), turnBy(rotateAngle_)};
    if (reverseDelay_)
        steps.push_back(act::sequence({act::wait(*reverseDelay_), turnBy(-rotateAngle_)}));

    steps.push_back(act::call([this, done = std::move(done)] {
        ++index_;
        if (const int positions = getMaxIndex(); positions != 0)
            index_ %= positions;
        save();
        gadgetData::notify(done);
    }));
    run(act::sequence(std::move(steps)));
}

void RotateSprite::showIndex(int index)
{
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
    return customFlagKey_.empty() ? builtKey(formatText("rotate_%s", header), number_, view) : customFlagKey_;
}

} // namespace obrin
