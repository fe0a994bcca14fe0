/*
 * Keeps a record of what the game asks for in one journal, under the keys channels, scheduled and
 * topics. Each bridge call becomes one edit of that journal. Scheduling and cancelling meet in the
 * scheduled map, where the notification's id, written as text, is the key.
 */
#include "Host/System/Notifications.h"

#include "Engine/Base/Clock.h"

#include <algorithm>

namespace obrin::host {

Notifications::Notifications()
{
    bridge_.offer("createNotificationChannels",
                  [this](const Texts& ids, const Texts& names, const Texts& descriptions) {
                      createChannels(ids, names, descriptions);
                  });
    bridge_.offer("fireLocalNotification", [this](Text text, int seconds, int id, Text channel) {
        // The delay becomes a point in time, so the entry keeps its meaning when it is read later.
        const ValueMap notification{{"text", text}, {"time", wallClock::now() + seconds}, {"channel", channel}};
        journal_.edit([&](ValueMap& all) { all.edit("scheduled").editMap().set(std::to_string(id), notification); });
    });
    bridge_.offer("cancelLocalNotification", [this](int id) { cancel(id, id); });
    bridge_.offer("cancelAllLocalNotification", [this](int firstId, int lastId) { cancel(firstId, lastId); });
    bridge_.offer("subscribeToTopic", [this](const Texts& topics) { subscribe(topics); });
    bridge_.offer("subscribeToTopic", [this](Text topic) { subscribe({std::move(topic)}); });
}

void Notifications::createChannels(const Texts& ids, const Texts& names, const Texts& descriptions)
{
    journal_.edit([&](ValueMap& all) {
        // Stops at the shortest list: 3 ids, 3 names and 2 descriptions make two channels.
        for (std::size_t index = 0; index < std::min({ids.size(), names.size(), descriptions.size()}); ++index) {
            const ValueMap channel{{"name", names[index]}, {"description", descriptions[index]}};
            all.edit("channels").editMap().set(ids[index], channel);
        }
    });
}

void Notifications::cancel(int firstId, int lastId)
{
    journal_.edit([&](ValueMap& all) {
        ValueMap kept;
        for (const auto& [key, notification] : all["scheduled"].asMap()) {
            // Both ends belong to the range, so 10 to 12 drops 10, 11 and 12. The keys are
            // compared as numbers, since as text \"9\" would come after \"10\". With firstId above
            // lastId everything is kept.
            if (const int id = Value(key).asInt(); id < firstId || id > lastId) {
                kept.set(key, notification);
            }
        }
        all.set("scheduled", std::move(kept));
    });
}

void Notifications::subscribe(const Texts& topics)
{
    journal_.edit([&](ValueMap& all) {
        for (const std::string& topic : topics) {
            // The topic is the key, so subscribing twice leaves one entry.
            all.edit("topics").editMap().set(topic, true);
        }
    });
}

} // namespace obrin::host
