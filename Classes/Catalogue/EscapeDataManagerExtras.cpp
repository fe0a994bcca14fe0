/*
 * Answers questions the game puts to its catalogue lists and its downloaded app info: coins earned
 * at a spot, the questions with a tag, whether posting is open, which app version is needed, and
 * what the announcement says. The lists are read through lists(), while checkNeedUpdate reads
 * appInfoMap_, so the app info has to be set before that call. Both version checks end in
 * isSupportedVersion, which compares major and minor numbers only. The posting answer includes a
 * random draw and is kept in postable_.
 */
#include "Classes/Catalogue/EscapeDataManager.h"

#include "Classes/Catalogue/CatalogueLists.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Platform/Device.h"

#include <charconv>

namespace obrin {

namespace {

// The key under which the catalogue and the cloud keep what concerns this build of the game.
constexpr std::string_view platform = "android";

// Reading stops at the first character that is no digit, so "10.3" gives 10. Where no number can
// be read, as in "" or "v2", from_chars leaves the 0 in place.
int leadingNumber(std::string_view text)
{
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// A version without a dot gives its number twice.
std::pair<int, int> majorAndMinor(std::string_view version)
{
    const std::size_t dot = version.find('.');
    // "2.10.3" gives {2, 10}: the minor number is read from "10.3", and what follows the second
    // dot is ignored.
    return {leadingNumber(version), leadingNumber(dot == std::string_view::npos ? version : version.substr(dot + 1))};
}

bool allowsLanguage(const Value& languages)
{
    // No list of languages means no limit, whereas a list without the player's language closes
    // posting.
    if (languages.isNull()) {
        logInfo("ポストcountry制限が定義されていない : %s", platform);
        return true;
    }
    const std::string language = Common::getLocalizeCode();
    if (!ValueHelper::isContainsValue(languages.asVector(), language)) {
        logInfo("ポストcountryが不正");
        return false;
    }
    logInfo("ポストcountry : true %s", language);
    return true;
}

bool winsDraw(const Value& percent)
{
    if (percent.isNull()) {
        return true;
    }
    // With a percent of 30, the draws 0 to 29 win and 30 to 99 lose. So 0 never wins and 100
    // always does.
    const int drawn = randomInt(0, 99);
    logInfo("ポスト ratio:%d random:%d", percent.asInt(), drawn);
    if (drawn >= percent.asInt()) {
        logInfo("ポスト ratioによるpost不能");
        return false;
    }
    return true;
}

} // namespace

int EscapeDataManager::getCoinWithCoinSpot(CoinSpot spot)
{
    // There is no default: a value outside these cases reaches the log line below and earns
    // nothing.
    switch (spot) {
    case CoinSpot::None:
        return 0;
    case CoinSpot::UnlockMonthly:
        return 20;
    case CoinSpot::UnlockOther:
        return 10;
    case CoinSpot::PrePlay:
        return 15;
    case CoinSpot::Hint:
        return 2;
    }
    logInfo("不正です");
    return 0;
}

ValueVector EscapeDataManager::getAllQAVector() const
{
    return lists().questions;
}

ValueVector EscapeDataManager::getQAVector(QATag tag) const
{
    // This is a copy, so erasing from it leaves the catalogue's own questions whole. The remaining
    // entries keep their order.
    ValueVector entries = getAllQAVector();
    std::erase_if(entries, [tag](const Value& entry) {
        return !ValueHelper::isContainsValueAsInt(entry["tags"].asVector(), static_cast<int>(tag));
    });
    return entries;
}

bool EscapeDataManager::getPostableFromVersionPlist()
{
    // The draw is made once and its answer kept. Without this, a player could be let in by one
    // call and turned away by the next.
    if (!postable_) {
        postable_ = loadPostableFromVersionPlist();
    }
    return *postable_;
}

// The general switch comes first, then the limits for the platform. Missing limits leave posting
// open. The language is checked before the ratio, so no draw is made for a language that is shut
// out.
bool EscapeDataManager::loadPostableFromVersionPlist() const
{
    const Value& post = lists().post;
    if (!post["postable"].asBool()) {
        return false;
    }
    const Value& limits = post[platform];
    if (limits.isNull()) {
        logInfo("ポストos制限が定義されていない : %s", platform);
        return true;
    }
    return allowsLanguage(limits["country"]) && winsDraw(limits["ratio"]);
}

void EscapeDataManager::loadingAppInfoFromFireBase(std::function<void(bool)> done)
{
    // The callback keeps `this`, so the manager has to be there still when the answer arrives.
    const auto loaded = [this, done = std::move(done)](bool ok, const Value& info) {
        ValueHelper::dumpValue("didLoadAppInfo : ", info);
        // After a failure the former app info stays. The map is set before `done` runs, so `done`
        // can already call checkNeedUpdate.
        if (ok) {
            setAppInfoMap(info.asMap());
        }
        if (done) {
            done(ok);
        }
    };
    FireBaseBridge::getInstance()->loadingValue(getFirebaseDownloadDir() + "AppInfo", loaded);
}

bool EscapeDataManager::checkNeedUpdate() const
{
    const std::string& version = Device::getInstance()->appVersion;
    const std::string needed = appInfoMap_["NeedAppVersion"][platform].asString();
    logInfo("現在のアプリバージョンは%sです。必要なアプリバージョンは%s", version, needed);
    // Version 1.4 with 1.5 needed gives {1, 4} against {1, 5}, and so asks for an update. An equal
    // version does not.
    return !isSupportedVersion(version, needed);
}

bool EscapeDataManager::canPlayStageOnAppVersion(int index) const
{
    logInfo("%s", __func__);
    const Value& playable = getStageMapWithRowIndex(getRow(index))["playable_version"];
    // A stage that states no playable version counts as not playable, unlike the posting limits,
    // whose absence allows.
    if (playable.isNull()) {
        return false;
    }
    const std::string needed = playable[platform].asString();
    logInfo("%s need:%s", __func__, needed);
    return isSupportedVersion(Device::getInstance()->appVersion, needed);
}

bool EscapeDataManager::isSupportedVersion(std::string_view version, std::string_view needed)
{
    logInfo("%s : need %s vs %s", __func__, needed, version);
    // Pairs compare the major number first and the minor only when those are equal. As numbers,
    // 2.10 is above 2.9, which a comparison of the texts would turn round.
    return majorAndMinor(version) >= majorAndMinor(needed);
}

// The ratio and the delivery flag are handed on as they stand; no draw is made here.
AnnounceDetail EscapeDataManager::getAnnounceDetail()
{
    const Value announcement = getAnnounceValue();
    return {
        .text = Common::getLocalizeText(announcement["text"].asMap()),
        .url = announcement["url"].asString(),
        .delivery = announcement["delivery"].asBool(),
        .ratio = announcement["ratio"].asInt(),
    };
}

} // namespace obrin
