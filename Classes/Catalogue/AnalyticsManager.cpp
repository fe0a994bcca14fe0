/*
 * Sends named events, user properties and clear statistics to Firebase, and takes over the variant
 * of the loading panel from the remote configuration. An event name is put together once and then
 * handed to both the release and the semi-debug route, each of which leaves it to `Common` whether
 * its build may send. The clear statistics depend on the play records: they are read to tell a
 * first clear from a later one, and to get the time and hints. The same clear counts also tell how
 * far the hard collection is from opening.
 */
#include "Classes/Catalogue/AnalyticsManager.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Engine/Base/Log.h"

#include <cmath>

namespace obrin {

namespace {

constexpr int normalStagesBeforeHard = 3;

const char* eventName(AnalyticsKeyType key)
{
    switch (key) {
    case AnalyticsKeyType::ClearTitle:
        return "ClearTitle";
    case AnalyticsKeyType::GetStamp:
        return "GetStamp";
    case AnalyticsKeyType::UnlockStage:
        return "UnlockStage";
    case AnalyticsKeyType::RegisterNotification:
        return "RegisterNotification";
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return "";
}

void sendEvent(std::string_view route, const std::string& name)
{
    logInfo("%s : 分析名は %s", route, name);
    FireBaseBridge::getInstance()->analyticsWithName(name);
}

} // namespace

void AnalyticsManager::sendAnalytics(AnalyticsKeyType key, std::string_view append)
{
    std::string name = eventName(key);
    // Without an addition the underscore is left out too, so the event is just "GetStamp", for
    // example.
    if (!append.empty()) {
        name.append("_").append(append);
    }
    logInfo("分析キー %s append:%s", name, append);
    sendFirebaseAnalyticsWithNameForDebug(name);
    sendFirebaseAnalyticsWithName(name);
}

void AnalyticsManager::sendFirebaseAnalyticsWithName(const std::string& name)
{
    Common::performProcessOnlyRelease([&] { sendEvent("sendFirebaseAnalyticsWithName", name); });
}

void AnalyticsManager::sendFirebaseAnalyticsWithNameForDebug(const std::string& name)
{
    Common::performProcessForSemiDebug(
        [&] { sendEvent("sendFirebaseAnalyticsWithNameForDebug", formatText("Debug_%s", name)); });
}

void AnalyticsManager::setUserProperty(const std::string& name, const std::string& value)
{
    Common::performProcessOnlyRelease([&] {
        logInfo("分析::ユーザプロパティ %s :%s を送信", name, value);
        FireBaseBridge::getInstance()->setUserProperty(name, value);
    });
}

void AnalyticsManager::fetchRemoteConfig(const std::string& key)
{
    const int value = FireBaseBridge::getInstance()->fetchRemoteConfig(key).asInt();
    // This is the only key whose value is kept. Other keys are fetched and logged, and change no
    // variant.
    if (key == "rectangleAD") {
        setRectangleAdType(RectangleAdType{value});
    }
    logInfo("%s key:%s value:%d", __func__, key, value);
}

void AnalyticsManager::sendClearData()
{
    const DataManager* data = DataManager::getInstance();
    // A title that is already recorded as cleared is not reported again, so a replay adds neither
    // a player nor its time.
    if (data->getPlayingRecordValueFromDataLists(dataFiles::titleRecords, recordKeys::cleared).asBool()) {
        return;
    }
    const std::string title = EscapeDataManager::getInstance()->getPlayTitleName();
    sendAnalytics(AnalyticsKeyType::ClearTitle, title);
    logInfo("%s", __func__);

    const std::string path =
        EscapeDataManager::getFirebaseDownloadDir() + "ClearData/" + EscapeDataManager::transformFileToDirectory(title);
    // The record is in seconds and the report in whole minutes, rounded to the nearest: 150
    // seconds are 2.5 minutes and are sent as 3.
    const double minutes = data->getRecordData(RecordType::StopTiming).asDouble() / 60;
    const FireBaseBridge::Amounts statistics{
        {"time", static_cast<int>(std::lround(minutes))},
        {"players", 1},
        {"hint", data->getRecordData(RecordType::HintUsed).asInt()},
    };
    FireBaseBridge::getInstance()->transactionPost(
        path, statistics, [](bool ok) { logInfo("sendClearData sended ClearData. success?%d", ok); });
}

int AnalyticsManager::getRestCountForReleaseHard(bool countNext) const
{
    // `countNext` includes a clear that is not in the records yet.
    const int clears = UserDataManager::getInstance()->getClearCount_Normal() + (countNext ? 1 : 0);
    // The whole division counts only full groups of titles: with 3 columns, 7 clears make 2 groups
    // and leave 1. The result falls below 0 once more is cleared than needed, so callers should
    // not expect it to stop at 0.
    return normalStagesBeforeHard - clears / EscapeDataManager::getStageColumnCount(CollectionMode::Normal);
}

} // namespace obrin
