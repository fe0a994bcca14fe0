#pragma once

#include <functional>
#include <stop_token>
#include <string>

namespace obrin::host {

/// How a transfer ended. The game gets the number as the storage error code.
enum class TransferResult { Done, NotFound, Unreachable, Interrupted, NotStored };

/// One blocking download over file, http or https.
struct Transfer {
    std::string url;
    /// Takes the next piece; false ends the transfer. Without it, the transfer only asks whether the file is there.
    std::function<bool(std::string_view bytes)> receive;
    /// Called at each new percent, with a fraction from 0 to 1.
    std::function<void(double fraction)> progress;
    /// A transfer that stays slower than this for the whole window fails as an unreachable server does, since a
    /// trickle would otherwise keep the player waiting for ever.
    struct LeastSpeed {
        long bytesPerSecond = 1024;
        long seconds = 30;
    } leastSpeed;

    TransferResult run(std::stop_token stop) const;
};

/// The path with every byte that a URL reserves, other than the slash, written as %XX.
std::string escapePath(std::string_view path);

} // namespace obrin::host
