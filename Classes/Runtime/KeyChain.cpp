#include "Classes/Runtime/KeyChain.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Runtime/TouchManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

#include <memory>

namespace obrin {

namespace {

/// Held by the answer that the chain waits for, and by nothing else: it goes when the chain ends.
using SharedChain = std::shared_ptr<const KeyChain>;

void manageCustomAction(const SharedChain& chain, const std::string& key, void (*next)(const SharedChain&))
{
    if (key.empty()) {
        if (chain->fromPopUp)
            logInfo("カスタム無し");
        return next(chain);
    }
    TouchManager::customAction(key, chain->view, chain->fromPopUp,
                               [chain, next](bool goOn) { goOn ? next(chain) : chain->onStopped(); });
}

/// A right answer may have asked for a key, which runs where the area has none of its own.
std::string ownKeyOr(const Value& own, const std::string& fromAnswer)
{
    std::string key = own.asString();
    return key.empty() ? fromAnswer : key;
}

void finish(const SharedChain& chain)
{
    chain->onFinished();
}

void runThirdKey(const SharedChain& chain)
{
    const std::string fromAnswer = AnswerManager::getInstance()->getCustomActionKey_2();
    manageCustomAction(chain, ownKeyOr(chain->touchMap["customActionKey_2"], fromAnswer), finish);
}

void runSecondKey(const SharedChain& chain)
{
    if (chain->afterFirstKey)
        chain->afterFirstKey();
    const std::string fromAnswer = AnswerManager::getInstance()->getCustomActionKey_1();
    manageCustomAction(chain, ownKeyOr(chain->touchMap["customActionKey_1"], fromAnswer), runThirdKey);
}

} // namespace

void KeyChain::start() &&
{
    const auto chain = std::make_shared<const KeyChain>(std::move(*this));
    manageCustomAction(chain, chain->touchMap["customActionKey"].asString(), runSecondKey);
}

} // namespace obrin
