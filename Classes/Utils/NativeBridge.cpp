/*
 * Offers the system's services as plain static functions, each resting on a host method listed at
 * the top. Most arguments pass straight through; the work done here is choosing the app to share
 * to, encoding text for a link, caching the language code, honouring the vibration setting and
 * replacing an answer that did not come. The language cache is the state held here, shared between
 * threads under its mutex.
 */
#include "Classes/Utils/NativeBridge.h"

#include "Classes/Core/SettingDataManager.h"
#include "Classes/Utils/HostClass.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Platform/Device.h"

namespace obrin {

namespace {

namespace java {
// A missing `required` method is logged as a warning when it is called; a missing `optional` one
// passes without a word.
constexpr HostClass host{"NativeBridge"};
constexpr auto openUrl = host.optional("openUrl", "(Ljava/lang/String;)V");
// Shares its host name with sharePicture. The signature tells the two overloads apart, so it must
// match the host's exactly.
constexpr auto shareText = host.optional("postTweet", "(Ljava/lang/String;)V");
constexpr auto sharePicture = host.required("postTweet", "(Ljava/lang/String;Ljava/lang/String;)V");
// The app's package, the text, the picture.
constexpr auto shareToApp = host.required("share", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
constexpr auto copyToClip = host.required("copyToClip", "(Ljava/lang/String;)V");
constexpr auto createPlusOneButton = host.optional("createPlusOneButton", "(FFFF)V");
constexpr auto removePlusOneButton = host.optional("removePlusOneButton", "()V");
constexpr auto getCurrentLanguage = host.optional("getCurrentLanguage", "()Ljava/lang/String;");
constexpr auto isTablet = host.required("isTablet", "()Z");
constexpr auto getOSVersion = host.required("getOSVersion", "()Ljava/lang/String;");
constexpr auto getDeviceName = host.required("getDeviceName", "()Ljava/lang/String;");
constexpr auto getDeviceModel = host.required("getDeviceModel", "()Ljava/lang/String;");
constexpr auto getDeviceOSVersion = host.required("getDeviceOSVersion", "()Ljava/lang/String;");
constexpr auto availableStorageMB = host.required("availableStorageMB", "()I");
constexpr auto isOnline = host.required("isOnline", "()Z");
constexpr auto createUUID = host.required("createUUID", "()Ljava/lang/String;");
constexpr auto transformThreeComma = host.required("transformThreeComma", "(F)Ljava/lang/String;");
constexpr auto vibration = host.optional("vibration", "()V");
// The overload of `vibration` that takes a flag, again told apart by its signature.
constexpr auto vibration3D = host.optional("vibration", "(Z)V");
} // namespace java

// Holds the language code for getCurrentLanguage. The mutex guards `code`, and an empty `code`
// means that no answer is stored yet.
struct LanguageCache : Singleton<LanguageCache> {
    std::mutex mutex;
    std::string code;
};

// The Android package that the host is to share to. Null stands for no particular app, and
// openShareMenu then takes the general way.
const char* packageOf(ShareType type)
{
    switch (type) {
    case ShareType::Twitter:
        return "com.twitter.android";
    case ShareType::Facebook:
        return "com.facebook.katana";
    case ShareType::Line:
        return "jp.naver.line.android";
    case ShareType::Sheet:
        break;
    }
    return nullptr;
}

// Works byte by byte, so a character of several bytes in UTF-8 becomes several escapes: a space
// gives %20, and "é" (C3 A9) gives %c3%a9. Letters, digits and the four marks - _ . ~ stay as they
// are.
std::string percentEncoded(std::string_view text)
{
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string encoded;
    for (const char byte : text) {
        const bool stays = unreserved.find(byte) != std::string_view::npos;
        // A plain char may be signed, so a byte from 0x80 up could be negative; the cast keeps it
        // between 0 and 255, which fits two hex digits.
        encoded += stays ? std::string(1, byte) : formatText("%%%02x", static_cast<unsigned char>(byte));
    }
    return encoded;
}

// Reads the setting at each call, so a change by the player counts from the next vibration on.
bool mayVibrate()
{
    return !SettingDataManager::getInstance()->getStopVibe();
}

} // namespace

void NativeBridge::openUrl(const std::string& url)
{
    java::openUrl.call({url});
}

void NativeBridge::openStore(const std::string& packageId)
{
    openUrl(formatText(appSetting(setting::storePageFormat), packageId));
}

void NativeBridge::openShareMenu(const std::string& text)
{
    java::shareText.call({text});
}

void NativeBridge::openShareMenu(const std::string& text, const std::string& picture)
{
    java::sharePicture.call({text, picture});
}

void NativeBridge::openShareMenu(ShareType type, const std::string& text, const std::string& picture)
{
    // ShareType::Sheet has no package and falls to the overload without a target app.
    if (const char* package = packageOf(type)) {
        java::shareToApp.call({package, text, picture});
    } else {
        openShareMenu(text, picture);
    }
}

void NativeBridge::openWithLINEText(const std::string& text)
{
    // The text becomes part of a link, so it is encoded first; a raw & or # in it could otherwise
    // end the text early.
    Device::getInstance()->openUrl(formatText(appSetting(setting::messengerTextFormat), percentEncoded(text)));
}

void NativeBridge::copyToClipBoard(const std::string& text)
{
    java::copyToClip.call({text});
}

void NativeBridge::createPlusOneButton(double x, double y, double width, double height)
{
    java::createPlusOneButton.call({x, y, width, height});
}

void NativeBridge::removePlusOneButton()
{
    java::removePlusOneButton.call();
}

std::string NativeBridge::getCurrentLanguage()
{
    LanguageCache* cache = LanguageCache::getInstance();
    // The lock lives as long as this `if`, so the mutex is free while the host is asked. Two
    // threads that come early may therefore both ask, and each stores its answer.
    if (const std::scoped_lock lock(cache->mutex); !cache->code.empty()) {
        return cache->code;
    }
    const Value code = java::getCurrentLanguage.ask();
    if (code.isNull()) {
        // "error" is not put into the cache, so the next call asks the host again.
        return "error";
    }
    const std::scoped_lock lock(cache->mutex);
    // The returned copy is made before the lock is let go, so no other thread can change the code
    // meanwhile.
    return cache->code = code.asString();
}

bool NativeBridge::isTablet()
{
    return java::isTablet.ask().asBool();
}

std::string NativeBridge::judgeID(const std::string& phoneId, const std::string& tabletId)
{
    return isTablet() ? tabletId : phoneId;
}

std::string NativeBridge::getOSVersion()
{
    return java::getOSVersion.ask().asString();
}

std::string NativeBridge::getDeviceName()
{
    return java::getDeviceName.ask().asString();
}

std::string NativeBridge::getDeviceModel()
{
    return java::getDeviceModel.ask().asString();
}

std::string NativeBridge::getDeviceOSVersion()
{
    return java::getDeviceOSVersion.ask().asString();
}

double NativeBridge::getDeviceOSVersionAsFloat()
{
    return Value(getDeviceOSVersion()).asDouble();
}

std::uint64_t NativeBridge::storageAvailableMb()
{
    logInfo("これからストレージの容量");
    return static_cast<std::uint64_t>(java::availableStorageMB.ask().asInt64());
}

bool NativeBridge::isOnline()
{
    return java::isOnline.ask().asBool();
}

std::string NativeBridge::createUUID()
{
    return java::createUUID.ask().asString();
}

std::string NativeBridge::transformThreeComma(double number)
{
    logInfo("これから3点カンマをつける");
    const Value grouped = java::transformThreeComma.ask({number});
    // Without the host's answer the number is written ungrouped and rounded to a whole one:
    // 1234567.8 gives "1234568".
    return grouped.isNull() ? formatText("%.0f", number) : grouped.asString();
}

void NativeBridge::vibration()
{
    if (mayVibrate()) {
        java::vibration.call();
    }
}

void NativeBridge::vibration3D(bool strong)
{
    if (mayVibrate()) {
        java::vibration3D.call({strong});
    }
}

void NativeBridge::showRequestTrackingAuthorizationAlert(const std::function<void()>& done)
{
    if (done) {
        done();
    }
}

} // namespace obrin
