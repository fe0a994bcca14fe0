/*
 * Answers the game's questions to the machine and carries out its small requests. The constructor
 * registers everything on one bridge, the actions first and then the facts. The helpers above it
 * keep no state, so each call asks the system afresh. A fact that cannot be read comes back as a
 * plain value, such as 0 megabytes or no network, not as an error.
 */
#include "Host/System/DesktopServices.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Director.h"
#include "Host/HostText.h"
#include "Host/Overlay/Toast.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <random>

namespace obrin::host {

namespace {

void openUrl(const std::string& url)
{
    if (!Device::getInstance()->openUrl(url)) {
        // Only the part before the query is logged; without a question mark, find gives npos and
        // substr keeps the whole address.
        logWarning("Cannot open %s", url.substr(0, url.find('?')));
    }
}

/// A desktop has no share sheet, so the text is left where the player can paste it from.
void share(const std::string& text)
{
    if (Device::getInstance()->copyToClipboard(text)) {
        // showToast belongs on the main thread, so it is handed over, and only once the copy has
        // succeeded.
        Director::getInstance()->runOnMainThread([] { showToast(hostText(HostText::Copied)); });
    }
}

utsname systemNames()
{
    // Zeroed first, so the names are empty texts if uname fails.
    utsname names{};
    ::uname(&names);
    return names;
}

int freeMegabytes()
{
    // The data folder is only made with the first save.
    std::filesystem::path folder = FileSystem::getInstance()->writablePath();
    std::error_code error;
    // Climbs to the nearest folder that exists, since space fails on a missing path. The second
    // test ends the climb at the root, which is its own parent.
    while (!std::filesystem::exists(folder, error) && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    const std::uintmax_t bytes = std::filesystem::space(folder, error).available;
    // The error is tested first because a failed query reports the largest possible number. The
    // shift turns bytes into megabytes, and the cap keeps the cast within int.
    return error ? 0 : static_cast<int>(std::min<std::uintmax_t>(bytes >> 20, INT_MAX));
}

bool hasNetwork()
{
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface may have no address at all, and then the pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // One comparison asks for two things: running is set and loopback is not.
        const bool isConnected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        found = isConnected && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(interfaces);
    return found;
}

std::string groupedFloat(float number)
{
    // Beyond what a whole number holds, and for NaN, the digits as they come.
    constexpr float wholeNumbers = 9e18F;
    // NaN fails the comparison too, so llround only gets numbers that fit in a long long.
    return std::abs(number) < wholeNumbers ? groupThousands(std::llround(number)) : formatText("%.0f", number);
}

/// A random UUID (version 4).
std::string createUuid()
{
    std::random_device entropy;
    // The count must stay below 32, the width of the shifted number.
    const auto bits = [&](int count) { return entropy() & ((1U << count) - 1); };
    // The fixed 4 is the version. Setting the top bit of 0x8000 over 14 random bits makes the
    // fourth group start with 8, 9, a or b, the variant that the standard asks for.
    return formatText("%04x%04x-%04x-4%03x-%04x-%06x%06x", bits(16), bits(16), bits(16), bits(12), 0x8000 | bits(14),
                      bits(24), bits(24));
}

} // namespace

DesktopServices::DesktopServices()
{
    offerActions();
    offerFacts();
}

void DesktopServices::offerActions()
{
    bridge_.offer("openUrl", openUrl);
    // Unlike share, this copies without showing a notice.
    bridge_.offer("copyToClip", [](const Text& text) { Device::getInstance()->copyToClipboard(text); });
    bridge_.offer("postTweet", share);
    bridge_.offer("postTweet", [](const Text& text, const Text& /*picture*/) { share(text); });
    bridge_.offer("share", [](const Text& /*app*/, const Text& text, const Text& /*picture*/) { share(text); });
    bridge_.accept<>("vibration");
    bridge_.accept<bool>("vibration");
    bridge_.accept<float, float, float, float>("createPlusOneButton");
    bridge_.accept<>("removePlusOneButton");
}

void DesktopServices::offerFacts()
{
    bridge_.offer("getCurrentLanguage", deviceLanguage);
    // The window has a phone's shape.
    bridge_.offer("isTablet", [] { return false; });
    bridge_.offer("getOSVersion", [] { return Text(systemNames().release); });
    bridge_.offer("getDeviceOSVersion", [] { return Text(systemNames().release); });
    bridge_.offer("getDeviceName", [] { return Text(systemNames().nodename); });
    bridge_.offer("getDeviceModel", [] { return formatText("%s %s", systemNames().sysname, systemNames().machine); });
    bridge_.offer("availableStorageMB", freeMegabytes);
    bridge_.offer("isOnline", hasNetwork);
    bridge_.offer("transformThreeComma", groupedFloat);
    bridge_.offer("createUUID", createUuid);
}

} // namespace obrin::host
