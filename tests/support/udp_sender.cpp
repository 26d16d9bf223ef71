// SPDX-License-Identifier: GPL-3.0-or-later
#include "udp_sender.hpp"

#include "held_port.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace skerrow::test {

// Gives tests UDP sockets on this machine and ways to look at ports and descriptors. A UdpSender
// binds to the given source address and leaves the port at 0, so the kernel picks one; its
// datagrams go to the loopback address at the target port. freeUdpPort() and HeldPort get a port
// number the same way, but only HeldPort keeps its socket open and the port taken.
UdpSender::UdpSender(std::uint16_t port, const std::string& from)
    : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), port_(port) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local);
}

UdpSender::~UdpSender() {
    close(fd_);
}

// True only if the whole datagram was handed over; this does not show that anyone received it.
bool UdpSender::send(std::string_view bytes) const {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port_);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                  sizeof to) == static_cast<ssize_t>(bytes.size());
}

int openDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    // With five descriptors open before the call, the loop counts six.
    return count - 1;  // the iterator's own descriptor
}

std::uint16_t freeUdpPort() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    // Nothing holds the port from here on, so the caller should bind it soon.
    close(fd);
    return ntohs(address.sin_port);
}

HeldPort::HeldPort() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    // The address stays zero, meaning all local addresses, so a bind to loopback on this port
    // conflicts as well.
    address.sin_family = AF_INET;
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
}

void HeldPort::release() {
    // Makes a second call harmless, as when the destructor follows release(). Closing the same
    // number twice could hit a descriptor opened since.
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
}

bool udpPortInUse(std::uint16_t port) {
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line);  // header
    while (std::getline(table, line)) {
        // "  sl  local_address rem_address ...": the local address is "0100007F:C42E".
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        fields >> slot >> local;
        const auto colon = local.find(':');
        // The port is in hexadecimal: C42E is 50222. The table lists IPv4 sockets of all processes
        // in the network namespace, not just this one's.
        if (colon != std::string::npos && std::stoul(local.substr(colon + 1), nullptr, 16) == port) {
            return true;
        }
    }
    return false;
}

}  // namespace skerrow::test
