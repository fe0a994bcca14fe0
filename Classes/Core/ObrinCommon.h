#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Value.h"

namespace obrin {

class Node;
class Sprite;

/// What a support mail is about.
enum class CustomerInfo { Bug, Mystery, Mail };

/// The app's texts, and the small touches that its screens share.
class ObrinCommon {
public:
    ObrinCommon() = delete;

    // Texts

    /// The key's text in every language.
    static const ValueMap& getAppTextMap(std::string_view key);
    /// In the device's language, with no fallback to another.
    static std::string getSystemMessage(std::string_view key);
    /// The next of the loading screen's tips.
    static std::string getTalkMessage();
    /// The body of a support mail, URL-encoded.
    static std::string getCustomerInfo(CustomerInfo kind);

    /// Mostly 3, sometimes 2, rarely 5.
    static int getRandomCoins();
    /// Creates the folder when it is missing.
    static std::string getDataListPath();
    /// Whether `version` is later than `other`, by major and minor number.
    static bool isNewAppVersion(std::string_view version, std::string_view other);

    // Asking for leave to send notifications, which only iOS needs

    static void showNativeNotificationAlert();
    static void showNotificationAlert(Node* node, bool okOnly);

    // Looks

    /// Tiles the node with keyholes.
    static void addBackGroundImages(Node* node);
    /// Lays a pulsing frame over the node, once however often it is called.
    static void runFrameAniamtion(Node* node, std::string_view frameName, bool visible = true);
    /// Puts a badge on the node's upper left corner, once however often it is called.
    static Sprite* addBadgeSprite(Node* node, double size);
    static Sprite* addBadgeSprite(Node* node, double width, double height);
    static Sprite* addBadgeSprite(Node* node, std::string_view frameName, bool bounce, double width, double height);
    static void removeBadgeSprite(Node* node);
    static Sprite* createBorderSprite(Size size, double border);
    static Sprite* createLineSprite(double length);
    static void setGrayScale(Sprite* sprite);
    /// Squashes and stretches the node about `scale`: first sideways when `wide`, else first upwards.
    static Action createBounceAction(Node* node, double duration, double amount, double scale, bool wide);
    /// Confetti over the node; a duration of -1 never ends.
    static void clearParticleAction(Node* node, double duration);
};

} // namespace obrin
