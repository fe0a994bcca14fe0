/*
 * Serves files below a folder over HTTP from a background thread, so that a client goes through a
 * real socket. The constructor binds a port, publishes it in `url_` and starts the thread, which
 * hands each accepted connection to `serve`. There the mood is read once and shapes the whole
 * reply; slow sending is left to `trickle`, which watches the mood again as it goes. The mood, the
 * rate and the request count are atomic because the owner's thread and the server's share them.
 */
#include "Tests/Support/Engine/LoopbackServer.h"

#include "Engine/Base/Format.h"

#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace obrin {

LoopbackServer::LoopbackServer(std::string folder)
    : folder_(std::move(folder)), listener_(::socket(AF_INET, SOCK_STREAM, 0))
{
    ::setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener_, generic, size) != 0 || ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, generic, &size) != 0) {
        std::perror("loopback server");
        std::abort();
    }
    // The port was left at zero, so bind picked a free one, and `getsockname` wrote it back into
    // `address`.
    url_ = formatText("http://127.0.0.1:%d", ntohs(address.sin_port));
    thread_ = std::thread([this] {
        for (int connection = 0; (connection = ::accept(listener_, nullptr, nullptr)) >= 0; ::close(connection)) {
            serve(connection);
        }
    });
}

LoopbackServer::~LoopbackServer()
{
    // A trickle stops at its next piece once the mood changes, and the shutdown makes the waiting
    // accept fail, which ends the loop. Both must come before the join. A stalled reply ends only
    // when its client hangs up.
    mood = Mood::Sound;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
}

void LoopbackServer::serve(int connection)
{
    std::string request;
    char letter = 0;
    while (!request.ends_with("\r\n\r\n") && ::read(connection, &letter, 1) == 1) {
        request += letter;
    }
    ++requestCount_;
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;

    std::ifstream file(folder_ + path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    const std::string body = file ? std::move(contents).str() : "Nothing here";
    const Mood now = mood;
    const char* status = now == Mood::Fails ? "503 Busy" : file ? "200 OK" : "404 Not Found";
    // The length promised is that of the whole body even when less follows: of 101 bytes, a reply
    // cut off sends 50.
    std::string reply = formatText("HTTP/1.1 %s\r\nContent-Length: %d\r\n\r\n", status, body.size());
    if (method == "GET" && now != Mood::Trickles) {
        reply += now == Mood::CutsOff || now == Mood::Stalls ? body.substr(0, body.size() / 2) : body;
    }
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    if (method == "GET" && now == Mood::Trickles) {
        trickle(connection, body);
    }
    while (now == Mood::Stalls && ::read(connection, &letter, 1) == 1) {
    }
}

} // namespace obrin

namespace obrin {

void LoopbackServer::trickle(int connection, std::string_view bytes) const
{
    // Twenty pieces a second, or one byte at a time when that is too fast.
    const int rate = std::max(bytesPerSecond.load(), 1);
    // At 200 bytes a second, 10 bytes go every 0.05 s; at 5, the division gives 0, so one byte
    // goes every 0.2 s.
    const std::size_t piece = std::max(rate / 20, 1);
    const auto pause = std::chrono::duration<double>(static_cast<double>(piece) / rate);
    for (std::size_t sent = 0; sent < bytes.size() && mood == Mood::Trickles; sent += piece) {
        const std::string_view next = bytes.substr(sent, piece);
        if (::send(connection, next.data(), next.size(), MSG_NOSIGNAL) < 0) {
            return;
        }
        std::this_thread::sleep_for(pause);
    }
}

} // namespace obrin
