/*
 * Checks the player's answer to a puzzle and, if it is right, sets off what follows. checkAnswer()
 * first asks the flags whether an answer counts yet, then gathers the input into a passcode, from
 * the gadgets or from keys typed before, and compares it. A right answer queues its effects, plays
 * a chime and reports after a wait, during which a layer over the scene takes the touches. There
 * are two passcodes, one for the main view and one for a shown item, and getPasscode() without an
 * argument picks by isItemShown().
 */
#include "Classes/Core/AnswerManager.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/ChangingSprite.h"
#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Gadgets/OrderSprite.h"
#include "Classes/Gadgets/RotateSprite.h"
#include "Classes/Gadgets/SliderSprite.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/DrawNode.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Events.h"

#include <optional>

namespace obrin {
namespace {

constexpr double secondsUntilChime = 0.7;
constexpr int disableLayerZOrder = 999;
constexpr double busySignTurnSeconds = 1.2;
constexpr double busySignShadeRadius = 66;
constexpr Color4B busySignShade{0, 0, 0, 140};

constexpr std::string_view letters = "abcdefgh";
constexpr int firstLetterNumber = 10;

bool isItemShown()
{
    return DataManager::sharedManager()->getShowingItemID() > 0;
}

/// The states of the view's gadgets of that type, one after another.
std::string readGadgets(std::string_view type, bool onPopUp)
{
    SupplementsManager* gadgets = SupplementsManager::getInstance();
    std::string input;
    if (type == "order") {
        for (const auto& piece : gadgets->getOrderSprites())
            input += std::to_string(piece->getIndex());
    } else if (type == "label") {
        for (const auto& label : gadgets->getlabelSupplements(onPopUp))
            input += label->opacity() == 0 ? "" : label->text();
    } else if (type == "switch") {
        for (const auto& toggle : gadgets->getSwitchSprites(onPopUp))
            input += toggle->getDisabled() ? "" : std::to_string(toggle->getIndex());
    } else if (type == "rotate") {
        // Two digits for each dial keep the text unambiguous: 1 and 12 give 0112, 11 and 2 give
        // 1102, where bare numbers would both give 112.
        for (const auto& dial : gadgets->getRotateSprites(onPopUp))
            input += dial->getDisabled() ? "" : formatText("%02d", dial->getIndex());
    } else if (type == "slider") {
        for (const auto& slider : gadgets->getSliderSprites())
            input += slider->getDisabled() ? "" : std::to_string(slider->getPosIndex());
    } else if (type == "changing") {
        // Pictures count only once stopped, so the text stays shorter until all of them are.
        for (const auto& picture : gadgets->getChangingSprites())
            input += picture->getStoped() ? std::to_string(picture->getIndex()) : "";
    }
    return input;
}

// Values are compared as text and the first mismatch ends the search. An empty list matches.
bool matchTemporaryFlags(const ValueVector& entries)
{
    for (const Value& entry : entries) {
        const std::string key = entry["key"].asString();
        const std::string expected = entry["value"].asString();
        const std::string current = DataManager::sharedManager()->getTemporaryFlag(key).asString();
        if (current != expected) {
            logInfo("不正解 %s %s %s", key, expected, current);
            return false;
        }
    }
    return true;
}

/// Turns where the finger is while the room is not ready for it, on a shade that keeps it plain on any picture.
void showBusySign(Node& layer, Vec2 where)
{
    // The sign is found again by its name, so further touches move it instead of adding more.
    Node* sign = layer.childNamed(AnswerManager::busySignName);
    if (!sign) {
        Sprite* spinner = Sprite::createWithFrameName("loading.png");
        if (!spinner)
            return;
        DrawNode* shade = DrawNode::create();
        shade->drawDot({0, 0}, busySignShadeRadius, busySignShade);
        spinner->run(act::forever(act::rotateBy(busySignTurnSeconds, 360)));
        shade->addChild(spinner);
        sign = shade;
        sign->setName(AnswerManager::busySignName);
        layer.addChild(sign);
    }
    sign->setPosition(layer.toLocal(where));
}

} // namespace

// With no answer to check, done(true) runs at once. A refusal also reports at once, while a right
// answer reports only after manageAnswer() has waited. onPopUp must agree with isItemShown(),
// because isRight() reads the passcode by the latter.
void AnswerManager::checkAnswer(std::string_view type, const Value& answer, bool onPopUp,
                                std::function<void(bool)> done)
{
    if (!done)
        done = [](bool) {};
    if (answer.isNull()) {
        done(true);
        return;
    }
    if (!checkCustomActionAnswerable(answer.asMap())) {
        done(false);
        return;
    }

    readInput(type, answer["answer"], onPopUp);
    if (isRight(answer.asMap()))
        manageAnswer(answer.asMap(), [done = std::move(done)] { done(true); });
    else
        done(false);
}

bool AnswerManager::checkCustomActionAnswerable(const ValueMap& answer)
{
    const DataManager* data = DataManager::sharedManager();
    if (!data->getEnableFlagWithFlagIDs(answer["needFlagIDs"].asVector()))
        return false;
    if (answer.has("needFlagID") && !data->getEnableFlagWithFlagIDs({answer["needFlagID"].asDouble()}))
        return false;
    if (!data->checkCustomActionTouchable(answer)) {
        logInfo("disableフラグがたっています");
        return false;
    }
    return true;
}

void AnswerManager::readInput(std::string_view type, const Value& expected, bool onPopUp)
{
    // With 1234 expected and 51234 typed, the leading 5 goes and 1234 is left. One character goes
    // per check, so a check is needed after each key.
    if (type == "input" || type == "input_rotate") {
        // Keys come one at a time, so this keeps the last ones pressed.
        if (expected.asString().size() < getPasscode(onPopUp).size())
            erasePasscode(0, onPopUp);
        return;
    }
    // Gadgets are read afresh on each check, so what an earlier check gathered has to go first.
    resetPasscode(onPopUp);
    appendPasscode(readGadgets(type, onPopUp));
}

bool AnswerManager::isRight(const ValueMap& answer) const
{
    const Value& expected = answer["answer"];
    // A list stands for temporary flags and leaves the passcode out of it.
    if (expected.isVector())
        return matchTemporaryFlags(expected.asVector());
    if (!expected.isString())
        return false;
    const std::string input = getPasscode();
    // The test for emptiness keeps a blank input from matching a blank answer text.
    return !input.empty() && (input == expected.asString() || input == answer["answer_1"].asString());
}

void AnswerManager::manageAnswer(const ValueMap& answer, std::function<void()> done)
{
    queueEffects(answer);
    manageCameraData(answer);

    const std::string chime = answer["playSE"].asString();
    const std::optional<double> delay =
        answer.has("delay")
            ? std::optional(titleRange::numberIn(answer, "delay", titleFields::stepSeconds, 0, "answer"))
            : std::nullopt;
    // Captures copies, because the answer map may be gone by the time the wait ends. If delay
    // comes out as 0.5, done() runs about 1.2 seconds after the answer: 0.7 to the chime and 0.5
    // more.
    delayAndCallBack(secondsUntilChime, [chime, delay, done = std::move(done)] {
        Common::playSE(chime.empty() ? "pinpon.mp3" : chime);
        if (delay)
            delayAndCallBack(*delay, done);
        else if (done)
            done();
    });
}

void AnswerManager::delayAndCallBack(double seconds, std::function<void()> done)
{
    if (!done)
        done = [] {};
    Scene* scene = Director::getInstance()->runningScene();
    // Without a scene nothing can time the wait, so done() runs now rather than never.
    if (!scene) {
        done();
        return;
    }

    const Handle<Node> cover = createDisableLayer();
    scene->addChild(cover);
    const auto finish = [cover, done = std::move(done)] {
        // The cover goes first, so that done() may start another wait with its own cover, as
        // manageAnswer() does for its delay.
        cover->removeFromParent();
        done();
    };
    scene->run(act::sequence({act::wait(seconds), act::call(finish)}));
}

Node* AnswerManager::createDisableLayer()
{
    Layer* layer = Layer::create();
    layer->setName(disableLayerName);
    layer->setZOrder(disableLayerZOrder);
    const auto refuse = [layer](const Touch& touch) {
        logInfo("タッチ不可の");
        showBusySign(*layer, touch.location);
        return true;
    };
    Events::getInstance()->listenToTouches(layer, {.began = refuse, .swallows = true});
    return layer;
}

std::string AnswerManager::getPasscode() const
{
    return getPasscode(isItemShown());
}

std::string AnswerManager::getPasscode(bool onItem) const
{
    const std::string& typed = onItem ? itemPasscode_ : mainPasscode_;
    logInfo("入力中パス %s onItem ? %d", typed, onItem);
    return typed;
}

void AnswerManager::appendPasscode(std::string_view text)
{
    appendPasscode(text, isItemShown());
}

void AnswerManager::appendPasscode(std::string_view text, bool onItem)
{
    passcode(onItem) += text;
}

// Positions count from 0, and one outside the text is ignored, so erasing from an empty passcode
// does nothing.
void AnswerManager::erasePasscode(int position, bool onItem)
{
    if (std::string& typed = passcode(onItem); 0 <= position && position < std::ssize(typed))
        typed.erase(position, 1);
}

void AnswerManager::resetPasscode(bool onItem)
{
    passcode(onItem).clear();
}

void AnswerManager::resetPasscode()
{
    mainPasscode_.clear();
    itemPasscode_.clear();
}

// Searches just the passcode now in use, not both; an empty text is found in any.
bool AnswerManager::findStringInPascodes(std::string_view text) const
{
    return getPasscode().find(text) != std::string::npos;
}

// Numbers below 10 stay digits, 10 to 17 become a to h, and anything higher gives an empty string.
std::string AnswerManager::transformNumberToString(int number)
{
    if (number < firstLetterNumber)
        return std::to_string(number);
    const int letter = number - firstLetterNumber;
    return letter < std::ssize(letters) ? std::string(1, letters[letter]) : std::string();
}

int AnswerManager::transformStringToNumber(std::string_view text)
{
    // The size test is needed because find() also accepts longer runs such as ab, and an empty
    // text. So c gives 12, and 7 is read as a plain number.
    if (const std::size_t letter = letters.find(text); text.size() == 1 && letter != std::string_view::npos)
        return firstLetterNumber + static_cast<int>(letter);
    return Value(text).asInt();
}

std::vector<std::string> AnswerManager::getStringsForTransform()
{
    std::vector<std::string> texts;
    for (char letter : letters)
        texts.emplace_back(1, letter);
    return texts;
}

} // namespace obrin
