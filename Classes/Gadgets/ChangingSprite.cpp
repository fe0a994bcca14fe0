/*
 * Cycles a sprite through the frames that its entry lists, until it is stopped. startAnimate
 * builds one endless sequence in which each step fades in a child with the next frame, then hands
 * that frame to the sprite itself. Each step notes the child's name and index as its fade begins,
 * and stopAnimate relies on these to settle on the incoming frame.
 */
#include "Classes/Gadgets/ChangingSprite.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"

namespace obrin {

namespace {

constexpr std::string_view where = "ChangingSprite";
constexpr double settleSeconds = 0.3;
/// The new frame is in before the old one is gone, so that the back never shines through.
constexpr double fadeInShare = 0.7;

Action bounceAround(double scale)
{
    // Three steps of 0.099 s fit just inside the 0.3 s of the fade that runs beside them. The last
    // one returns to the given scale; without it the sprite would stay distorted.
    constexpr double step = 0.33 * settleSeconds;
    return act::sequence({
        act::scaleTo(step, 1.05 * scale, 0.95 * scale),
        act::scaleTo(step, 0.95 * scale, 1.025 * scale),
        act::scaleTo(step, scale),
    });
}

} // namespace

ChangingSprite* ChangingSprite::create(std::string_view header, const ValueMap& entry, const Value& answer, int number)
{
    return makeAndInit<ChangingSprite>(header, entry, answer, number);
}

bool ChangingSprite::init(std::string_view header, const ValueMap& entry, const Value& answer, int number)
{
    nameCreated_ = header;
    number_ = number;
    for (const Value& index : titleRange::listIn(entry["indexs"].asVector(), where, "indexs"))
        indexes_.push_back(titleRange::clamp(index.asInt(), titleFields::indexes, where, "indexs"));
    index_ = indexes_.empty() ? 0 : indexes_.front();

    if (!EscapeStageSprite::init(pictureName(index_)))
        return false;
    setName(pictureName(index_));
    deflection_ = entry["deflection"].asDouble();

    const DataManager* data = DataManager::getInstance();
    // A "needFlagID" of 0 or less asks for no flag.
    if (const int needed = entry["needFlagID"].asInt(); needed > 0 && !data->getEnableFlagWithFlagID(needed)) {
        disabled_ = true;
        setOpacity(0);
    }
    if (data->getIsSecureAnswer(answer)) {
        disabled_ = true;
        // showIndex changes only the picture, so index_ is set to the solved value separately.
        index_ = gadgetData::digitsFor(number, answer["answer"].asString());
        showIndex(index_);
    }
    return true;
}

std::string ChangingSprite::pictureName(int index) const
{
    return formatText("%s_%d_%d.png", nameCreated_, number_, index);
}

void ChangingSprite::showIndex(int index)
{
    showPicture(pictureName(index));
}

void ChangingSprite::startAnimate()
{
    // An empty list would give nothing to repeat and a count of 0 to wrap by.
    if (disabled_ || indexes_.empty())
        return;
    stopped_ = false;

    const int count = static_cast<int>(indexes_.size());
    ActionList cycle;
    for (int step = 1; step <= count; ++step)
        cycle.push_back(changeTo(indexes_[gadgetData::wrap(index_ + step, count)]));
    run(act::forever(act::sequence(std::move(cycle))));
}

Action ChangingSprite::changeTo(int index)
{
    const std::string picture = pictureName(index);
    // Runs while the cycle is being built, not when the step's turn comes, so the children for all
    // steps exist before the first fade. delay_ and duration_ are read at the same time; setting
    // them later does not alter a running cycle.
    Node* next = SupplementsManager::addSupplementToCenter(this, picture, true, true, true);

    return act::sequence({
        act::wait(delay_),
        act::call([this, picture, index] {
            // Set after the wait: a stop during the wait keeps the frame on show, a stop during
            // the fade takes the new one.
            childSprName_ = picture;
            index_ = index;
        }),
        act::group({act::on(next, act::fadeIn(fadeInShare * duration_)), act::fadeOut(duration_)}),
        act::call([this] {
            // The new frame must be in before the opacity returns, or the old one would flash up.
            takeFrameOfChild();
            setOpacity(255);
        }),
    });
}

void ChangingSprite::takeFrameOfChild()
{
    if (auto* child = childNamed<Sprite>(childSprName_)) {
        setFrame(child->frame());
        // Hidden, not removed, because the endless cycle fades the same child in again on its next
        // round.
        child->setOpacity(0);
    }
}

void ChangingSprite::stopAnimate(std::function<void()> done)
{
    // A sprite already at rest still reports back at once, so a caller that waits for `done` is
    // not left hanging.
    if (stopped_)
        return gadgetData::notify(done);

    // Must come before the frame is taken, or a running step could still change the picture and
    // index_.
    stopAllActions();
    stopped_ = true;
    if (!playSE_.empty())
        Common::playSE(playSE_);
    takeFrameOfChild();

    // The stop may have come in the middle of a fade, so the sprite is brought back to full
    // opacity. With a deflection above 0, the bounce and the second fade take 0.3 s each, and
    // `done` follows after 0.6 s.
    run(act::sequence({
        deflection_ > 0 ? act::group({act::fadeIn(settleSeconds), bounceAround(scale())}) : Action(),
        act::fadeIn(settleSeconds),
        act::call([done = std::move(done)] { gadgetData::notify(done); }),
    }));
}

} // namespace obrin
