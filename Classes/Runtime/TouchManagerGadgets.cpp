/*
 * Takes one key of a tap through the gadget it names and reports through the completion whether
 * the tap may go on. `customAction` packs the key with its view and picks a handler by the key's
 * kind. A handler finds the gadget and its group of data, refuses if either does not allow the
 * touch, and otherwise plays the gadget's reaction and has the `AnswerManager` judge the group's
 * answer. Reactions may end after the handler has returned, so a layer usually keeps further
 * touches out meanwhile, and the later steps work on captured copies.
 */
#include "Classes/Runtime/TouchManager.h"

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/ChangingSprite.h"
#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Gadgets/DragSprite.h"
#include "Classes/Gadgets/OrderSprite.h"
#include "Classes/Gadgets/PatternSprite.h"
#include "Classes/Gadgets/RotateSprite.h"
#include "Classes/Gadgets/SliderSprite.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/GadgetKey.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

#include <algorithm>

namespace obrin {

namespace {

DataManager& data()
{
    return *DataManager::sharedManager();
}

SupplementsManager& supplements()
{
    return *SupplementsManager::getInstance();
}

/// One key on its way through a gadget.
struct Press {
    GadgetKey key;
    Node* view;
    bool fromPopUp;
    Completion completion;

    // Ends the key at once with false. A handler does this before it has put up a blocking layer,
    // so there is nothing to clean up.
    void refuse() const { completion(false); }

    /// The gadgets' data on the back, or on the item in the pop-up.
    const ValueMap& group(std::string_view name) const
    {
        return DataManager::getCustomSupplementsMap(name,
                                                    fromPopUp ? data().getNowItemData() : data().getNowBackData());
    }

    // Null on the stage, and also when the view is not a `PopUpLayer`; `picture` then falls back
    // to the view itself.
    PopUpLayer* popUp() const { return fromPopUp ? dynamic_cast<PopUpLayer*>(view) : nullptr; }
    /// The picture that the supplements lie on.
    Node* picture() const { return popUp() ? popUp()->itemPicture() : view; }

    /// The step that judges the group's answer, and ends the key with the verdict.
    std::function<void()> answerCheck(std::string_view kind, const ValueMap& group) const
    {
        // The answer and the completion are copied, since the step may run after the press is
        // gone. `kind` stays a view, so callers must pass text that outlives the step, as the
        // literals here do.
        return [kind, answer = group["answer"], onPopUp = fromPopUp, completion = completion] {
            AnswerManager::getInstance()->checkAnswer(kind, answer, onPopUp, completion);
        };
    }
};

/// For the kinds that only a back can carry.
const ValueMap& groupOnBack(std::string_view name)
{
    return DataManager::getCustomSupplementsMap(name, data().getNowBackData());
}

bool isTouchable(const ValueMap& group)
{
    return data().checkCustomActionTouchable(group);
}

/// Keeps touches out until the layer is removed.
Handle<Node> blockTouches(Node* parent = Director::getInstance()->runningScene())
{
    Node* layer = TouchManager::createDisableLayer();
    if (parent)
        parent->addChild(layer);
    return layer;
}

/// Keeps touches out from now until the step that this gives is called; that then goes on with `next`.
std::function<void()> blockTouchesUntil(std::function<void()> next)
{
    return [layer = blockTouches(), next = std::move(next)] {
        layer->removeFromParent();
        next();
    };
}

void pressSwitch(const Press& press)
{
    const ValueMap& group = press.group("switchSprites");
    SwitchSprite* gadget = press.key.findIn(supplements().getSwitchSprites(press.fromPopUp));
    if (!gadget || !isTouchable(group))
        return press.refuse();
    gadget->switching(blockTouchesUntil(press.answerCheck("switch", group)));
}

void stopChangingPicture(const Press& press)
{
    const ValueMap& group = press.group("changingSprites");
    // Looked up on the back only; a key from a pop-up finds no gadget and is refused.
    ChangingSprite* gadget = press.fromPopUp ? nullptr : press.key.findIn(supplements().getChangingSprites());
    if (!gadget || !isTouchable(group))
        return press.refuse();
    std::function<void()> check = press.answerCheck("changing", group);
    // The completion is called here with false and is also held by `check` for the verdict, so
    // whoever passes it in must be ready for a second call.
    gadget->stopAnimate(blockTouchesUntil([completion = press.completion, check = std::move(check)] {
        // The stage is free again at once; a right answer then takes the tap further after all.
        completion(false);
        check();
    }));
}

void countUpLabel(const Press& press)
{
    const ValueMap& group = press.group("labelSupplements");
    if (!isTouchable(group))
        return press.refuse();
    // A missing label does not refuse the key: the answer is judged all the same. Nothing waits
    // for the counting either, so no layer is needed.
    if (CountUpLabel* label = press.key.findIn(supplements().getlabelSupplements(press.fromPopUp)))
        label->countUp();
    press.answerCheck("label", group)();
}

void turnDial(const Press& press)
{
    const ValueMap& group = press.group("rotateSprites");
    RotateSprite* dial = press.key.findIn(supplements().getRotateSprites(press.fromPopUp));
    if (!dial || !isTouchable(group))
        return press.refuse();
    // A disabled dial is found like any other, so it has to be turned away here, before the flash
    // and the turn.
    if (dial->getDisabled()) {
        logInfo("非表示のrotate");
        return press.refuse();
    }

    // The flash runs alongside the turn. Only the turn is waited for before the answer is judged.
    if (const std::string& flash = dial->getFlashFileName(); !flash.empty())
        press.view->run(SupplementsManager::getFlashAction(press.picture(), flash, "", ShowType::Live, 0.1, 0));
    dial->rotate(blockTouchesUntil(press.answerCheck("rotate", group)));
}

void moveSlider(const Press& press)
{
    const ValueMap& group = groupOnBack("sliderSprites");
    SliderSprite* slider = press.key.findIn(supplements().getSliderSprites());
    if (!slider || !isTouchable(group))
        return press.refuse();

    // Unlike the other gadgets, a slider without an answer ends the tap.
    if (group.has("answer"))
        slider->slide(blockTouchesUntil(press.answerCheck("slider", group)));
    else
        slider->slide(blockTouchesUntil([completion = press.completion] { completion(false); }));
}

// A group's own "addType" goes before its "defaultAdd". Only the two fades are taken as they are;
// each other value plays as a flash.
SupAnimateType passcodeAnimation(const ValueMap& group)
{
    const auto type = static_cast<SupAnimateType>(group[group.has("addType") ? "addType" : "defaultAdd"].asInt());
    return type == SupAnimateType::FadeOut || type == SupAnimateType::FadeIn ? type : SupAnimateType::Flash;
}

/// A key that stays pressed is let go once the entry has moved past it, so the keys show what still counts.
void showDroppedKeys(Node* keys, SupAnimateType animation, const ValueMap& group, const std::string& typed,
                     const std::string& kept)
{
    // The entry keeps the last characters typed: those before them have gone.
    const std::string dropped = typed.substr(0, typed.size() - std::min(typed.size(), kept.size()));
    for (const char& digit : dropped) {
        // A character that still occurs in what is kept leaves its key pressed.
        if (kept.find(digit) == std::string::npos)
            SupplementsManager::showPasscodeButton(keys, animation, data().getNowBack(),
                                                   Common::transformToDecimalFrom16Decimal({&digit, 1}), group, false);
    }
}

/// Whether the pad answers a wrong code with a sign: only a title that gives one, and only for a code that is typed.
bool signsWrongCode(const ValueMap& group)
{
    // The code must be text, because its length is later compared with that of the entry.
    return SupplementsManager::answersWrongPasscode(group) && group["answer"]["answer"].isString() &&
           AnswerManager::checkCustomActionAnswerable(group["answer"].asMap());
}

/// The sign of a wrong code over the keys typed, and the entry starts over.
void startOverAsWrong(Node* keys, SupAnimateType animation, const ValueMap& group, bool onItem)
{
    AnswerManager* answers = AnswerManager::getInstance();
    // The sign needs the entry to know which keys were typed, so it is shown before the reset
    // empties it.
    SupplementsManager::showWrongPasscode(keys, animation, data().getNowBack(), group, answers->getPasscode(onItem));
    answers->resetPasscode(onItem);
}

// Adds one key to the entry and has the entry judged. Plain keys and turning ones share this path
// and differ in their group, their animation and the kind under which the answer is checked. The
// entry changes only after the key's animation reports that it played.
void typePasscode(const Press& press)
{
    const bool turns = press.key.kind == GadgetKind::InputRotate;
    const ValueMap& group = press.group(turns ? "useInputRotate" : "useInput");
    if (!isTouchable(group))
        return press.refuse();
    if (!group.has("answer")) {
        logInfo("answerがないのでreturnします");
        return press.refuse();
    }

    const SupAnimateType animation = turns ? SupAnimateType::Turn : passcodeAnimation(group);
    // Each key becomes one hexadecimal character, so key 11 adds one character and not two, and
    // the length of the entry is the number of keys typed.
    const std::string digit = Common::transformTo16Decimal(press.key.number);
    // A key that fades stays in its new state, so it counts once per entry; flashing and turning
    // keys can be pressed again.
    const bool onlyOnce = animation == SupAnimateType::FadeOut || animation == SupAnimateType::FadeIn;
    if (onlyOnce && AnswerManager::getInstance()->getPasscode(press.fromPopUp).find(digit) != std::string::npos) {
        logInfo("すでに入力されているinputです");
        // An entry that takes a key twice can never grow as long as the code: it is wrong there and then.
        if (signsWrongCode(group))
            startOverAsWrong(press.picture(), animation, group, press.fromPopUp);
        return press.refuse();
    }

    // The callback can run after this function has returned, so it holds its own copy of the group
    // and a `Handle` to the picture that carries the keys.
    const auto shown = [digit, kind = turns ? "input_rotate" : "input", onItem = press.fromPopUp,
                        completion = press.completion, keys = Handle<Node>(press.picture()), group, onlyOnce,
                        animation](bool played) {
        // The animation did not run, so the key must not reach the entry.
        if (!played) {
            logInfo("input::フラグ不足");
            return completion(false);
        }
        AnswerManager* answers = AnswerManager::getInstance();
        answers->appendPasscode(digit, onItem);
        const std::string typed = answers->getPasscode(onItem);
        // Settled before the check, which may shorten or clear the entry. For the code "1234" an
        // entry of "123" is not whole yet and shows no sign if it fails, while "1235" does.
        const bool signsWrong = signsWrongCode(group) && typed.size() >= group["answer"]["answer"].asString().size();
        answers->checkAnswer(kind, group["answer"], onItem, [=](bool right) {
            // A whole entry that is wrong says so, and the entry starts over.
            if (!right && signsWrong)
                startOverAsWrong(keys, animation, group, onItem);
            completion(right);
        });
        // The entry is read again because the check may have cut it; `typed` still holds it as it
        // was before, and the difference is what was dropped.
        if (onlyOnce)
            showDroppedKeys(keys, animation, group, typed, answers->getPasscode(onItem));
    };
    SupplementsManager::animateSupplement(press.picture(), animation, data().getNowBack(), press.key.number, group,
                                          shown);
}

/// An empty place takes the selected item if it can; any other piece is lifted.
void fillOrLift(OrderSprite* piece, const Press& press, const ValueMap& group)
{
    // The piece is the one that calls back, so it is still there.
    std::function<void()> check = press.answerCheck("order", group);
    // Touches are blocked from here until the piece has answered, and if it was not filled, on
    // until the lift has ended. A lift changes no answer, so it ends the key with false unjudged.
    piece->useItem(group["setItem"], [piece, layer = blockTouches(), completion = press.completion,
                                      check = std::move(check)](bool filled) {
        if (filled) {
            layer->removeFromParent();
            return check();
        }
        piece->up([layer, completion](bool) {
            layer->removeFromParent();
            completion(false);
        });
    });
}

// Works on its own copy of the press because it clears `fromPopUp`: order pieces belong to the
// back, so the check that is built from the copy is for the back as well.
void pressOrderPiece(Press press)
{
    press.fromPopUp = false;
    const ValueMap& group = groupOnBack("orderSprites");
    const auto& pieces = supplements().getOrderSprites();
    OrderSprite* touched = press.key.findIn(pieces);
    // The full list of gates applies here and not just the disable flags, so a refusal may be
    // heard and an accepted item may vibrate.
    if (!touched || !TouchManager::checkTouchEnable(group))
        return press.refuse();

    // With no piece lifted, this touch fills or lifts one. With one lifted, it puts that piece
    // down again or swaps the two.
    const auto found = std::ranges::find_if(pieces, [](const OrderSprite* piece) { return piece->getIsSelected(); });
    if (found == pieces.end())
        return fillOrLift(touched, press, group);

    if (OrderSprite* lifted = *found; lifted == touched) {
        lifted->down();
    } else {
        // Read before the first `change`, so both calls use the old places: a piece lifted from 2
        // and one touched at 5 are sent to 5 and 2.
        const int liftedIndex = lifted->getIndex();
        lifted->change(touched->getIndex(), true, false);
        touched->change(liftedIndex, true, true);
    }
    // Judged at once, without waiting for the pieces to finish moving.
    press.answerCheck("order", group)();
}

void sendBack(DragSprite* piece, const Press& press)
{
    // An action still running could move the piece away again from the place it is given next.
    piece->stopAllActions();
    piece->setPosition(piece->getDefaultPosition());
    press.refuse();
}

void showInPlace(DragSprite* piece, Node* view)
{
    // From now on `dropPiece` refuses the piece, even though it stays in the list of gadgets.
    piece->markSolved();
    if (piece->getEndFileName().empty())
        return;
    if (Sprite* placed = EscapeStageSprite::createWithSpriteFileName(piece->getEndFileName())) {
        placed->setPosition(view->size().center());
        view->addChild(placed);
    }
    // The piece is made invisible and not removed. A piece without an end picture returned earlier
    // and stays in sight where it was dropped.
    piece->setOpacity(0);
}

void dropPiece(const Press& press)
{
    DragSprite* piece = press.key.findIn(supplements().getDragSprites());
    if (!piece || piece->isSolved())
        return press.refuse();
    // A miss sends the piece home. A hit on a group without an answer only ends the key and leaves
    // the piece where it is.
    if (!piece->getEndRect().contains(piece->position()))
        return sendBack(piece, press);

    const ValueMap& group = groupOnBack("dragSprites");
    if (!group.has("answer"))
        return press.refuse();
    logInfo("せいかいdrag");
    const ValueMap& answer = group["answer"].asMap();
    // The right place is not enough: while a needed flag is missing, the piece goes back as if it
    // had missed.
    if (!data().getEnableFlagWithFlagIDs(answer["needFlagIDs"].asVector()))
        return sendBack(piece, press);

    Common::playSE(group["playSE"].asString());
    showInPlace(piece, press.view);
    // The tap goes on with true only after the answer's own effects have finished.
    AnswerManager::getInstance()->manageAnswer(answer, [completion = press.completion] { completion(true); });
}

void endPattern(const Press& press)
{
    logInfo("pattern end");
    const auto& pads = supplements().getPatternSprites(press.fromPopUp);
    // The pad is made by the first stroke, so a tap that never moved finds none and has nothing to
    // judge.
    if (pads.empty()) {
        logInfo("ドラッグがされていません");
        return press.refuse();
    }

    const ValueMap& pattern = press.group("pattern");
    const ValueMap& answer = pattern["answer"].asMap();
    // The answer is copied because its effects are carried out later, from inside the callback.
    // This layer lies on the pressed view, unlike the others, which lie on the running scene.
    const auto judged = [layer = blockTouches(press.view), answer, completion = press.completion](bool right) {
        layer->removeFromParent();
        logInfo(right ? "パターン正解" : "パターンふ正解");
        if (!right)
            return completion(false);
        AnswerManager::getInstance()->manageAnswer(answer, [completion] { completion(true); });
    };
    PatternSprite* pad = pads.front();
    pad->end(true);
    pad->check(press.picture(), answer, pattern, press.fromPopUp, judged);
}

// Hands a key that names no gadget to the script, which has one entry point for the item in the
// pop-up and one for the stage. The script has to call back, whatever it decides: only that
// removes the layer and ends the key.
void askScript(const std::string& key, const Press& press)
{
    const auto answered = [layer = blockTouches(), completion = press.completion](bool goOn) {
        layer->removeFromParent();
        completion(goOn);
    };
    CustomActionManager* script = supplements().getCustomActionManager();
    if (press.fromPopUp)
        script->itemAction(key, press.popUp(), answered);
    else
        script->touchAction(key, press.view, answered);
}

} // namespace

void TouchManager::customAction(const std::string& key, Node* view, bool fromPopUp, Completion completion)
{
    // `press` lives only until this function returns. Handlers take it by reference, so whatever
    // they leave for later must capture copies of its members, never the press itself.
    const Press press{GadgetKey::parse(key), view, fromPopUp, std::move(completion)};
    switch (press.key.kind) {
    case GadgetKind::Switch:
        return pressSwitch(press);
    case GadgetKind::Changing:
        return stopChangingPicture(press);
    case GadgetKind::Label:
        return countUpLabel(press);
    case GadgetKind::Dial:
        return turnDial(press);
    case GadgetKind::Input:
    case GadgetKind::InputRotate:
        return typePasscode(press);
    case GadgetKind::Order:
        return pressOrderPiece(press);
    case GadgetKind::Slider:
        return moveSlider(press);
    case GadgetKind::Drag:
        return dropPiece(press);
    case GadgetKind::Pattern:
        return endPattern(press);
    case GadgetKind::None:
        // The script gets the whole key as it was written, not the parsed one.
        return askScript(key, press);
    }
}

} // namespace obrin
