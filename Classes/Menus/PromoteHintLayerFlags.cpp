/*
 * Puts flags into the state that a hint's picture has to show, and afterwards gives them back
 * their former values. Each change first stores the old value in one of two lists, one for
 * temporary flags and one for other flags; resetFlagOnHint works both off backwards and empties
 * them. Each use of enableFlagOnHint must therefore be followed by the reset, or the changed flags
 * stay in force for the player.
 */
#include "Classes/Menus/PromoteHintLayer.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Backwards.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {

void PromoteHintLayer::enableFlagOnHint(const ValueMap& hint, bool onItem, int id)
{
    if (!onItem && (hint.has("shelfIndex") || hint.has("shelfID"))) {
        // needShelfID takes precedence, yet by itself it opens no shelf, because the condition
        // above asks for one of the other two keys.
        const std::string_view shelf = hint.has("needShelfID")  ? "needShelfID"
                                       : hint.has("shelfIndex") ? "shelfIndex"
                                                                : "shelfID";
        openShelf(id, hint[shelf].asInt());
    }

    const auto setFromMap = [this](const Value& flag) {
        setTemporaryFlagForPicture(flag["key"].asString(), flag["value"].asInt());
    };
    if (hint.has("setTemporaryFlags"))
        std::ranges::for_each(titleRange::listIn(hint["setTemporaryFlags"].asVector(), "hint", "setTemporaryFlags"),
                              setFromMap);
    else if (hint.has("setTemporaryFlag"))
        setFromMap(hint["setTemporaryFlag"]);

    if (const Value& flag = hint["setOtherFlag"]; !flag.isNull()) {
        DataManager* data = DataManager::sharedManager();
        const std::string key = flag["key"].asString();
        savedOtherFlags_.push_back({key, data->getOtherFlag(key)});
        logInfo("強制フラグセット %s %d", key, savedOtherFlags_.back().value.asInt());
        data->setOtherFlag(key, flag["value"].asInt());
    }
}

void PromoteHintLayer::openShelf(int back, int shelf)
{
    constexpr ShowType view = ShowType::HintPreview;
    const ValueMap& group = DataManager::sharedManager()->getCustomSupplementsMap("switchSprites", back, false);
    const std::string header = SupplementsManager::getSupplementHeaderName(group, back);
    const std::string groupKey = group["temporaryFlagKey"].asString();

    // The number also counts an entry for which no gadget is made, so it stays the position in the
    // list. Of three entries with shelf 1, the first and third get their lowest state and the
    // second gets 1.
    for (int number = 0; const Value& entry : titleRange::listIn(group["sprites"].asVector(), "hint", "sprites")) {
        // Never shown: it is only asked for its flag's key.
        if (const SwitchSprite* gadget =
                SwitchSprite::create(entry.asMap(), boxSprite_, Value::null(), header, number, groupKey, view))
            setTemporaryFlagForPicture(gadget->getTemporaryKey(view), number == shelf ? 1 : gadget->getMinIndex());
        ++number;
    }
}

void PromoteHintLayer::setTemporaryFlagForPicture(const std::string& key, int value)
{
    DataManager* data = DataManager::sharedManager();
    savedTemporaryFlags_.push_back({key, data->getTemporaryFlag(key)});
    data->setTemporaryFlag(key, value);
}

void PromoteHintLayer::resetFlagOnHint()
{
    // Last to first, so that a key that was changed twice ends with the player's own value.
    DataManager* data = DataManager::sharedManager();
    // A key that had no value and was then set to 0 and to 1 is listed with null and 0. Backwards,
    // 0 is written and then the key is erased, which leaves it absent as before.
    for (const auto& [key, value] : backwards(savedTemporaryFlags_)) {
        if (value.isNull())
            data->eraseTemporaryFlag(key);
        else
            data->setTemporaryFlag(key, value.asString());
    }
    for (const auto& [key, value] : backwards(savedOtherFlags_)) {
        if (value.isNull())
            data->eraseOtherFlag(key);
        else
            data->setOtherFlag(key, value.asInt());
    }
    savedTemporaryFlags_.clear();
    savedOtherFlags_.clear();
}

} // namespace obrin
