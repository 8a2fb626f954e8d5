// Remote configuration against a loopback HTTP server: the cached document is what a start uses,
// the download replaces it for the next start, and failures leave it alone.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/LoopbackHttpServer.h"
#include "engine/Preferences.h"
#include "services/TestLogger.h"
#include "services/core/INetworkChecker.h"
#include "services/core/MainThreadExecutor.h"
#include "services/network/WebRequestTextDownloader.h"
#include "services/remote/RemoteConfiguration.h"

using namespace services;

namespace {

// Start hands the same object to every configuration of a test and changes its flag, so the answer
// set by the latest Start also holds for components made earlier.
class FakeNetwork final : public INetworkChecker {
public:
    explicit FakeNetwork(bool available) : available(available) {}
    bool IsInternetAvailable() override { return available; }
    bool available;
};

const char* PATH = "/games/remote_configs";

class RemoteConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        ASSERT_TRUE(_host.Ok());
        // Start takes the queue for its downloaders from this component, so it has to exist before
        // the first Start.
        _executor = &engine::GameObject::Create("Executor").AddComponent<MainThreadExecutor>();
    }

    // One start of the program: a new component that loads the cache.
    RemoteConfiguration& Start(const std::string& baseUrl, bool network = true) {
        _network.available = network;
        auto& configuration = engine::GameObject::Create("RemoteConfiguration").AddComponent<RemoteConfiguration>();
        configuration.SetOverridenRemoteUrl(baseUrl + PATH);
        configuration.Init(&_logger, std::make_unique<WebRequestTextDownloader>(&_logger, _executor->Queue()),
                           &_network);
        configuration.OnConfigDownloaded.Subscribe(this, 0, [this] { ++_downloads; });
        return configuration;
    }
    // The post-start step, then frames until the download has been processed.
    bool DownloadIn(RemoteConfiguration& configuration) {
        const int before = _downloads;
        configuration.PostStartGame();
        // The download runs on a thread of its own while frames are cheap: pace them, and give up only after
        // a minute of wall-clock time (a loaded machine may take seconds to start the thread).
        return _host.StepUntil(
            [&] {
                if (_downloads > before) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return false;
            },
            3000);
    }
    std::string Cache() { return _host.Rt().Prefs().GetString(RemoteConfiguration::SAVE_KEY); }

    engine::HeadlessHost _host;
    MainThreadExecutor* _executor = nullptr;
    FakeNetwork _network{true};
    TestLogger _logger;
    int _downloads = 0;
};

TEST_F(RemoteConfigurationTest, DownloadIsCachedAndServedFromTheNextStart) {
    LoopbackHttpServer server(200, R"({"IsAdMobOn":0,"AdMobChance":"30","IsAppodealOn":true})");

    auto& first = Start(server.BaseUrl());
    EXPECT_TRUE(first.GetBool("IsAdMobOn", true));  // nothing cached yet: configured values
    EXPECT_EQ(first.GetInt("AdMobChance", 50), 50);
    ASSERT_TRUE(DownloadIn(first));
    EXPECT_EQ(server.Paths(), (std::vector<std::string>{"/games/remote_configs_desktop"}));
    EXPECT_EQ(Cache(), R"({"IsAdMobOn":0,"AdMobChance":"30","IsAppodealOn":true})");

    auto& second = Start("http://127.0.0.1:9", false);
    EXPECT_FALSE(second.GetBool("IsAdMobOn", true));
    EXPECT_EQ(second.GetInt("AdMobChance", 50), 30);
    EXPECT_TRUE(second.GetBool("IsAppodealOn", false));
    EXPECT_EQ(second.GetString("Missing", "x"), "x");
    EXPECT_EQ(_logger.ErrorCount(), 0u);
}

TEST_F(RemoteConfigurationTest, FailedDownloadsLeaveTheCacheAlone) {
    // The cache is filled before any Start because a configuration loads it while it is being
    // initialised.
    _host.Rt().Prefs().SetString(RemoteConfiguration::SAVE_KEY, R"({"AdMobChance":40})");
    struct Case {
        int status;
        std::string body;
        size_t errors;
        bool dataKept;
    };
    const Case cases[] = {
        {404, R"({"AdMobChance":99})", 1, true},  // one error from the downloader, values unchanged
        {500, "", 1, true},
        {200, "[1,2,3]", 0, false},  // not an object: no values for the rest of the run
        {200, "not json", 0, false},
    };
    for (const auto& c : cases) {
        _logger.lines.clear();
        LoopbackHttpServer server(c.status, c.body);
        auto& configuration = Start(server.BaseUrl());
        // Every pass begins from the cached 40, even after a case that emptied the values of the
        // previous component. That holds because the stored text is never replaced in this test.
        EXPECT_EQ(configuration.GetInt("AdMobChance", 0), 40) << c.status;
        ASSERT_TRUE(DownloadIn(configuration)) << c.status;
        EXPECT_EQ(_logger.ErrorCount(), c.errors) << c.status << " " << c.body;
        // Where the values were dropped, the default 0 comes back. The stored text checked next is
        // still the old one, so the loss lasts for one run and not longer.
        EXPECT_EQ(configuration.GetInt("AdMobChance", 0), c.dataKept ? 40 : 0) << c.status << " " << c.body;
        EXPECT_EQ(Cache(), R"({"AdMobChance":40})") << c.status << " " << c.body;
    }
}

TEST_F(RemoteConfigurationTest, NoNetworkOrNoPlatformEntryMeansNoDownload) {
    LoopbackHttpServer server(200, R"({"AdMobChance":10})");
    auto& offline = Start(server.BaseUrl(), false);
    // This call has to come before the next Start, which switches the shared network flag back on.
    offline.PostStartGame();

    auto& unavailable = Start(server.BaseUrl());
    auto platforms = DefaultPlatformsData();
    // Only the entry of the running platform becomes unavailable, so the others cannot be the
    // reason for the missing request.
    for (auto& p : platforms) p.IsAvailable = p.Platform != RunningPlatform();
    unavailable.SetPlatformsData(platforms);
    unavailable.PostStartGame();

    auto& inactive = Start(server.BaseUrl());
    inactive.SetIsActive(false);
    inactive.PostStartGame();
    EXPECT_EQ(inactive.GetInt("AdMobChance", 7), 7);

    // Frames are run before the checks so that a request started by mistake has time to reach the
    // server and to be counted. Checking at once could pass too early.
    _host.Step(30);
    EXPECT_TRUE(server.Paths().empty());
    EXPECT_EQ(_downloads, 0);
    EXPECT_EQ(Cache(), "");
}

TEST_F(RemoteConfigurationTest, OnlyWebAddressesAreFetched) {
    // Start appends the path after the '#', where it is a URL fragment, so the address still names
    // a local file. The refusal is reported as a finished download with one error, and no data is
    // set.
    auto& configuration = Start("file:///etc/passwd#");
    ASSERT_TRUE(DownloadIn(configuration));
    EXPECT_EQ(_logger.ErrorCount(), 1u);
    EXPECT_FALSE(configuration.Data().has_value());
}

}  // namespace

namespace {

TEST(WebRequestTextDownloader, GoingAwayCancelsARequestThatHangs) {
    engine::Log::SetQuiet(true);
    LoopbackHttpServer silent(0, "");
    auto queue = std::make_shared<MainThreadQueue>();
    TestLogger logger;
    bool called = false;
    auto downloader = std::make_unique<WebRequestTextDownloader>(&logger, queue);
    downloader->DownloadText(silent.BaseUrl() + "/slow", [&](const std::string&) { called = true; });
    for (int i = 0; i < 3000 && silent.Paths().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(silent.Paths().size(), 1u);

    // The request would wait out its one-minute time-out; going away must not.
    const auto started = std::chrono::steady_clock::now();
    downloader.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, WebRequestTextDownloader::TRANSFER_TIMEOUT / 3);
    while (auto action = queue->TryTake()) action();
    EXPECT_FALSE(called);  // a completion after the downloader has gone reaches nobody
}

}  // namespace

namespace {

std::string Nested(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "{\"x\":";
    text += "0";
    for (size_t i = 0; i < depth; ++i) text += "}";
    return text;
}

// A hostile server: a document nested far too deep, or far too large, is refused like any text that
// is no configuration (nothing in force, nothing stored); the log shows it cut, not whole.
TEST_F(RemoteConfigurationTest, DeepOrHugeDocumentsAreRefusedAndNeverStored) {
    _host.Rt().Prefs().SetString(RemoteConfiguration::SAVE_KEY, R"({"AdMobChance":40})");
    std::string huge = R"({"AdMobChance":41,"pad":")" + std::string(300 * 1024, 'p') + "\"}";
    for (const std::string& body : {Nested(60'000), huge}) {
        SCOPED_TRACE(body.size());
        _logger.lines.clear();
        LoopbackHttpServer server(200, body);
        auto& configuration = Start(server.BaseUrl());
        ASSERT_TRUE(DownloadIn(configuration));
        EXPECT_EQ(configuration.GetInt("AdMobChance", 0), 0);
        EXPECT_EQ(Cache(), R"({"AdMobChance":40})");
    }
    EXPECT_TRUE(_logger.Contains("The downloaded configuration is refused: it is 307227 bytes, more than the 262144"))
        << _logger.Dump();
    // A stored copy past the limit (planted by hand) is not used either.
    _host.Rt().Prefs().SetString(RemoteConfiguration::SAVE_KEY, huge);
    _logger.lines.clear();
    auto& planted = Start("http://127.0.0.1:9", false);
    EXPECT_EQ(planted.GetInt("AdMobChance", 0), 0);
    EXPECT_TRUE(_logger.Contains("The stored configuration is refused")) << _logger.Dump();
}

}  // namespace
