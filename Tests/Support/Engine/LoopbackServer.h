#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace obrin {

/// Serves a folder over HTTP on this machine, one request at a time.
class LoopbackServer {
public:
    enum class Mood {
        Sound,
        /// Hangs up after half of the promised bytes.
        CutsOff,
        /// Sends half, and then waits for the client to hang up.
        Stalls,
        Fails,
        /// Sends at `bytesPerSecond` until the whole is sent, the client hangs up or the mood changes.
        Trickles,
    };

    explicit LoopbackServer(std::string folder);
    ~LoopbackServer();

    const std::string& url() const { return url_; }
    int requestCount() const { return requestCount_; }

    std::atomic<Mood> mood = Mood::Sound;
    std::atomic<int> bytesPerSecond = 1;

private:
    void serve(int connection);
    void trickle(int connection, std::string_view bytes) const;

    std::string folder_;
    std::string url_;
    int listener_ = -1;
    std::atomic<int> requestCount_ = 0;
    std::thread thread_;
};

} // namespace obrin
