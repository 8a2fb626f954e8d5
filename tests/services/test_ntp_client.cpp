// The network time client against a fake time server on loopback: a good reply, the rejected
// replies (the sane years included) and a server that never answers, asked off the calling thread.
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "hexfit/BuildDay.h"
#include "services/time/ServerTimeEntity.h"
#include "services/time/StandardServerTimeGetter.h"
#include "services/time/TimeEntity.h"
#include "services/time/TimeUtc.h"

using namespace services;

namespace {

using namespace std::chrono_literals;
using Packet = StandardServerTimeGetter::Packet;

// Runs the network time client against a small UDP server on loopback, or against a scripted
// address lookup, so no outside server is asked. Reply builds the packet, FakeTimeServer sends it
// from its own thread, and the getter either returns the time or throws NetworkTimeError.
// ServerTimeEntity is then tested on top of the getter, started with BeginUtcNow and polled until
// it stops being pending. Expected times are counted from the build day, since the client accepts
// a limited span after it.
constexpr uint32_t NEW_YEAR_2024_NTP = 3913056000u;
// 2099-01-01 and 2101-01-01 00:00:00 in NTP seconds (the era after the 2036 wrap).
constexpr uint32_t NEW_YEAR_2099_NTP = 1984930304u;
// In Unix time 2101 begins at 4133980800. Adding the 2208988800 seconds from 1900 to 1970 gives
// 6342969600, and taking off 2^32 leaves this value.
constexpr uint32_t NEW_YEAR_2101_NTP = 2048002304u;

// A day after the day this build was made, in NTP seconds (they wrap in 2036).
uint32_t BuildDayNtp(int64_t daysAfter) {
    // The sum is made in 64 bits and then cut to 32, which gives the same wrap as the protocol's
    // own seconds field.
    return static_cast<uint32_t>(int64_t{HEXFIT_BUILD_DAY_UNIX_SECONDS} + daysAfter * 86400 + 2'208'988'800);
}
// That day as the time the client reads.
UtcTime BuildDayTime(int64_t daysAfter, double fraction = 0) {
    return TimeUtc::FromUnixSeconds(double(HEXFIT_BUILD_DAY_UNIX_SECONDS + daysAfter * 86400) + fraction);
}
// The fraction counts in units of 1/2^32 second, so the top bit alone is 0.5.
constexpr uint32_t HALF_SECOND = 0x8000'0000u;

// Builds a server reply in which all but the mode, stratum and transmit time is zero. A smaller
// size cuts the packet off: with 40 bytes nothing of the transmit time, which begins at byte 40,
// is written.
std::vector<uint8_t> Reply(uint8_t mode, uint8_t stratum, uint32_t seconds, uint32_t fraction, size_t size = 48) {
    std::vector<uint8_t> bytes(size, 0);
    // The low three bits hold the mode: a server reply with mode 4 starts with 0x1C, a client
    // packet with mode 3 with 0x1B.
    if (size > 0) bytes[0] = static_cast<uint8_t>(0x18 | mode);  // version 3
    if (size > 1) bytes[1] = stratum;
    auto put = [&](size_t at, uint32_t v) {
        // Network byte order, highest byte first, with shifts of 24, 16, 8 and 0.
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
        // Port 0 lets the system pick a free one, so tests running side by side do not collide.
        // The number chosen is read back with getsockname.
        address.sin_port = 0;
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, when the socket is bound and the port known, because Serve uses the socket
        // at once.
        _thread = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends the loop, the join waits for it, and the socket is closed
    // when the thread no longer uses it.
    ~FakeTimeServer() {
        _stop = true;
        _thread.join();
        ::close(_fd);
    }
    uint16_t Port() const { return _port; }
    // Replies wait until Release().
    void Hold() { _holding = true; }
    void Release() { _holding = false; }
    bool Asked() const { return _asked; }
    // The last packet received, stored before the answer goes out; a test reads it once the getter
    // has returned.
    std::vector<uint8_t> request;

private:
    void Serve() {
        while (!_stop) {
            pollfd p{_fd, POLLIN, 0};
            // Waits 20 ms at most, so the thread sees _stop soon even when no request comes. A
            // time-out and an error both lead back to the check of the flag.
            if (::poll(&p, 1, 20) <= 0) continue;
            uint8_t buffer[512];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t n = ::recvfrom(_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (n < 0) continue;
            request.assign(buffer, buffer + n);
            // Set after the request is stored and before any holding, so a test can wait for the
            // request to arrive and then release the reply.
            _asked = true;
            while (_holding && !_stop) std::this_thread::sleep_for(1ms);
            if (!_reply.empty())
                ::sendto(_fd, _reply.data(), _reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    std::vector<uint8_t> _reply;
    int _fd = -1;
    uint16_t _port = 0;
    std::atomic<bool> _stop{false};
    // While this is set the server keeps the request unanswered. The waiting loop also watches
    // _stop, so a server that is never released can still be destroyed.
    std::atomic<bool> _holding{false};
    std::atomic<bool> _asked{false};
    std::thread _thread;
};

TEST(NtpClient, GoodReplyGivesTheTransmitTimeAndTheRequestIsAClientPacket) {
    FakeTimeServer server(Reply(4, 2, BuildDayNtp(400), HALF_SECOND));
    const StandardServerTimeGetter getter("127.0.0.1", server.Port(), 500ms);
    const UtcTime time = getter.GetNetworkTime();
    // Half a second is exact in both the packet and a double, so the times can be compared for
    // equality.
    EXPECT_EQ(time, BuildDayTime(400, 0.5));
    ASSERT_EQ(server.request.size(), 48u);
    // Version 3 and mode 3 in one byte, 0x18 | 3; the other 47 bytes must be zero.
    EXPECT_EQ(server.request[0], 0x1B);
    for (size_t i = 1; i < 48; ++i) EXPECT_EQ(server.request[i], 0) << i;
}

TEST(NtpClient, RejectedRepliesAndSilenceRaiseErrors) {
    struct Case {
        const char* name;
        std::vector<uint8_t> reply;
        const char* messagePart;
    };
    // The cases for mode, stratum and length carry a 2024 time that would be refused too, so they
    // also show that the header is judged before the time. 6 * 366 is 2196 days, past five years
    // whatever leap days fall between.
    const Case cases[] = {
        {"client mode", Reply(3, 2, NEW_YEAR_2024_NTP, 0), "mode 3"},
        {"stratum 0 (kiss of death)", Reply(4, 0, NEW_YEAR_2024_NTP, 0), "stratum 0"},
        {"stratum 16", Reply(4, 16, NEW_YEAR_2024_NTP, 0), "stratum 16"},
        {"short", Reply(4, 2, NEW_YEAR_2024_NTP, 0, 40), "40 bytes"},
        {"no transmit time", Reply(4, 2, 0, 0), "without a transmit time"},
        {"a time before this build", Reply(4, 2, NEW_YEAR_2024_NTP, 0), "before this build (2024-01-01"},
        {"a time after 2100", Reply(4, 2, NEW_YEAR_2101_NTP, 0), "5 years after this build (2101-01-01"},
        // One reply saying 2099 held the daily gift back for 72 years.
        {"a time in 2099", Reply(4, 2, NEW_YEAR_2099_NTP, 0), "5 years after this build (2099-01-01"},
        {"a time six years after this build", Reply(4, 2, BuildDayNtp(6 * 366), 0), "5 years after this build"},
        {"no answer", {}, "within 150 ms"},
    };
    for (const auto& c : cases) {
        FakeTimeServer server(c.reply);
        const StandardServerTimeGetter getter("127.0.0.1", server.Port(), 150ms);
        const auto started = std::chrono::steady_clock::now();
        try {
            // Returning normally is the failure here. An exception of another type is not caught
            // below and fails the test as well.
            getter.GetNetworkTime();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const NetworkTimeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.name << ": " << e.what();
        }
        // The time-out ends the wait (bounded loosely: a loaded machine may be slow to wake the thread).
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << c.name;
    }
}

// The lookups below answer without asking a name server: only numeric addresses reach getaddrinfo.
int Numeric(const char* address, const char* service, const addrinfo* hints, addrinfo** found) {
    addrinfo numeric = *hints;
    // With this flag getaddrinfo refuses anything but a numeric address, so it cannot go out to a
    // name server. The flag is set on a copy because the hints belong to the caller.
    numeric.ai_flags |= AI_NUMERICHOST;
    return ::getaddrinfo(address, service, &numeric, found);
}

TEST(NtpClient, UnresolvableHostRaisesAnError) {
    struct Case {
        const char* name;
        StandardServerTimeGetter::AddressLookup lookup;
        std::string message;
    };
    const Case cases[] = {
        {"unknown name", [](const char*, const char*, const addrinfo*, addrinfo**) { return EAI_NONAME; },
         std::string("Could not resolve 'no-such-host.invalid': ") + ::gai_strerror(EAI_NONAME)},
        {"name server down", [](const char*, const char*, const addrinfo*, addrinfo**) { return EAI_AGAIN; },
         std::string("Could not resolve 'no-such-host.invalid': ") + ::gai_strerror(EAI_AGAIN)},
        {"success without an address",
         [](const char*, const char*, const addrinfo*, addrinfo** found) {
             *found = nullptr;
             return 0;
         },
         "Could not resolve 'no-such-host.invalid': no address"},
        {"only an IPv6 address",
         [](const char*, const char* service, const addrinfo* hints, addrinfo** found) {
             addrinfo six = *hints;
             // Overrides the family the getter asked for; otherwise the numeric IPv6 address would
             // not resolve and the case would end as a failed lookup instead of a missing IPv4
             // address.
             six.ai_family = AF_INET6;
             return Numeric("::1", service, &six, found);
         },
         "Could not resolve 'no-such-host.invalid': no IPv4 address"},
    };
    for (const auto& c : cases) {
        const StandardServerTimeGetter getter("no-such-host.invalid", 123, 150ms, c.lookup);
        try {
            getter.GetNetworkTime();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const NetworkTimeError& e) {
            EXPECT_EQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(NtpClient, TheHostIsLookedUpForItsIpv4AddressAndThePortOfTheGetter) {
    FakeTimeServer server(Reply(4, 2, BuildDayNtp(400), 0));
    std::string askedHost, askedService;
    int askedFamily = -1;
    // The lookup notes what it was asked and then answers with the loopback server, so a made-up
    // host name still leads to a complete exchange.
    const StandardServerTimeGetter getter(
        "time.example", server.Port(), 2000ms,
        [&](const char* host, const char* service, const addrinfo* hints, addrinfo** found) {
            askedHost = host;
            askedService = service;
            askedFamily = hints->ai_family;
            return Numeric("127.0.0.1", service, hints, found);
        });
    EXPECT_EQ(getter.GetNetworkTime(), BuildDayTime(400));
    EXPECT_EQ(askedHost, "time.example");
    // getaddrinfo takes the service as text, so the port travels as a decimal string.
    EXPECT_EQ(askedService, std::to_string(server.Port()));
    EXPECT_EQ(askedFamily, AF_INET);
}

TEST(NtpClient, TimestampConversion) {
    struct Case {
        uint32_t seconds, fraction;
        const char* text;
    };
    // A fraction of 0xFFFFFFFF is just under a full second and shows as .999. Seconds 0xFFFFFFFF
    // and 0 come out one second apart, 06:28:15 and 06:28:16, so time runs on across the wrap.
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

TEST(NtpClient, TrustedYearsRunFromThisBuildForFiveYears) {
    EXPECT_LE(StandardServerTimeGetter::EarliestTrustedTime(), TimeUtc::Now());
    // 1704067200 is the start of 2024 in Unix seconds.
    EXPECT_GT(StandardServerTimeGetter::EarliestTrustedTime(), TimeUtc::FromUnixSeconds(1704067200.0));
    const auto span = StandardServerTimeGetter::LatestTrustedTime() - StandardServerTimeGetter::EarliestTrustedTime();
    // Five years of 365.25 days: 1826 days and 6 hours, or 43830 hours.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(span).count(), (5 * 365 + 1) * 24 + 6);
}

// Polls the way the time manager does, once a "frame".
TimePoll PollUntilDone(ServerTimeEntity& entity, UtcTime& time, std::string& error) {
    // May be called with an exchange already under way, as the held-reply test does; the poll must
    // still bring that answer.
    entity.BeginUtcNow();
    // Has no limit of its own: it ends because the getter's time-out turns a silent server into a
    // result.
    for (;;) {
        const TimePoll poll = entity.PollUtcNow(time, error);
        if (poll != TimePoll::Pending) return poll;
        std::this_thread::sleep_for(5ms);
    }
}

TEST(NtpClient, ServerEntityExchangesOffTheCallingThread) {
    UtcTime time;
    std::string error;
    {
        // The server holds its reply: the exchange can only be pending until the test lets it answer.
        FakeTimeServer server(Reply(4, 2, BuildDayNtp(400), 0));
        server.Hold();
        // The long time-out keeps the exchange from giving up while the reply is held. Declared
        // after the server, the entity is destroyed before it.
        ServerTimeEntity entity(StandardServerTimeGetter("127.0.0.1", server.Port(), 60s));
        entity.BeginUtcNow();
        EXPECT_TRUE(entity.IsExchangeRunning());
        // Had BeginUtcNow waited for the exchange, it would never have returned.
        EXPECT_EQ(entity.PollUtcNow(time, error), TimePoll::Pending) << "the reply is held back";
        while (!server.Asked()) std::this_thread::sleep_for(1ms);
        server.Release();
        ASSERT_EQ(PollUntilDone(entity, time, error), TimePoll::Answered) << error;
        EXPECT_EQ(time, BuildDayTime(400));
        // Between exchanges the answer is carried forward, never asked again on the spot.
        std::this_thread::sleep_for(50ms);
        UtcTime carried;
        ASSERT_TRUE(entity.TryGetUtcNow(carried, error));
        // The carried time must have moved on by at least the 50 ms slept; the upper bound is
        // wide, to allow for a slow machine.
        EXPECT_GE(carried - time, 50ms);
        EXPECT_LT(carried - time, 60s);
    }
    {
        // A server that never answers: the time-out ends the exchange, and not before it has passed.
        FakeTimeServer server({});
        ServerTimeEntity entity(StandardServerTimeGetter("127.0.0.1", server.Port(), 300ms));
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(PollUntilDone(entity, time, error), TimePoll::NoAnswer);
        // Without this lower bound, an exchange that failed at once for some other reason could
        // pass for a time-out.
        EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms) << "the time-out is kept";
        EXPECT_NE(error.find("within 300 ms"), std::string::npos) << error;
        EXPECT_FALSE(entity.TryGetUtcNow(time, error)) << "no answer yet to carry forward";
        // Having nothing to carry forward is not an error, so the text left by the failed poll
        // must be cleared.
        EXPECT_TRUE(error.empty());
    }

    ServerTimeEntity switchedOff(StandardServerTimeGetter("", 123));
    EXPECT_FALSE(switchedOff.CanGetUtcNow());
}

}  // namespace
