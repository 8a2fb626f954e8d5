/*
 * Fetches the time with one UDP request and turns the reply into a UtcTime. Resolve yields an IPv4
 * address, and Exchange sends the request to it and passes the received bytes to ReadReply. That
 * checks the packet's form before converting its transmit time, then holds the result against a
 * window counted from the build day. ReadReply reports a refusal through its return value and a
 * text, which Exchange turns into an exception.
 */
#include "services/time/StandardServerTimeGetter.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "hexfit/BuildDay.h"
#include "rules/save/DictionaryNumberText.h"

namespace services {

namespace {

// 1900-01-01 00:00:00 UTC, the NTP epoch, in Unix seconds.
constexpr int64_t NTP_EPOCH_UNIX_SECONDS = -2'208'988'800;
// One NTP era: 2^32 seconds, or 4,294,967,296,000 ms, about 136 years.
constexpr uint64_t ERA_MILLISECONDS = (uint64_t{1} << 32) * 1000;

// Owns the descriptor, so each throw in Exchange still closes it. Copying is deleted because two
// owners would close the same descriptor.
class Socket {
public:
    explicit Socket(int fd) : _fd(fd) {}
    ~Socket() {
        if (_fd >= 0) ::close(_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return _fd; }

private:
    int _fd;
};

struct AddressListFree {
    void operator()(addrinfo* list) const { ::freeaddrinfo(list); }
};

// Reads errno, so call it straight after the failing call.
std::string SystemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The caller must ensure that offset + 3 lies inside the span. Each byte is widened before the
// shift so that a high top byte does not shift into the sign of an int.
uint32_t ReadBigEndian32(std::span<const uint8_t> bytes, size_t offset) {
    return (uint32_t{bytes[offset]} << 24) | (uint32_t{bytes[offset + 1]} << 16) | (uint32_t{bytes[offset + 2]} << 8) |
           uint32_t{bytes[offset + 3]};
}

// Splits the time-out so that tv_usec stays below a million: 2500 ms becomes 2 s and 500,000 µs.
// For the socket options this feeds, a zero timeval means waiting without limit.
timeval ToTimeval(std::chrono::milliseconds timeout) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    return tv;
}

}  // namespace

StandardServerTimeGetter::Packet StandardServerTimeGetter::BuildRequest() {
    Packet request{};
    request[0] = 0x1B;
    return request;
}

UtcTime StandardServerTimeGetter::FromNtpTimestamp(uint32_t seconds, uint32_t fraction) {
    // The fraction counts 1/2^32 of a second, so 0x80000000 gives 500 ms. The product needs 64
    // bits.
    uint64_t milliseconds = uint64_t{seconds} * 1000 + (uint64_t{fraction} * 1000) / (uint64_t{1} << 32);
    // Seconds of 0 thus become Unix second 2,085,978,496, which is 2036-02-07 06:28:16 UTC,
    // instead of 1900.
    if ((seconds & 0x8000'0000u) == 0) milliseconds += ERA_MILLISECONDS;
    return UtcTime(std::chrono::seconds(NTP_EPOCH_UNIX_SECONDS) +
                   std::chrono::milliseconds(static_cast<int64_t>(milliseconds)));
}

std::optional<UtcTime> StandardServerTimeGetter::ReadReply(std::span<const uint8_t> reply, std::string& whyRejected) {
    // Must come first: the reads below index the span up to byte 47 without checks of their own.
    if (reply.size() != PACKET_SIZE) {
        whyRejected =
            "reply of " + NumberText::FormatInteger(static_cast<long long>(reply.size())) + " bytes instead of 48";
        return std::nullopt;
    }
    // The mode sits in the low three bits, so a first byte of 0x1C gives 4.
    const int mode = reply[0] & 0x07;
    if (mode != 4) {
        whyRejected = "reply in mode " + NumberText::FormatInteger(mode) + " instead of 4 (server)";
        return std::nullopt;
    }
    const int stratum = reply[1];
    // In NTP, stratum 0 marks a reply that carries no usable time, and 16 an unsynchronised
    // server.
    if (stratum < 1 || stratum > 15) {
        whyRejected = "reply with stratum " + NumberText::FormatInteger(stratum);
        return std::nullopt;
    }
    const uint32_t seconds = ReadBigEndian32(reply, 40);
    const uint32_t fraction = ReadBigEndian32(reply, 44);
    // Tested before the conversion, which would turn zero into a moment in 2036.
    if (seconds == 0 && fraction == 0) {
        whyRejected = "reply without a transmit time";
        return std::nullopt;
    }
    const UtcTime time = FromNtpTimestamp(seconds, fraction);
    if (time < EarliestTrustedTime()) {
        whyRejected = "reply with a time before this build (" + TimeUtc::IsoText(time) + ")";
        return std::nullopt;
    }
    if (time > LatestTrustedTime()) {
        whyRejected = "reply with a time more than " + NumberText::FormatInteger(TRUSTED_YEARS) +
                      " years after this build (" + TimeUtc::IsoText(time) + ")";
        return std::nullopt;
    }
    whyRejected.clear();
    return time;
}

UtcTime StandardServerTimeGetter::EarliestTrustedTime() {
    return UtcTime(std::chrono::seconds(int64_t{HEXFIT_BUILD_DAY_UNIX_SECONDS}));
}

UtcTime StandardServerTimeGetter::LatestTrustedTime() {
    // A year of 365.25 days, 31,557,600 s; five of them make a window of 157,788,000 s.
    constexpr int64_t YEAR_SECONDS = 365 * 86400 + 86400 / 4;
    return EarliestTrustedTime() + std::chrono::seconds(TRUSTED_YEARS * YEAR_SECONDS);
}

UtcTime StandardServerTimeGetter::GetNetworkTime() const { return Exchange(Resolve()); }

sockaddr_in StandardServerTimeGetter::Resolve() const {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const std::string port = NumberText::FormatInteger(_port);
    if (const int rc = _lookup(_host.c_str(), port.c_str(), &hints, &found); rc != 0 || !found) {
        throw NetworkTimeError("Could not resolve '" + _host + "': " + (rc != 0 ? ::gai_strerror(rc) : "no address"));
    }
    const std::unique_ptr<addrinfo, AddressListFree> addresses(found);
    sockaddr_in address{};
    // The length check guards the copy below. Only the first address of the list is used, and it
    // is copied because the list is freed on return.
    if (addresses->ai_addrlen != sizeof address)
        throw NetworkTimeError("Could not resolve '" + _host + "': no IPv4 address");
    std::memcpy(&address, addresses->ai_addr, sizeof address);
    return address;
}

UtcTime StandardServerTimeGetter::Exchange(const sockaddr_in& address) const {
    Socket socket(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    if (socket.Fd() < 0) throw NetworkTimeError(SystemError("Could not open a UDP socket"));
    const timeval timeout = ToTimeval(_timeout);
    if (::setsockopt(socket.Fd(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) != 0 ||
        ::setsockopt(socket.Fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0)
        throw NetworkTimeError(SystemError("Could not set the socket time-outs"));
    // Connecting a UDP socket sends nothing. It fixes the peer, so recv delivers only datagrams
    // from that address and port.
    if (::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw NetworkTimeError(SystemError(("Could not reach '" + _host + "'").c_str()));

    Packet packet = BuildRequest();
    const ssize_t sent = ::send(socket.Fd(), packet.data(), packet.size(), 0);
    if (sent != static_cast<ssize_t>(packet.size()))
        throw NetworkTimeError(SystemError("Could not send the time request"));

    // The buffer is reused for the reply; clearing it keeps request bytes from passing for
    // received ones.
    packet.fill(0);
    ssize_t received;
    do {
        received = ::recv(socket.Fd(), packet.data(), packet.size(), 0);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        // An expired SO_RCVTIMEO shows up as one of these codes, so it gets its own message.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            throw NetworkTimeError("No answer from '" + _host + "' within " +
                                   NumberText::FormatInteger(_timeout.count()) + " ms");
        throw NetworkTimeError(SystemError("Could not receive the time reply"));
    }

    std::string whyRejected;
    auto time = ReadReply(std::span<const uint8_t>(packet.data(), static_cast<size_t>(received)), whyRejected);
    if (!time) throw NetworkTimeError("Rejected time server " + whyRejected);
    return *time;
}

}  // namespace services
