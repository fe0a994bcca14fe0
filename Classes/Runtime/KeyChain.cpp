#include "Classes/Runtime/KeyChain.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Runtime/TouchManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <memory>

namespace obrin {

namespace {

/// A chain on its way.
struct Running {
    KeyChain chain;
    /// Its last key has answered, for now: a changing picture answers false at once, and may go on after all.
    bool ended = false;
    /// Let go at the bound: whatever answers later is not heard.
    bool released = false;
    /// The touch-swallowing layers that were there before the tap: they are not the tap's to take away.
    std::vector<Handle<Node>> coversBefore;
};

using SharedChain = std::shared_ptr<Running>;

/// The chain of the latest tap.
std::weak_ptr<Running> latest;

void coversIn(Node* node, std::vector<Handle<Node>>& covers)
{
    for (const Handle<Node>& child : node->children()) {
        if (child->name() == AnswerManager::disableLayerName)
            covers.push_back(child);
        coversIn(child.get(), covers);
    }
}

std::vector<Handle<Node>> coversOnScreen()
{
    std::vector<Handle<Node>> covers;
    if (Node* scene = Director::getInstance()->runningScene())
        coversIn(scene, covers);
    return covers;
}

void stop(const SharedChain& running)
{
    running->ended = true;
    running->chain.onStopped();
}

void finish(const SharedChain& running)
{
    running->ended = true;
    running->chain.onFinished();
}

/// The tap has held the player for too long: it ends as a false answer would.
void release(const SharedChain& running)
{
    if (running->ended)
        return;
    logWarning("A tap still holds the player after %.0f s, and is let go", tapHold::longest);
    for (const Handle<Node>& cover : coversOnScreen()) {
        const auto same = [&cover](const Handle<Node>& before) { return before.get() == cover.get(); };
        if (std::ranges::none_of(running->coversBefore, same))
            cover->removeFromParent();
    }
    AnswerManager::getInstance()->clear();
    running->released = true;
    stop(running);
}

/// An answer after the chain was let go: what it queued must not go with a later tap.
void answeredLate(const SharedChain& running)
{
    if (latest.lock() == running)
        AnswerManager::getInstance()->clear();
}

void manageCustomAction(const SharedChain& running, const std::string& key, void (*next)(const SharedChain&))
{
    if (key.empty()) {
        if (running->chain.fromPopUp)
            logInfo("カスタム無し");
        return next(running);
    }
    const KeyChain& chain = running->chain;
    TouchManager::customAction(key, chain.view, chain.fromPopUp, [running, next](bool goOn) {
        if (running->released)
            return answeredLate(running);
        if (!goOn)
            return stop(running);
        running->ended = false;
        next(running);
    });
}

/// A right answer may have asked for a key, which runs where the area has none of its own.
std::string ownKeyOr(const Value& own, const std::string& fromAnswer)
{
    std::string key = own.asString();
    return key.empty() ? fromAnswer : key;
}

void runThirdKey(const SharedChain& running)
{
    const std::string fromAnswer = AnswerManager::getInstance()->getCustomActionKey_2();
    manageCustomAction(running, ownKeyOr(running->chain.touchMap["customActionKey_2"], fromAnswer), finish);
}

void runSecondKey(const SharedChain& running)
{
    if (running->chain.afterFirstKey)
        running->chain.afterFirstKey();
    const std::string fromAnswer = AnswerManager::getInstance()->getCustomActionKey_1();
    manageCustomAction(running, ownKeyOr(running->chain.touchMap["customActionKey_1"], fromAnswer), runThirdKey);
}

} // namespace

void KeyChain::start() &&
{
    const auto running =
        std::make_shared<Running>(Running{.chain = std::move(*this), .coversBefore = coversOnScreen()});
    latest = running;
    // On the scene, which outlives a view that the tap replaces.
    if (Node* scene = Director::getInstance()->runningScene())
        scene->run(act::sequence({act::wait(tapHold::longest), act::call([running] { release(running); })}));
    manageCustomAction(running, running->chain.touchMap["customActionKey"].asString(), runSecondKey);
}

} // namespace obrin
