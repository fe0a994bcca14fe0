/*
 * Serves the files of a folder over HTTP on the loopback address. The constructor listens and
 * starts a thread, which answers one connection after another until the destructor shuts the
 * listener down. The mood found at each request decides whether its reply is whole, an error, cut
 * short or left hanging.
 */
#include "Tests/Host/LoopbackServer.h"

#include "Engine/Base/Format.h"

#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace obrin {

LoopbackServer::LoopbackServer(std::string folder)
    : folder_(std::move(folder)), listener_(::socket(AF_INET, SOCK_STREAM, 0))
{
    ::setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one, which getsockname writes back for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener_, generic, size) != 0 || ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, generic, &size) != 0) {
        std::perror("loopback server");
        std::abort();
    }
    url_ = formatText("http://127.0.0.1:%d", ntohs(address.sin_port));
    thread_ = std::thread([this] {
        for (int connection = 0; (connection = ::accept(listener_, nullptr, nullptr)) >= 0; ::close(connection)) {
            serve(connection);
        }
    });
}

LoopbackServer::~LoopbackServer()
{
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown makes the waiting accept fail, which ends the loop; the listener is closed only
    // once the thread no longer uses it.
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
    std::string reply = formatText("HTTP/1.1 %s\r\nContent-Length: %d\r\n\r\n", status, body.size());
    if (method == "GET") {
        // The header still promises the whole length: of a body of 12 bytes, 6 follow.
        reply += now == Mood::CutsOff || now == Mood::Stalls ? body.substr(0, body.size() / 2) : body;
    }
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    // Holds the connection open until the client leaves; the destructor waits for that too.
    while (now == Mood::Stalls && ::read(connection, &letter, 1) == 1) {
    }
}

} // namespace obrin
