/*
 * Gathers log lines above Info and complaints added directly into one list, under a mutex, until
 * they are taken.
 */
#include "Tests/Replay/Driver/Complaints.h"

#include "Engine/Base/Log.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace obrin::replay {

Complaints::Complaints(bool echoesLog)
{
    setLogSink([this, echoesLog](LogLevel level, std::string_view line) {
        if (echoesLog)
            std::cerr << line << '\n';
        if (level != LogLevel::Info)
            add(std::string(line));
    });
}

Complaints::~Complaints()
{
    // The sink holds this object's address, so it must not outlive it.
    setLogSink({});
}

void Complaints::allow(std::string text)
{
    const std::scoped_lock lock(mutex_);
    allowed_.push_back(std::move(text));
}

void Complaints::add(std::string complaint)
{
    const std::scoped_lock lock(mutex_);
    const auto isPartOfIt = [&](const std::string& text) { return complaint.find(text) != std::string::npos; };
    // A repeat is dropped only until the next take, which empties the list; after that it is heard
    // again.
    if (std::ranges::none_of(allowed_, isPartOfIt) && std::ranges::find(heard_, complaint) == heard_.end())
        heard_.push_back(std::move(complaint));
}

std::vector<std::string> Complaints::take()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(heard_, {});
}

} // namespace obrin::replay
