#pragma once
// A simple network time client: one NTP request over UDP to a server pool, answered with the
// server's transmit time. Blocking; every failure (resolver, socket, time-out, rejected reply) is
// thrown as NetworkTimeError.
#include <netdb.h>
#include <netinet/in.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "services/time/TimeUtc.h"

namespace services {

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
    // Finds a host's addresses as getaddrinfo does (and its list is freed with freeaddrinfo); a test
    // gives one that answers without a name server.
    using AddressLookup = std::function<int(const char* host, const char* service, const addrinfo* hints,
                                            addrinfo** found)>;

    explicit StandardServerTimeGetter(std::string host = DEFAULT_POOL_HOST, uint16_t port = NTP_PORT,
                                      std::chrono::milliseconds timeout = TIMEOUT, AddressLookup lookup = ::getaddrinfo)
        : _host(std::move(host)), _port(port), _timeout(timeout), _lookup(std::move(lookup)) {}

    const std::string& Host() const { return _host; }
    uint16_t Port() const { return _port; }
    std::chrono::milliseconds Timeout() const { return _timeout; }

    // The server's time. Throws NetworkTimeError.
    UtcTime GetNetworkTime() const;
    // The two halves of GetNetworkTime, so a caller can bound the resolver on its own (it has
    // no time-out of its own). Both throw NetworkTimeError.
    sockaddr_in Resolve() const;
    UtcTime Exchange(const sockaddr_in& address) const;

    // Replies outside these are refused: a clock before this build was made, or more than
    // TRUSTED_YEARS after it, is a broken or hostile server, not the time (one reply saying 2099
    // would otherwise hold the daily gift back for decades).
    static constexpr int TRUSTED_YEARS = 5;
    static UtcTime EarliestTrustedTime();
    static UtcTime LatestTrustedTime();

    // Leap indicator 0, version 3, mode 3 (client); everything else zero.
    static Packet BuildRequest();
    // The transmit time of a reply, or none with the reason when the reply fails the checks
    // (48 bytes, mode 4, stratum 1–15, a transmit time that is not zero and within the trusted
    // years).
    static std::optional<UtcTime> ReadReply(std::span<const uint8_t> reply, std::string& whyRejected);
    // An NTP timestamp as UTC. Seconds with the top bit clear belong to the era that starts in
    // 2036 (the 32-bit seconds wrap then), so the result stays right after the wrap.
    static UtcTime FromNtpTimestamp(uint32_t seconds, uint32_t fraction);

private:
    std::string _host;
    uint16_t _port;
    std::chrono::milliseconds _timeout;
    AddressLookup _lookup;
};

}  // namespace services
