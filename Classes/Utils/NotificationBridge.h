#pragma once

#include <string>
#include <vector>

namespace obrin {

/// Local notifications and push topics, through the host. Cancel an id before scheduling it again.
class NotificationBridge {
public:
    /// The ids of the reminders of a stage in progress, which have a channel of their own.
    static constexpr int firstPlayingStageId = 4;
    static constexpr int lastPlayingStageId = 9;

    static void createNotificationChannels();
    static std::vector<std::string> getChannelIDs();
    static std::string getChannelID(int id);

    static void fireLocalNotification(int seconds, const std::string& text, int id);
    static void cancelLocalNotification(int id);
    static void cancelAllLocalNotification();

    static void registerRemoteNotificationSetting(const std::vector<std::string>& topics);
    static void subscribeToTopic(const std::string& topic);

    // This platform asks for no permission.
    static bool isRegistNotification() { return true; }
    static void registerLocalNotificationSetting() {}
    static void logAllNotification() {}
};

} // namespace obrin
