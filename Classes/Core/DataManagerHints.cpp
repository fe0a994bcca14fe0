/*
 * Decides which flag the hints should lead the player to, reads that flag's hints from the title's
 * flag data, and keeps track of the hints already opened. setFlagIDForHint moves hintFlagID_, and
 * the methods that fetch hints, their title and the answer's picture read the entry of that flag,
 * so it has to be up to date before they are asked. Opened hints live in releasedHints_, which is
 * saved after each release and filled again by loadReleasedHintData.
 */
#include "Classes/Core/DataManager.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DebugManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/StoredSettings.h"

namespace obrin {
namespace {

constexpr std::int64_t secondsUntilHintOffer = 300;

/// Titles up to this version show a solved gadget only where their data asks for it.
constexpr int lastInsecureCodingVersion = 1;

constexpr std::pair<std::string_view, HintType> namedHintTypes[]{
    {"commentary", HintType::Commentary},
    {"answer", HintType::Answer},
    {"location", HintType::Location},
    {"getItem", HintType::GetItem},
};

// Joins the flag's key and the hint's index, so that hint 0 of one flag is not taken for hint 0 of
// another.
std::string releasedHintKey(double flag, int index)
{
    return formatText("%s_%d", DataManager::getFlagIDKey(flag), index);
}

bool isAnswer(const Value& hint)
{
    return DataManager::getHintType(hint.asMap()) == HintType::Answer;
}

} // namespace

// The search includes the present hintFlagID_, so the flag stays as long as it is not raised, and
// it never moves to a lower ID. If every flag from there on is raised, the old value is kept.
void DataManager::setFlagIDForHint()
{
    for (double id : titleFlagIDs()) {
        if (id >= hintFlagID_ && !getEnableFlagWithFlagID(id)) {
            hintFlagID_ = id;
            return;
        }
    }
}

const ValueMap& DataManager::getFlagMapForFlag(double id) const
{
    return getFlagFileData()[getFlagIDKey(id)].asMap();
}

// Works on a copy, because the answers are erased from it and the flag data kept for the title
// must stay whole.
ValueVector DataManager::getHintArray(bool withAnswer) const
{
    ValueVector hints = getFlagMapForFlag(hintFlagID_)["hintArray"].asVector();
    if (!withAnswer)
        std::erase_if(hints, isAnswer);
    return hints;
}

// The three yes/no keys win over "type": a hint with isAnswer set and the type "location" is an
// Answer. A type name not in the table counts as none, and then useItemID decides.
HintType DataManager::getHintType(const ValueMap& hint)
{
    if (hint["isAnswer"].asBool())
        return HintType::Answer;
    if (hint["isCommentary"].asBool())
        return HintType::Commentary;
    if (hint["useCamera"].asBool())
        return HintType::UseCamera;

    const std::string typeName = hint["type"].asString();
    for (const auto& [name, type] : namedHintTypes) {
        if (name == typeName)
            return type;
    }
    return hint.has("useItemID") ? HintType::UseItem : HintType::Plain;
}

std::string DataManager::getHintTitle() const
{
    const Value& place = getFlagMapForFlag(hintFlagID_)["place"];
    if (place.isNull())
        return "HINT";
    if (std::string title = place[Common::getLocalizeCode()].asString(); !title.empty())
        return title;
    logInfo("ヒントtitleが空なので英語版を入れます");
    return place["en"].asString();
}

const ValueMap& DataManager::getUseImageInHintValueMap(const ValueMap& hint)
{
    return hint["useImage_hint"].asMap();
}

// Gives the first answer in the list, so a second answer under the same flag has no effect here.
const ValueMap& DataManager::getUseImageInAnswerValueMap() const
{
    for (const Value& hint : getFlagMapForFlag(hintFlagID_)["hintArray"].asVector()) {
        if (isAnswer(hint))
            return hint.asMap();
    }
    return ValueMap::none();
}

void DataManager::setReleasedHintIndex(int index)
{
    releasedHints_.set(releasedHintKey(hintFlagID_, index), 1);
    saveReleasedHintData();
}

bool DataManager::isReleasedHint(int index, double flag) const
{
    return releasedHints_[releasedHintKey(flag, index)].asBool();
}

// Returns the index of the last hint in the unbroken run from 0, not a count. With hints 0, 1 and
// 3 released and a count of 4 the result is 1; with hint 0 still closed it is -1.
int DataManager::getReleasedHintNum(double flag, int count) const
{
    int released = 0;
    while (released < count && isReleasedHint(released, flag))
        ++released;
    return released - 1;
}

void DataManager::loadReleasedHintData()
{
    if (DebugManager::getInstance()->getBuildMode() == BuildMode::Debug) {
        logInfo("%s debug modeはヒントを起動毎にリセットします", "loadReleasedHintData");
        releasedHints_.clear();
        return;
    }
    releasedHints_ = readPlayData(dataFiles::releasedHints).asMap();
}

void DataManager::saveReleasedHintData() const
{
    logInfo("解放ヒントのデータを書き出します");
    savePlayData(dataFiles::releasedHints, releasedHints_);
}

// A "secure" entry in the data wins over the coding version; without one, version 2 is secure and
// version 1 is not. Either way the answer's enFlagID must be raised too.
bool DataManager::getIsSecureAnswer(const Value& answer) const
{
    const Value& stated = answer["secure"];
    const bool secure = stated.isNull() ? getCodingVersion() > lastInsecureCodingVersion : stated.asBool();
    return secure && getEnableFlagWithFlagID(answer["enFlagID"].asDouble());
}

// Returns true at most once until isAutoPromoteHint_ is reset, since the first true also sets that
// member. At 300 seconds after enFlagTime_ the result is still false, at 301 it is true.
bool DataManager::checkAutoPromoteHint()
{
    if (isAutoPromoteHint_ || StoredSettings::getInstance()->get("dontshowautopromote").asBool())
        return false;

    const std::int64_t elapsed = wallClock::now() - enFlagTime_;
    logInfo("%s 経過時間 %ld", "checkAutoPromoteHint", elapsed);
    isAutoPromoteHint_ = elapsed > secondsUntilHintOffer;
    return isAutoPromoteHint_;
}

} // namespace obrin
