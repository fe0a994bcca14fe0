/*
 * Schedules and cancels local notifications through the host, creates the channels they belong to,
 * and subscribes to topics. A notification's id ties the parts together: it selects the channel
 * when the notification is fired and names it when it is cancelled. The channel table supplies the
 * ids, names and description keys for both uses.
 */
#include "Classes/Utils/NotificationBridge.h"

#include "Classes/Core/ObrinCommon.h"
#include "Classes/Utils/HostClass.h"
#include "Engine/Base/Log.h"

#include <array>

namespace obrin {

namespace {

namespace java {
constexpr HostClass host{"NotificationBridge"};
// Ids, names and descriptions.
constexpr auto createNotificationChannels =
    host.optional("createNotificationChannels", "([Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V");
// The text, the seconds from now, the id, the channel.
constexpr auto fireLocalNotification =
    host.optional("fireLocalNotification", "(Ljava/lang/String;IILjava/lang/String;)V");
constexpr auto cancelLocalNotification = host.optional("cancelLocalNotification", "(I)V");
// The first and the last id.
constexpr auto cancelAllLocalNotification = host.optional("cancelAllLocalNotification", "(II)V");
// Shares its host name with subscribeToTopic below; the array in the signature selects this
// overload.
constexpr auto subscribeToTopics = host.optional("subscribeToTopic", "([Ljava/lang/String;)V");
constexpr auto subscribeToTopic = host.optional("subscribeToTopic", "(Ljava/lang/String;)V");
} // namespace java

// The id and the name go to the host as written, while `descriptionKey` is looked up as a system
// message first.
struct Channel {
    const char* id;
    const char* name;
    const char* descriptionKey;
};

constexpr Channel stamps{"Stamps", "Stamps", "des_notification_stamp"};
constexpr Channel playingStages{"PlayingStages", "Playing Stages", "des_notification_playingstage"};
constexpr Channel freeStages{"FreeStages", "Free Stages", "des_notification_free_stage"};
// The order here must match that of getChannelIDs, because the host gets ids, names and
// descriptions as three separate arrays.
constexpr std::array channels{stamps, playingStages, freeStages};

// The range that cancelAllLocalNotification hands to the host. A notification given an id outside
// 1 to 22 is not covered by it, so a new id beyond the end means raising lastId.
constexpr int firstId = 1;
constexpr int lastId = 22;

} // namespace

void NotificationBridge::createNotificationChannels()
{
    ValueVector names;
    ValueVector descriptions;
    for (const Channel& channel : channels) {
        names.emplace_back(channel.name);
        descriptions.emplace_back(ObrinCommon::getSystemMessage(channel.descriptionKey));
    }
    // Entries with the same index describe one channel: index 1 holds "PlayingStages", "Playing
    // Stages" and the message for its key.
    java::createNotificationChannels.call({textArray(getChannelIDs()), names, descriptions});
}

std::vector<std::string> NotificationBridge::getChannelIDs()
{
    return {stamps.id, playingStages.id, freeStages.id};
}

std::string NotificationBridge::getChannelID(int id)
{
    // Both ends of the range belong to the playing stages. Every other id falls to the stamps
    // channel; the free stages channel is created but not chosen here.
    return id >= firstPlayingStageId && id <= lastPlayingStageId ? playingStages.id : stamps.id;
}

void NotificationBridge::fireLocalNotification(int seconds, const std::string& text, int id)
{
    logInfo("%s: %d秒後に通知発行", __func__, seconds);
    // The channel follows from the id, so callers choose it by the id they pass. The same id
    // serves cancelLocalNotification later.
    java::fireLocalNotification.call({text, seconds, id, getChannelID(id)});
}

void NotificationBridge::cancelLocalNotification(int id)
{
    java::cancelLocalNotification.call({id});
}

void NotificationBridge::cancelAllLocalNotification()
{
    java::cancelAllLocalNotification.call({firstId, lastId});
}

void NotificationBridge::registerRemoteNotificationSetting(const std::vector<std::string>& topics)
{
    for (const std::string& topic : topics) {
        logInfo("追加するトピックは%s", topic);
    }
    // The whole list goes over in one call, and an empty list is sent as an empty array.
    java::subscribeToTopics.call({textArray(topics)});
}

void NotificationBridge::subscribeToTopic(const std::string& topic)
{
    java::subscribeToTopic.call({topic});
}

} // namespace obrin
