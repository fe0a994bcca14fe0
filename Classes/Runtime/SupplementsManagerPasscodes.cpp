/*
 * Builds the buttons of a code input and the sprite of a rotating one on a view, and plays the
 * solution in answer views. addInputSupplement places the pictures, restores what AnswerManager
 * says was typed, then calls playAnswer; addInputRotateSupplement places one sprite with its
 * extras and ends the same way. Both read their group from the entry, and a character of a code
 * stands for one button.
 */
#include "Classes/Runtime/SupplementsManager.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"

namespace obrin {

namespace {

constexpr std::string_view where = "useInput";

/// Presses the answer's buttons in turn: over and over, unless a press leaves its mark.
void playAnswer(Node* node, SupAnimateType animate, int id, const ValueMap& group, ShowType view)
{
    // The steps run in order: a code of two characters gives one second's wait, a press, half a
    // second, a press, half a second, and a last full second before the round ends or starts
    // again.
    ActionList steps{act::wait(1)};
    const std::string answer = group["answer"]["answer"].asString();
    for (const char& digit : titleRange::textIn(answer, where, "answer")) {
        const int button = Common::transformToDecimalFrom16Decimal({&digit, 1});
        steps.push_back(SupplementsManager::getAnimateBySupAnimateType(node, animate, view, id, button, group));
        steps.push_back(act::wait(0.5));
    }
    steps.push_back(act::wait(1));

    // A fade leaves its button changed, so a second round would start from pressed buttons.
    const bool once = animate == SupAnimateType::FadeOut || animate == SupAnimateType::FadeIn;
    node->run(act::repeat(act::sequence(std::move(steps)), once ? 1 : endless));
}

} // namespace

const Value& SupplementsManager::passcodeButtons(const ValueMap& group)
{
    return group.has("animateSupplements") ? group["animateSupplements"] : group["sprites"];
}

std::string SupplementsManager::passcodePicture(const ValueMap& group, const ValueMap& item, int id, int index)
{
    // An entry's own name wins. Otherwise a header of "key" and index 3 give "key_3.png".
    return item.has("name") ? item["name"].asString()
                            : formatText("%s_%d.png", getSupplementHeaderName(group, id), index);
}

void SupplementsManager::addInputSupplement(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = DataManager::getCustomSupplementsMap("useInput", entry);
    const bool showsAnswer = DataManager::isShowTypeAnswer(view);
    if (!node || group.empty() || !(showsAnswer || checkAddable(group, view)))
        return;

    const ViewBudget budget;
    // Without addType the boolean defaultAdd decides: false gives the type of value 0, true that
    // of value 1.
    const auto addType =
        static_cast<SupAnimateType>(group.has("addType") ? group["addType"].asInt() : group["defaultAdd"].asBool());
    if (addType == SupAnimateType::Flash || addType == SupAnimateType::FadeOut) {
        const Value& buttons = passcodeButtons(group);
        for (std::size_t added = 0; const auto& [index, picture] : buttons.asMap()) {
            // The count is compared before it grows: with a limit of 3, three pictures are placed
            // and a fourth brings the warning.
            if (added++ == titleRange::maxCount) {
                logWarning("%s: %s has more than %d pictures, the first are used", where, "sprites",
                           titleRange::maxCount);
                break;
            }
            addSupplementAtZ(node, picture.asString(), group["zOrder"].asInt());
        }

        for (int index = 0; const Value& button : titleRange::listIn(buttons.asVector(), where, "sprites")) {
            if (const ValueMap& item = button.asMap(); checkAddable(item, view))
                node->addChild(AnchorSprite::create(item, node, passcodePicture(group, item, id, index), view));
            // Counts skipped buttons too, so a number keeps matching its place: if entry 1 is not
            // addable, entry 2 still takes picture 2.
            ++index;
        }
    }

    // A view rebuilt in place keeps what was typed into it, so its keys show it still, until the code is taken.
    const std::string typed = AnswerManager::getInstance()->getPasscode(onPopUp);
    const ValueMap& answer = group["answer"].asMap();
    const bool taken =
        typed == answer["answer"].asString() || (answer.has("answer_1") && typed == answer["answer_1"].asString());
    if (view == ShowType::Live && !taken && (addType == SupAnimateType::FadeOut || addType == SupAnimateType::FadeIn)) {
        for (const char& digit : typed)
            showPasscodeButton(node, addType, id, Common::transformToDecimalFrom16Decimal({&digit, 1}), group, true);
    }

    // Turn is what the rotating input passes to playAnswer; here its presses are shown as Flash
    // instead.
    if (showsAnswer)
        playAnswer(node, addType == SupAnimateType::Turn ? SupAnimateType::Flash : addType, id, group, view);
}

void SupplementsManager::addInputRotateSupplement(Node* node, int id, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = DataManager::getCustomSupplementsMap("useInputRotate", entry);
    const ValueMap& part = group["supplement"].asMap();
    if (!node || group.empty() || !checkAddable(group, view) || !checkAddable(part, view))
        return;

    Node* sprite =
        AnchorSprite::create(gadgetData::fractions(part, "useInputRotate"), node->size(), part["name"].asString());
    node->addChild(sprite, group["zOrder"].asInt());
    // The extras become children of the sprite, not of the node, so they move and turn with it.
    addSupplementsCustomWithMap(sprite, part, view);

    if (DataManager::isShowTypeAnswer(view))
        playAnswer(node, SupAnimateType::Turn, id, group, view);
}

} // namespace obrin
