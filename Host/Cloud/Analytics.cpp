/*
 * Takes analytics calls from the bridge and keeps them in a journal: events are appended to a
 * bounded list, while the user id and the user properties are set by name.
 */
#include "Host/Cloud/Analytics.h"

#include "Engine/Base/Clock.h"

namespace obrin::host {

namespace {

constexpr std::size_t mostEvents = 1000;

} // namespace

Analytics::Analytics()
{
    bridge_.offer("analyticsWithName", [this](const Text& name) { record(name); });
    bridge_.offer("analyticsWithParameters",
                  [this](const Text& name, const Texts& keys, const Texts& values) { record(name, keys, values); });
    bridge_.offer("setUserID", [this](Text id) { journal_.edit([&](ValueMap& all) { all.set("userId", id); }); });
    bridge_.offer("setUserProperty", [this](Text name, Text value) {
        journal_.edit([&](ValueMap& all) { all.edit("properties").editMap().set(name, value); });
    });
}

void Analytics::record(const std::string& name, const Texts& keys, const Texts& values)
{
    ValueMap event{{"name", name}, {"time", wallClock::now()}};
    // Keys and values pair up by position and a surplus on either side is dropped, so three keys
    // with two values record two parameters.
    for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
        event.edit("parameters").editMap().set(keys[index], values[index]);
    }
    journal_.append("events", std::move(event), mostEvents);
}

} // namespace obrin::host
