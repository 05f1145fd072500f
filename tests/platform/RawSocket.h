/*
 * Gives tests a loopback TCP port on which connections fail or get no answer. The constructor
 * binds the socket and optionally listens, Url builds addresses for the port, and the destructor
 * closes the descriptor, which the object alone owns.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace HttpTest {

// A TCP socket on 127.0.0.1 that refuses connections, or listens and never accepts.
class RawSocket {
public:
    explicit RawSocket(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        // The zeroed address asks for port 0, so the system picks a free one; getsockname then
        // writes the chosen port back into address.
        if (::bind(fd_, raw, size) != 0 || ::getsockname(fd_, raw, &size) != 0) throw std::runtime_error("bind");
        if (listening && ::listen(fd_, 8) != 0) throw std::runtime_error("listen");
        port_ = ntohs(address.sin_port);
    }
    ~RawSocket() { ::close(fd_); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    std::string Url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int fd_;
    int port_ = 0;
};

}  // namespace HttpTest
