/*
 * Defines the methods of "NativeBridge" that the game asks about its device. Most answers are
 * fixed, while the language and the tablet flag are looked up at each call, so a test can change
 * them at any time. Vibrations and shared texts are recorded in the object for the test to read.
 */
#include "Tests/Support/Game/StandInDevice.h"

#include "Engine/Platform/Device.h"
#include "Engine/Platform/HostMethods.h"

namespace obrin {
namespace {

constexpr std::string_view givesText = "()Ljava/lang/String;";

void define(std::string_view name, std::string_view signature, MethodTable::Method method)
{
    HostMethods::getInstance()->define({"NativeBridge", name, signature}, std::move(method));
}

// The answer is moved into the function, which gives it whatever the arguments are.
MethodTable::Method always(Value answer)
{
    return [answer = std::move(answer)](const ValueVector&) { return answer; };
}

} // namespace

StandInDevice::StandInDevice()
{
    define("getCurrentLanguage", givesText, [](const ValueVector&) { return Device::getInstance()->language; });
    define("isTablet", "()Z", [this](const ValueVector&) { return isTablet; });
    define("isOnline", "()Z", always(true));
    define("availableStorageMB", "()I", always(10'000));
    define("getDeviceName", givesText, always("Test device"));
    define("getDeviceModel", givesText, always("Test model"));
    define("getOSVersion", givesText, always("14"));
    define("getDeviceOSVersion", givesText, always("14"));
    define("createUUID", givesText, always("12345678-1234-4234-8234-123456789012"));

    const auto vibrate = [this](const ValueVector&) {
        ++vibrations;
        return Value();
    };
    // A method is found by name and signature together, so both forms need a definition; they
    // share one counter.
    define("vibration", "()V", vibrate);
    define("vibration", "(Z)V", vibrate);
    define("postTweet", "(Ljava/lang/String;)V", [this](const ValueVector& arguments) {
        // Holds the latest text only; each call replaces the one before.
        sharedText = valueAt(arguments, 0).asString();
        return Value();
    });
}

} // namespace obrin
