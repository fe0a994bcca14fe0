/*
 * Brings an older user record up to the present shape, in steps that each leave a flag behind. Old
 * settings are taken over first, then the coins are split and encoded, and at last the switches
 * move to SettingDataManager. migration() saves the record at the end if a step ran.
 */
#include "Classes/Catalogue/UserDataManager.h"

#include "Classes/Catalogue/UserRecordKeys.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/SettingDataManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/StoredSettings.h"

namespace obrin {

// Each step brings a record of an older version one shape further, and runs once.
void UserDataManager::migration()
{
    // The order counts. The first step can bring in the flags of the two coin steps, which are
    // then skipped, and encodeCoins() reads the free coins that splitCoins() has just written.
    constexpr std::pair<const char*, void (UserDataManager::*)()> steps[]{
        {"migration_5_5", &UserDataManager::adoptStoredSettings},
        {"migration_coin", &UserDataManager::splitCoins},
        {"migration_4_4", &UserDataManager::encodeCoins},
        {"migration_9_0", &UserDataManager::moveSettingsOut},
    };
    bool changed = false;
    for (const auto& [flag, step] : steps) {
        if (!getValueAsBool(flag)) {
            (this->*step)();
            record_.set(flag, true);
            changed = true;
        }
    }
    saveIf(changed);
}

void UserDataManager::adoptStoredSettings()
{
    const StoredSettings* stored = StoredSettings::getInstance();
    for (const std::string_view key : {userRecord::launchDate, userRecord::installVersion}) {
        if (const std::string text = stored->get(key).asString(); !text.empty()) {
            record_.set(key, text);
        }
    }
    for (const char* key : {"migration_4_2", "migration_bug_4_6", "migration_coin", "migration_4_4", "hardAlert",
                            "StopBGM", "StopSE", "StopVibe", "hideProgress", "reviewisdone_new", "PerformAllLoad"}) {
        // Only flags that are set are copied, so an unset one can't clear what the record already
        // holds.
        if (stored->get(key).asBool()) {
            record_.set(key, true);
        }
    }
    launchDate_ = record_[userRecord::launchDate].asDouble();
    reloadRestStampCount();
}

void UserDataManager::splitCoins()
{
    coinFree_ = Common::base64Encode(getValueAsString("coins"));
    record_.set(userRecord::freeCoins, decodeCoinSt(coinFree_));
    logInfo("migration : コイン数を無償分にmigrationしました.");
}

void UserDataManager::encodeCoins()
{
    logInfo("migration: ローカルコインを暗号化しました");
    const Coins plain{record_[userRecord::freeCoins].asInt(), record_[userRecord::paidCoins].asInt()};
    storeBalances(plain);
    // Entries are made just for balances above 0: 30 free and 0 paid coins give zombie_f 30 and no
    // zombie_p.
    if (plain.free > 0) {
        record_.set("zombie_f", plain.free);
    }
    if (plain.paid > 0) {
        record_.set("zombie_p", plain.paid);
    }
}

void UserDataManager::moveSettingsOut()
{
    logInfo("migration: SettingDataを分離");
    SettingDataManager* settings = SettingDataManager::getInstance();
    for (const char* key : {"StopSE", "StopBGM", "StopVibe", "hideProgress"}) {
        // A record that replaces a lost one knows nothing of the switches, and must not reset them.
        const ValueMap& source = record_.has(key) ? record_ : settings->getSettingMap();
        settings->setBoolValue(key, source[key].asBool());
        // Erased only after the read above, since source may be record_ itself.
        record_.erase(key);
    }
    settings->saveSettingData();
}

} // namespace obrin
