// The network time client against a fake time server on loopback: a good reply, the rejected
// replies and a server that never answers.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "services/time/ServerTimeEntity.h"
#include "services/time/StandardServerTimeGetter.h"
#include "services/time/TimeUtc.h"

namespace {

using namespace std::chrono_literals;
using Packet = StandardServerTimeGetter::Packet;

// Drives the network time client over real UDP sockets, with a small server thread on loopback in
// place of a public time server. Reply builds the bytes, FakeTimeServer sends them back for each
// request, and the getter turns them into a time or throws NetworkTimeError. The server must exist
// before the getter, because the getter needs the port the system chose. Further cases check the
// timestamp conversion without a socket, and the entity that turns the thrown error into a false
// result with a text.
constexpr uint32_t NEW_YEAR_2024_NTP = 3913056000u;
// The fraction counts units of 1/2^32 second, so 0x80000000 / 2^32 = 0.5, shown as .500 in the
// expected text.
constexpr uint32_t HALF_SECOND = 0x8000'0000u;

// Builds a server packet that is zero except for the fields given. The first byte joins version 3
// (0x18) with the mode, so mode 4 gives 0x1C. Writes past the requested size are skipped, which
// allows short packets: at 40 bytes the whole transmit time, bytes 40 to 47, is missing.
std::vector<uint8_t> Reply(uint8_t mode, uint8_t stratum, uint32_t seconds, uint32_t fraction, size_t size = 48) {
    std::vector<uint8_t> bytes(size, 0);
    if (size > 0) bytes[0] = static_cast<uint8_t>(0x18 | mode);  // version 3
    if (size > 1) bytes[1] = stratum;
    auto put = [&](size_t at, uint32_t v) {
        // Most significant byte first, as network order requires: i = 0 shifts by 24, i = 3 by 0.
        for (int i = 0; i < 4; ++i)
            if (at + i < size) bytes[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    put(40, seconds);
    put(44, fraction);
    return bytes;
}

// Answers each request with the given bytes, or not at all when there are none.
class FakeTimeServer {
public:
    explicit FakeTimeServer(std::vector<uint8_t> reply) : _reply(std::move(reply)) {
        _fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so test runs side by side do not collide;
        // getsockname below reads back which one it was.
        address.sin_port = 0;
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, once the socket is bound and the port is known, since Serve uses the
        // socket at once.
        _thread = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends the loop, the join waits for it, and only then is the
    // socket closed, so Serve never polls a closed descriptor.
    ~FakeTimeServer() {
        _stop = true;
        _thread.join();
        ::close(_fd);
    }
    uint16_t Port() const { return _port; }
    // The last packet received. It is stored before the reply is sent, so a test that has its
    // answer can look at what the client asked.
    std::vector<uint8_t> request;

private:
    void Serve() {
        while (!_stop) {
            pollfd p{_fd, POLLIN, 0};
            // The 20 ms limit bounds how long the destructor waits for the thread to notice the
            // stop flag when no request arrives.
            if (::poll(&p, 1, 20) <= 0) continue;
            uint8_t buffer[512];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t n = ::recvfrom(_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (n < 0) continue;
            request.assign(buffer, buffer + n);
            // With no reply bytes the request is still taken and recorded, but the client hears
            // nothing and has to run into its own timeout.
            if (!_reply.empty())
                ::sendto(_fd, _reply.data(), _reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    std::vector<uint8_t> _reply;
    int _fd = -1;
    uint16_t _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

TEST(NtpClient, GoodReplyGivesTheTransmitTimeAndTheRequestIsAClientPacket) {
    FakeTimeServer server(Reply(4, 2, NEW_YEAR_2024_NTP, HALF_SECOND));
    const StandardServerTimeGetter getter("127.0.0.1", server.Port(), 500ms);
    const UtcTime time = getter.GetNetworkTime();
    EXPECT_EQ(TimeUtc::IsoText(time), "2024-01-01 00:00:00.500");
    ASSERT_EQ(server.request.size(), 48u);
    // 0x1B is 0x18 for version 3 joined with 3 for client mode; the rest of the request stays
    // zero.
    EXPECT_EQ(server.request[0], 0x1B);
    for (size_t i = 1; i < 48; ++i) EXPECT_EQ(server.request[i], 0) << i;
}

// Each case breaks one thing in an otherwise good reply, or sends none, and looks for the part of
// the message that names it. That way a reply rejected for the wrong reason also fails the test.
TEST(NtpClient, RejectedRepliesAndSilenceRaiseErrors) {
    struct Case {
        const char* name;
        std::vector<uint8_t> reply;
        const char* messagePart;
    };
    const Case cases[] = {
        {"client mode", Reply(3, 2, NEW_YEAR_2024_NTP, 0), "mode 3"},
        {"stratum 0 (kiss of death)", Reply(4, 0, NEW_YEAR_2024_NTP, 0), "stratum 0"},
        {"stratum 16", Reply(4, 16, NEW_YEAR_2024_NTP, 0), "stratum 16"},
        {"short", Reply(4, 2, NEW_YEAR_2024_NTP, 0, 40), "40 bytes"},
        {"no transmit time", Reply(4, 2, 0, 0), "without a transmit time"},
        {"no answer", {}, "within 150 ms"},
    };
    for (const auto& c : cases) {
        FakeTimeServer server(c.reply);
        const StandardServerTimeGetter getter("127.0.0.1", server.Port(), 150ms);
        const auto started = std::chrono::steady_clock::now();
        try {
            getter.GetNetworkTime();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const NetworkTimeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.name << ": " << e.what();
        }
        // Far above the 150 ms timeout, so a slow machine passes but a client that waits without
        // end is caught.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << c.name;
    }
}

TEST(NtpClient, UnresolvableHostRaisesAnError) {
    // The .invalid top-level domain is reserved and never resolves, so the failure comes from the
    // name lookup.
    const StandardServerTimeGetter getter("no-such-host.invalid", 123, 150ms);
    EXPECT_THROW(getter.GetNetworkTime(), NetworkTimeError);
}

TEST(NtpClient, TimestampConversion) {
    struct Case {
        uint32_t seconds, fraction;
        const char* text;
    };
    // The rows around the wrap are consecutive seconds: 0xFFFFFFFF ends at 06:28:15 and 0
    // continues at 06:28:16. A count of 100 is then 100 seconds later, 06:29:56, and not a date in
    // 1900.
    const Case cases[] = {
        {NEW_YEAR_2024_NTP, HALF_SECOND, "2024-01-01 00:00:00.500"},
        {NEW_YEAR_2024_NTP, 0xFFFF'FFFFu, "2024-01-01 00:00:00.999"},  // truncated, not rounded
        {0xFFFF'FFFFu, 0, "2036-02-07 06:28:15.000"},
        // After the 32-bit seconds wrap in 2036 the count starts again from 0.
        {0, 0, "2036-02-07 06:28:16.000"},
        {100, 0, "2036-02-07 06:29:56.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtc::IsoText(StandardServerTimeGetter::FromNtpTimestamp(c.seconds, c.fraction)), c.text)
            << c.seconds;
}

TEST(NtpClient, ServerEntityTurnsErrorsIntoFailedAnswers) {
    FakeTimeServer server({});
    ServerTimeEntity entity(StandardServerTimeGetter("127.0.0.1", server.Port(), 100ms));
    UtcTime time;
    std::string error;
    // The entity must not let the exception out: it answers false and passes the client's message
    // through the error text.
    EXPECT_FALSE(entity.TryGetUtcNow(time, error));
    EXPECT_NE(error.find("within 100 ms"), std::string::npos) << error;

    ServerTimeEntity switchedOff(StandardServerTimeGetter("", 123));
    EXPECT_FALSE(switchedOff.CanGetUtcNow());
}

}  // namespace
