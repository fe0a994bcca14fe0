/*
 * Moves a sprite along a list of stops, one for each slide, and keeps the stop's index in a
 * temporary flag. init must fill stops_ and the parts of the key before it picks the starting
 * stop, as that step reads the flag and places the sprite. In slide, advance changes posIndex_ at
 * once while the flag is written only when the move has ended, so in between the two differ.
 */
#include "Classes/Gadgets/SliderSprite.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"

namespace obrin {

namespace {

constexpr std::string_view where = "SliderSprite";

} // namespace

SliderSprite* SliderSprite::create(const ValueMap& entry, const Value& answer, std::string_view header, int number,
                                   Node* parent, std::string_view groupKey, ShowType view)
{
    return makeAndInit<SliderSprite>(entry, answer, header, number, parent, groupKey, view);
}

bool SliderSprite::init(const ValueMap& entry, const Value& answer, std::string_view header, int number, Node* parent,
                        std::string_view groupKey, ShowType view)
{
    setAppendButtonIndexToKeyWithMap(entry);
    if (!AnchorSprite::init(entry, parent, formatText("%s_%d.png", header, number), view))
        return false;

    number_ = number;
    headerName_ = header;
    isReverse_ = entry["reverse"].asBool();
    customFlagKey_ = gadgetData::explicitKey(entry, groupKey, number);
    addPositions(entry, parent);
    setDefaultPosition(answer, view);
    addMarks(entry["supplements"].asMap());
    return true;
}

void SliderSprite::addPositions(const ValueMap& entry, const Node* parent)
{
    using gadgetData::fraction;
    // Stops are fractions of the parent's size, or of the slider's own box without a parent: (0.5,
    // 0.2) in 400 by 300 is (200, 60).
    const Size area = parent ? parent->size() : boundingBox().size;
    const Vec2 placed{fraction(entry, "pos_x", 0, where), fraction(entry, "pos_y", 0, where)};
    for (const Value& stop : titleRange::listIn(entry["positions"].asVector(), where, "positions"))
        stops_.push_back(area.at(gadgetData::fractions(stop.asMap(), where, placed)));
}

void SliderSprite::setDefaultPosition(const Value& answer, ShowType view)
{
    const DataManager* data = DataManager::getInstance();
    // A stop that is not there keeps the slider in place, and its next move wraps into the stops.
    posIndex_ = data->getIsSecureAnswer(answer)
                    ? gadgetData::digitsFor(number_, answer["answer"].asString())
                    : titleRange::clamp(data->getTemporaryFlag(getTemporaryKey(headerName_, view), view).asInt(),
                                        titleFields::indexes, where, "stored stop");
    showIndex(posIndex_);
}

void SliderSprite::addMarks(const ValueMap& picturesByFlag)
{
    for (const auto& [flag, pictures] : DataManager::getListsByFlag(picturesByFlag, where)) {
        if (!DataManager::getInstance()->getEnableFlagWithFlagID(flag))
            continue;
        for (const Value& picture : titleRange::listIn(*pictures, where, "supplements")) {
            // A name that gives no sprite is skipped. Marks are children, so they travel with the
            // slider.
            if (Sprite* mark = createWithSpriteFileName(picture.asString())) {
                mark->setPosition(size().center());
                addChild(mark);
            }
        }
    }
}

void SliderSprite::showIndex(int index)
{
    if (index >= 0 && index < std::ssize(stops_))
        setPosition(stops_[index]);
}

void SliderSprite::slide(std::function<void()> done)
{
    // Without stops there is nothing to index below, so done is called at once, and neither the
    // index nor the flag changes.
    if (getDisabled() || stops_.empty())
        return gadgetData::notify(done);

    advance();
    playSound();
    run(act::sequence({
        act::moveTo(duration_, stops_[posIndex_]),
        act::call([this, done = std::move(done)] {
            save();
            gadgetData::notify(done);
        }),
    }));
}

void SliderSprite::advance()
{
    const int count = static_cast<int>(stops_.size());
    // With three stops a reversing slider goes 0, 1, 2, 1, 0. Only the ends set the direction, so
    // it has to outlast the call for the stops between them. It is not saved with the index: a new
    // slider leaves a middle stop forwards. With a single stop the first test wins, and the step
    // of -1 wraps back to 0.
    if (isReverse_ && posIndex_ == count - 1)
        direction_ = SlideDirection::Backward;
    else if (isReverse_ && posIndex_ == 0)
        direction_ = SlideDirection::Forward;

    posIndex_ = gadgetData::wrap(posIndex_ + (direction_ == SlideDirection::Forward ? 1 : -1), count);
}

void SliderSprite::save(ShowType view) const
{
    save(getTemporaryKey(headerName_, view));
}

void SliderSprite::save(std::string_view key) const
{
    DataManager::getInstance()->setTemporaryFlag(key, posIndex_);
}

std::string SliderSprite::getTemporaryKey(std::string_view header, ShowType view) const
{
    const std::string key = customFlagKey_.empty() ? formatText("slide_%s_%d", header, number_) : customFlagKey_;
    // The view is applied to a custom key too, which replaces only the part made of header and
    // number.
    return SupplementsManager::keyForView(key, view);
}

} // namespace obrin
