/*
 * Makes the animations that answer a passcode press, a wrong entry and a simple flash. A button is
 * looked up in the group's data and checked against its conditions, then packed into a Press, from
 * which one helper per kind of answer builds an Action. Building may already add hidden pictures
 * to the node, which the action then reveals, so an action belongs to the node it was built for.
 * animateSupplement plays the answer under a cover that blocks touches, while showPasscodeButton
 * sets the end state at once.
 */
#include "Classes/Runtime/SupplementsManager.h"

#include "Classes/Actions/StockActions.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

namespace obrin {

namespace {

// Lower limit for the hold of a button's flash, so that a duration of 0 can still be seen.
constexpr double shortestFlash = 0.1;

// A wrong entry's keys redden at once, stay red a moment and go out; its sign shakes as a wrong pattern does.
constexpr double wrongTintSeconds = 0.1;
constexpr double wrongHoldSeconds = 0.2;
// Also used for a sign that was laid over the view only to be shaken.
constexpr double wrongFadeSeconds = 0.3;
constexpr Color3B wrongTint{255, 40, 40};
// A share of the node's width: on a node 600 wide, the shake gets 12.
constexpr double wrongShakeShare = 0.02;

/// One button of a passcode, being pressed.
struct Press {
    // May be null; the lookups and additions below check for it.
    Node* node;
    // Both maps are held by reference, so a Press must not outlive the data it was made from.
    const ValueMap& group;
    /// The button's own entry; empty when the group only names its picture.
    const ValueMap& item;
    std::string picture;
    ShowType view;

    std::string sound() const { return group["playSE"].asString(); }
    double fade() const
    {
        return titleRange::numberIn(group, "duration_animate", titleFields::stepSeconds, 0, "useInput");
    }
    /// A picture that changes together with the button's; empty for none.
    std::string second() const { return gadgetData::textOr(item, "flashName", item["flashFile"].asString()); }
    // Looked up anew on each call. showPasscodeButton relies on this when it removes pictures
    // until none of the name is left.
    Node* shown() const { return node ? node->childNamed(picture) : nullptr; }

    // Makes a further sprite even when the node already has one of that name. It starts at opacity
    // 0, so nothing shows before the action runs.
    Node* addHidden() const
    {
        Node* sprite = node ? AnchorSprite::create(item, node, picture, view) : nullptr;
        if (sprite) {
            sprite->setOpacity(0);
            node->addChild(sprite);
        }
        return sprite;
    }

    // Groups the two, so the sound starts together with the action and not before it.
    Action withSound(Node* target, const Action& action) const
    {
        return act::on(target, act::group({StockActions::createSoundAction(sound(), view), action}));
    }
};

Action fadeOutButton(const Press& press)
{
    Action out = press.withSound(press.shown(), act::fadeOut(press.fade()));
    if (press.second().empty())
        return out;
    // Added without reuse, so each press lays a new second picture over the node, unseen until it
    // fades in.
    Node* second = SupplementsManager::addSupplementToCenter(press.node, press.second(), true, true);
    return act::group({out, act::on(second, act::fadeIn(press.fade()))});
}

Action fadeInButton(const Press& press)
{
    Action in = press.withSound(press.addHidden(), act::fadeIn(press.fade()));
    if (press.second().empty())
        return in;
    // With reuse, a second picture that is already there is the one that fades out. A missing one
    // is added unseen, so its fade shows nothing.
    Node* second = SupplementsManager::addSupplementToCenter(press.node, press.second(), true, true, true);
    return act::group({in, act::on(second, act::fadeOut(press.fade()))});
}

Action flashButton(const Press& press)
{
    // A picture already on the node is flashed as it is. Only a newly added one is dressed with
    // the custom supplements of the button's own entry.
    Node* target = press.shown();
    if (!target) {
        target = press.addHidden();
        if (!press.item.empty()) {
            logInfo("%s : add supplements_custom", "getAnimateBySupAnimateType");
            SupplementsManager::addSupplementsCustomWithMap(target, press.item, press.view);
        }
    }

    // A duration read as 0 is held for 0.1 seconds, while one read as 0.5 stays 0.5.
    const double hold =
        std::max(titleRange::numberIn(press.group, "duration", titleFields::stepSeconds, 0, "useInput"), shortestFlash);
    Action flash = SupplementsManager::getFlashAction(target, press.sound(), press.view, hold, press.fade());
    if (press.second().empty())
        return flash;
    // Same hold and fade, so both pictures stay in step. The second gets no sound, because the
    // first flash already plays the group's.
    return act::group(
        {flash, SupplementsManager::getFlashAction(press.node, press.second(), {}, press.view, hold, press.fade())});
}

Action turnPart(Node* node, const ValueMap& group, int index, ShowType view)
{
    const Value& part = group["supplement"];
    // A button without a listed angle gets the default action, which animateSupplement reports to
    // its caller as nothing played.
    if (part["angles"].at(index).isNull())
        return {};
    const double angle =
        titleRange::clamp(part["angles"].at(index).asDouble(), titleFields::angles, 0, "useInputRotate", "angles");
    const double duration = titleRange::numberIn(group, "duration", titleFields::stepSeconds, 0, "useInputRotate");

    // The duration is for one way: at 0.5, the two turns there and back take 1 second.
    const auto turnBy = [&](double degrees) { return act::easeInOut(act::rotateBy(duration, degrees), 1.5); };
    // Both turns are relative and cancel out, so the part ends at the angle it started from.
    const Action thereAndBack = act::sequence({
        StockActions::createSoundAction(group["playSE"].asString(), view),
        turnBy(angle),
        turnBy(-angle),
    });
    return act::on(node ? node->childNamed(part["name"].asString()) : nullptr, thereAndBack);
}

} // namespace

std::optional<SupplementsManager::PasscodeButton> SupplementsManager::passcodeButton(const ValueMap& group, int back,
                                                                                     int index, ShowType view)
{
    const Value& buttons = passcodeButtons(group);
    const Value& item = buttons.at(index);
    // A null item rules a button out only in a list. In a map of names the buttons have no entries
    // of their own, and the picture is read below by the index as text, so button 3 is under "3".
    if ((buttons.isVector() && item.isNull()) || !checkAddable(item.asMap(), view))
        return std::nullopt;
    // The result refers to the button's entry instead of copying it, so it is good only while the
    // group's data lives.
    return PasscodeButton{.item = item.asMap(),
                          .picture = buttons.isMap() ? buttons[formatText("%d", index)].asString()
                                                     : passcodePicture(group, item.asMap(), back, index)};
}

Action SupplementsManager::getAnimateBySupAnimateType(Node* node, SupAnimateType animate, ShowType view, int back,
                                                      int index, const ValueMap& entry)
{
    logInfo("%s type:%d", "getAnimateBySupAnimateType", animate);
    // Handled before the button lookup because a turn reads its part and angles from other fields;
    // the conditions of single buttons are not consulted for it.
    if (animate == SupAnimateType::Turn)
        return turnPart(node, entry, index, view);

    const std::optional<PasscodeButton> button = passcodeButton(entry, back, index, view);
    if (!button)
        return {};
    // The conditions hold but there is no picture: the answer is an empty wait, not the default
    // action that stands for failed conditions.
    if (button->picture.empty())
        return act::wait(0);

    const Press press{node, entry, button->item, button->picture, view};
    switch (animate) {
    case SupAnimateType::FadeOut:
        return fadeOutButton(press);
    case SupAnimateType::FadeIn:
        return fadeInButton(press);
    default:
        return flashButton(press);
    }
}

void SupplementsManager::showPasscodeButton(Node* node, SupAnimateType animate, int back, int index,
                                            const ValueMap& entry, bool pressed)
{
    const std::optional<PasscodeButton> button = passcodeButton(entry, back, index, ShowType::Live);
    if (!node || !button || button->picture.empty())
        return;

    const Press press{node, entry, button->item, button->picture, ShowType::Live};
    if (animate == SupAnimateType::FadeIn) {
        // Each press lays a lit picture of its own over the key.
        if (!pressed)
            while (Node* lit = press.shown())
                lit->removeFromParent();
        else if (Node* lit = press.addHidden())
            lit->setOpacity(255);
        return;
    }

    // The other kinds swap two pictures: a press sets the key to 0 and the second picture to 255,
    // and taking it back does the reverse.
    if (Node* key = press.shown())
        key->setOpacity(pressed ? 0 : 255);
    // Reuse keeps repeated calls from piling up second pictures.
    if (Node* second = press.second().empty() ? nullptr : addSupplementToCenter(node, press.second(), true, true, true))
        second->setOpacity(pressed ? 255 : 0);
}

bool SupplementsManager::answersWrongPasscode(const ValueMap& entry)
{
    // Either field alone is enough.
    return !entry["incorrectPlaySE"].asString().empty() || !entry["shakeSupName"].asString().empty();
}

void SupplementsManager::showWrongPasscode(Node* node, SupAnimateType animate, int back, const ValueMap& entry,
                                           std::string_view typed)
{
    if (!node)
        return;
    Common::playSE(entry["incorrectPlaySE"].asString());

    // A lit picture that is no longer its key's goes out by itself, while the key takes a new press.
    for (const char& digit : typed) {
        // Each typed character names one button as a hexadecimal digit: 7 is button 7, A is button
        // 10.
        const int index = Common::transformToDecimalFrom16Decimal({&digit, 1});
        const std::optional<PasscodeButton> button = passcodeButton(entry, back, index, ShowType::Live);
        // Only FadeIn lays lit pictures over the keys; for the other kinds the sound and the
        // shaking sign are the whole answer.
        if (animate != SupAnimateType::FadeIn || !button || button->picture.empty())
            continue;
        while (Node* lit = node->childNamed(button->picture)) {
            // Clearing the name hides the picture from the next lookup, which lets the loop end.
            // It also means that a digit typed twice finds nothing left to do the second time.
            lit->setName("");
            // The picture must remove itself, since it can no longer be found by its name.
            lit->run(act::sequence({act::tintTo(wrongTintSeconds, wrongTint), act::wait(wrongHoldSeconds),
                                    act::fadeOut(wrongFadeSeconds), act::removeSelf()}));
        }
    }

    const std::string name = entry["shakeSupName"].asString();
    if (name.empty())
        return;
    Node* sign = node->childNamed(name);
    // Noted before the sign may be added: one that belongs to the view stays after the shake,
    // while one laid over it fades out and is removed.
    const bool laidOver = !sign;
    if (laidOver)
        sign = addSupplementToCenter(node, name, false, true);
    const Action shaken = act::on(sign, gadgetData::shake(wrongShakeShare * node->width()));
    node->run(laidOver ? act::sequence(
                             {shaken, act::on(sign, act::fadeOut(wrongFadeSeconds)), act::on(sign, act::removeSelf())})
                       : shaken);
}

void SupplementsManager::animateSupplement(Node* node, SupAnimateType animate, int back, int index,
                                           const ValueMap& entry, std::function<void(bool)> done)
{
    const Action animation = getAnimateBySupAnimateType(node, animate, ShowType::Live, back, index, entry);
    // A null node and a missing animation end alike: the caller hears false at once and no cover
    // is put up.
    if (!node || !animation)
        return gadgetData::notify(done, false);

    // The handle keeps the cover alive until the last step has run, even when there is no running
    // scene to add it to.
    const Handle<Node> cover = createDisableLayer();
    if (Scene* scene = Director::getInstance()->runningScene())
        scene->addChild(cover);

    node->run(act::sequence({
        animation,
        act::call([cover, done = std::move(done)] {
            // The cover goes first, so whatever done starts finds touches open again.
            cover->removeFromParent();
            gadgetData::notify(done, true);
        }),
    }));
}

Action SupplementsManager::getFlashAction(Node* target, std::string_view sound, ShowType view, double hold, double fade)
{
    // The same fade serves for coming and going: with a fade of 0.2 and a hold of 0.5, the flash
    // takes 0.9 seconds.
    return act::sequence({StockActions::createSoundAction(sound, view),
                          act::on(target, StockActions::flashAction(target, fade, hold, fade))});
}

Action SupplementsManager::getFlashAction(Node* parent, std::string_view name, std::string_view sound, ShowType view,
                                          double hold, double fade)
{
    // The picture is looked up or added when the action is built, not when it runs.
    return getFlashAction(addSupplementToCenter(parent, name, true, true, true), sound, view, hold, fade);
}

Node* SupplementsManager::createDisableLayer()
{
    return AnswerManager::createDisableLayer();
}

void SupplementsManager::addDebugSprite(Node* node, const Rect& rect)
{
    if (!node || !DebugManager::getInstance()->debugSprites)
        return;

    // Children are scaled along with the node, so size and centre are divided by its scale: at
    // scale 2, a rectangle 100 wide becomes a mark 50 wide that covers the same area.
    Sprite* mark = Sprite::createRectangle(rect.size / node->scale(), colors::red);
    mark->setPosition(rect.center() / node->scale());
    mark->setOpacity(150);
    // The mark takes itself away after 0.3 seconds, so repeated touches leave nothing behind.
    mark->run(act::sequence({act::fadeOut(0.3), act::removeSelf()}));
    node->addChild(mark);
}

} // namespace obrin
