#pragma once
// A simple network time client: one NTP request over UDP to a server pool, answered with the
// server's transmit time. Blocking; every failure (resolver, socket, time-out, rejected reply) is
// thrown as NetworkTimeError.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "services/time/TimeUtc.h"

class NetworkTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StandardServerTimeGetter {
public:
    static constexpr const char* DEFAULT_POOL_HOST = "pool.ntp.org";
    static constexpr uint16_t NTP_PORT = 123;
    static constexpr std::chrono::milliseconds TIMEOUT{2000};
    static constexpr size_t PACKET_SIZE = 48;
    using Packet = std::array<uint8_t, PACKET_SIZE>;

    explicit StandardServerTimeGetter(std::string host = DEFAULT_POOL_HOST, uint16_t port = NTP_PORT,
                                      std::chrono::milliseconds timeout = TIMEOUT)
        : _host(std::move(host)), _port(port), _timeout(timeout) {}

    const std::string& Host() const { return _host; }
    uint16_t Port() const { return _port; }
    std::chrono::milliseconds Timeout() const { return _timeout; }

    // The server's time. Throws NetworkTimeError.
    UtcTime GetNetworkTime() const;

    // Leap indicator 0, version 3, mode 3 (client); everything else zero.
    static Packet BuildRequest();
    // The transmit time of a reply, or none with the reason when the reply fails the checks
    // (48 bytes, mode 4, stratum 1–15, a transmit time that is not zero).
    static std::optional<UtcTime> ReadReply(std::span<const uint8_t> reply, std::string& whyRejected);
    // An NTP timestamp as UTC. Seconds with the top bit clear belong to the era that starts in
    // 2036 (the 32-bit seconds wrap then), so the result stays right after the wrap.
    static UtcTime FromNtpTimestamp(uint32_t seconds, uint32_t fraction);

private:
    std::string _host;
    uint16_t _port;
    std::chrono::milliseconds _timeout;
};
