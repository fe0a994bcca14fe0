#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace obrin {

enum class ShareType { Sheet = 0, Twitter = 1, Facebook = 2, Line = 3 };

/// The operating system's services, through the host.
class NativeBridge {
public:
    // Links and sharing

    static void openUrl(const std::string& url);
    static void openStore(const std::string& packageId);
    static void openShareMenu(const std::string& text);
    static void openShareMenu(const std::string& text, const std::string& picture);
    static void openShareMenu(ShareType type, const std::string& text, const std::string& picture);
    static void openWithLINEText(const std::string& text);
    static void copyToClipBoard(const std::string& text);
    static void createPlusOneButton(double x, double y, double width, double height);
    static void removePlusOneButton();

    // The device

    /// The system's language code, asked once a run; "error" when the host cannot tell.
    static std::string getCurrentLanguage();
    static bool isTablet();
    static std::string judgeID(const std::string& phoneId, const std::string& tabletId);
    static std::string getOSVersion();
    static std::string getDeviceName();
    static std::string getDeviceModel();
    static std::string getDeviceOSVersion();
    static double getDeviceOSVersionAsFloat();
    static std::uint64_t storageAvailableMb();
    static bool isOnline();
    static std::string createUUID();
    /// The number with its digits grouped by thousands.
    static std::string transformThreeComma(double number);

    /// Both keep still when the player has switched vibration off.
    static void vibration();
    static void vibration3D(bool strong = true);

    // These have work to do only on other platforms.

    static void openWithTwitter(const std::string& /*text*/, const std::string& /*picture*/) {}
    static void openWithFaceBook(const std::string& /*text*/, const std::string& /*picture*/) {}
    static void openWithLINE(const std::string& /*text*/) {}
    static int requestReview() { return 0; }
    static void openMyAppSetting() {}
    /// No prompt is needed here, so `done` runs at once.
    static void showRequestTrackingAuthorizationAlert(const std::function<void()>& done);
};

} // namespace obrin
