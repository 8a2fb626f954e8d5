// The time manager: sources by priority, falling through on failure, the delta log, and the
// per-second tick.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/TestLogger.h"
#include "services/time/SystemTimeEntity.h"
#include "services/time/TimeManager.h"
#include "services/time/TimeTickEvent.h"
#include "services/time/TimeUtc.h"

using namespace services;

namespace {

using namespace std::chrono_literals;

// 2024-01-01 00:00:00 UTC.
const UtcTime NEW_YEAR = TimeUtc::FromUnixSeconds(1704067200.0);

// A scripted source with three outcomes. A non-empty error makes it fail with that text, no error
// and no answer makes it decline silently, and otherwise it gives the answer. The error is checked
// first, so an entity built with both fails.
class FakeTimeEntity : public TimeEntity {
public:
    FakeTimeEntity(std::string name, int priority, bool reachable, std::optional<UtcTime> answer,
                   std::string error = {})
        : _name(std::move(name)), _reachable(reachable), _answer(answer), _error(std::move(error)) {
        SetPriority(priority);
    }
    std::string EntityName() const override { return _name; }
    bool CanGetUtcNow() override { return _reachable; }
    bool TryGetUtcNow(UtcTime& utcNow, std::string& error) override {
        // Counted before the outcome is chosen, so failed and declined attempts count too, and
        // zero means the source was never asked.
        ++asked;
        if (!_error.empty()) {
            error = _error;
            return false;
        }
        // Leaves the error string untouched. That is how a source that declines differs from one
        // that fails, and only the failure is expected in the log.
        if (!_answer) return false;
        utcNow = *_answer;
        return true;
    }
    int asked = 0;

private:
    std::string _name;
    bool _reachable;
    std::optional<UtcTime> _answer;
    std::string _error;
};

// A network-like source: its fresh answer takes this many polls (frames); asking at once gives nothing.
class SlowTimeEntity : public TimeEntity {
public:
    SlowTimeEntity(int polls, std::optional<UtcTime> answer) : _polls(polls), _answer(answer) { SetPriority(10); }
    std::string EntityName() const override { return "Slow"; }
    bool CanGetUtcNow() override { return true; }
    // Refuses without an error, so a question at once passes on to the next source while the real
    // answer has to come through the polls.
    bool TryGetUtcNow(UtcTime&, std::string&) override { return false; }
    void BeginUtcNow() override { ++begun; }
    TimePoll PollUtcNow(UtcTime& utcNow, std::string& error) override {
        // The count goes up before the comparison: with 3 polls the first two are pending and the
        // third answers. It is never reset, so a second request on the same entity would be
        // answered at its first poll.
        if (++polled < _polls) return TimePoll::Pending;
        if (!_answer) {
            error = "silent";
            return TimePoll::NoAnswer;
        }
        utcNow = *_answer;
        return TimePoll::Answered;
    }
    int begun = 0;
    int polled = 0;

private:
    int _polls;
    std::optional<UtcTime> _answer;
};

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetQuiet(true); }

    // Hands over the sources before Init and keeps the order of the list, which matters for equal
    // priorities. It takes only fakes; tests that mix in other kinds of source build the manager
    // themselves in the same order of calls.
    TimeManager& MakeManager(std::vector<FakeTimeEntity*> entities) {
        auto& manager = _object.AddComponent<TimeManager>();
        // Built from a range because a vector of derived pointers doesn't convert to a vector of
        // base references.
        std::vector<engine::Ref<TimeEntity>> refs(entities.begin(), entities.end());
        manager.SetEntities(std::move(refs));
        manager.Init(&_logger);
        return manager;
    }
    FakeTimeEntity& Add(std::string name, int priority, bool reachable, std::optional<UtcTime> answer,
                        std::string error = {}) {
        return _sources.AddComponent<FakeTimeEntity>(std::move(name), priority, reachable, answer, std::move(error));
    }

    engine::GameObject _object{"Time"};
    engine::GameObject _sources{"Sources"};
    TestLogger _logger;
};

TEST_F(TimeManagerTest, HighestPriorityFirstAndEqualPrioritiesKeepTheirOrder) {
    auto& low = Add("Low", 0, true, NEW_YEAR - 1h);
    auto& firstOfTwo = Add("FirstOfTwo", 5, true, NEW_YEAR);
    auto& secondOfTwo = Add("SecondOfTwo", 5, true, NEW_YEAR + 1h);
    // The lowest priority is given first, so the right answer can't come from the order of the
    // list alone. The three answers lie an hour apart, so the value itself tells which source gave
    // it.
    auto& manager = MakeManager({&low, &firstOfTwo, &secondOfTwo});

    EXPECT_EQ(manager.UtcNow(), NEW_YEAR);
    EXPECT_EQ(manager.CurrentEntityName(), "FirstOfTwo");
    EXPECT_EQ(secondOfTwo.asked, 0);
    EXPECT_EQ(low.asked, 0);
    ASSERT_EQ(manager.SortedEntities().size(), 3u);
    EXPECT_EQ(manager.SortedEntities()[1].Get(), &secondOfTwo);
}

TEST_F(TimeManagerTest, UnreachableSourcesAreSkippedAndFailuresLoggedBeforeFallingThrough) {
    auto& offline = Add("Offline", 9, false, NEW_YEAR - 2h);
    auto& broken = Add("ServerTime", 8, true, std::nullopt, "No answer within 2000 ms");
    auto& silent = Add("Silent", 7, true, std::nullopt);
    auto& fallback = Add("Fallback", 1, true, NEW_YEAR);
    // Given in ascending priority and tried in descending: Offline (9) is skipped, ServerTime (8)
    // fails, Silent (7) declines and Fallback (1) answers.
    auto& manager = MakeManager({&fallback, &silent, &broken, &offline});

    EXPECT_EQ(manager.UtcNow(), NEW_YEAR);
    EXPECT_EQ(offline.asked, 0);
    EXPECT_EQ(manager.CurrentEntityName(), "Fallback");
    ASSERT_EQ(_logger.ErrorCount(), 1u);  // declining is not a failure
    EXPECT_TRUE(_logger.Has(
        "[TimeManager]. Time entity 'ServerTime'. Can't get UtcNow. Error: No answer within 2000 ms", true));
}

TEST_F(TimeManagerTest, NoAnsweringSourceFallsBackToTheDeviceClock) {
    auto& broken = Add("ServerTime", 1, true, std::nullopt, "down");
    auto& manager = MakeManager({&broken});
    // The device clock has no fixed value to compare with, so the answer is held between one
    // reading taken before the call and one taken after it.
    const UtcTime before = TimeUtc::Now();
    const UtcTime now = manager.UtcNow();
    EXPECT_GE(now, before);
    EXPECT_LE(now, TimeUtc::Now());
    EXPECT_EQ(manager.CurrentEntityName(), "");
}

TEST_F(TimeManagerTest, DeltaLogNamesTheAnsweringSourceAndMayBeNegative) {
    auto& server = Add("ServerTime", 2, true, NEW_YEAR);
    auto& system = _sources.AddComponent<SystemTimeEntity>();
    system.SetPriority(1);
    auto& manager = _object.AddComponent<TimeManager>();
    manager.SetEntities({&server, &system});
    manager.Init(&_logger);

    // The result is now minus the given time, here 90.5. The subtraction has to happen in double:
    // near 1.7 billion neighbouring floats are 128 apart, so the 90.5 seconds would be lost if the
    // times were narrowed first.
    EXPECT_FLOAT_EQ(manager.CalculateDeltaGameOffSeconds(1704067200.0 - 90.5), 90.5f);
    EXPECT_TRUE(_logger.Has("[TimeManager]. Now time 'ServerTime': Monday, 01 January 2024 00:00:00", false));
    EXPECT_TRUE(_logger.Has("[TimeManager]. Delta seconds: 90.5", false));

    // A time 60 seconds ahead of now gives a negative delta; it isn't clamped to zero.
    EXPECT_FLOAT_EQ(manager.CalculateDeltaGameOffSeconds(1704067200.0 + 60), -60.0f);
    EXPECT_EQ(manager.GetCurrentDay(), 1);
    EXPECT_DOUBLE_EQ(manager.GetTimeSeconds(), 1704067200.0);
}

TEST_F(TimeManagerTest, AFreshAnswerThatTakesFramesArrivesFromTheFrameUpdate) {
    auto& slow = _sources.AddComponent<SlowTimeEntity>(3, NEW_YEAR);
    auto& fallback = Add("Fallback", 0, true, NEW_YEAR - 1h);
    auto& manager = _object.AddComponent<TimeManager>();
    manager.SetEntities({&slow, &fallback});
    manager.Init(&_logger);

    std::vector<UtcTime> answers;
    manager.RequestUtcNow([&](UtcTime now) { answers.push_back(now); });
    manager.RequestUtcNow([&](UtcTime now) { answers.push_back(now); });
    EXPECT_TRUE(answers.empty()) << "nothing waits in the call";
    EXPECT_TRUE(manager.IsRequestPending());
    EXPECT_EQ(slow.begun, 1) << "requests made while one runs share it";
    // Meanwhile the time at once comes from what answers at once.
    EXPECT_EQ(manager.UtcNow(), NEW_YEAR - 1h);

    // The source needs three polls, yet two updates are enough: the first poll is already spent
    // before this line, within the request.
    manager.Update();
    EXPECT_TRUE(answers.empty());
    manager.Update();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], NEW_YEAR);
    EXPECT_EQ(answers[1], NEW_YEAR);
    EXPECT_EQ(manager.CurrentEntityName(), "Slow");
    EXPECT_FALSE(manager.IsRequestPending());
    EXPECT_EQ(fallback.asked, 1) << "only the one question at once above";
}

TEST_F(TimeManagerTest, ASlowSourceThatFailsIsLoggedAndTheNextOneAnswers) {
    auto& slow = _sources.AddComponent<SlowTimeEntity>(2, std::nullopt);
    auto& fallback = Add("Fallback", 0, true, NEW_YEAR - 1h);
    auto& manager = _object.AddComponent<TimeManager>();
    manager.SetEntities({&slow, &fallback});
    manager.Init(&_logger);

    std::optional<UtcTime> answer;
    manager.RequestUtcNow([&](UtcTime now) { answer = now; });
    EXPECT_FALSE(answer);
    // The second poll ends the slow source with its error, and the same update goes on to the
    // fallback, so no further frame is needed.
    manager.Update();
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, NEW_YEAR - 1h);
    EXPECT_EQ(manager.CurrentEntityName(), "Fallback");
    EXPECT_TRUE(_logger.Has("[TimeManager]. Time entity 'Slow'. Can't get UtcNow. Error: silent", true));
}

TEST_F(TimeManagerTest, SourcesThatAnswerAtOnceAnswerARequestInTheCall) {
    auto& system = _sources.AddComponent<SystemTimeEntity>();
    auto& manager = _object.AddComponent<TimeManager>();
    manager.SetEntities({&system});
    manager.Init(&_logger);
    bool answered = false;
    // The callback runs before RequestUtcNow returns, so whatever it touches must be ready before
    // the request is made.
    manager.RequestUtcNow([&](UtcTime) { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(manager.IsRequestPending());
}

TEST_F(TimeManagerTest, PerSecondTickFiresOnTheFirstFrameThenEveryThirdAtFourTenths) {
    auto& manager = MakeManager({});
    int perSecond = 0;
    int everyFrame = 0;
    manager.PerSecUpdateEvent().Subscribe(this, 1, [&] { ++perSecond; });
    manager.UpdateEvent().Subscribe(this, 1, [&] { ++everyFrame; });

    std::vector<int> firedOn;
    for (int frame = 1; frame <= 9; ++frame) {
        // The clock is moved before the update, so frame 1 already sees 0.4 seconds.
        engine::Clock::Current().Advance(0.4);
        const int before = perSecond;
        manager.Update();
        if (perSecond > before) firedOn.push_back(frame);
    }
    // After the tick on frame 1, frames 2 and 3 reach 0.4 and 0.8 seconds and frame 4 reaches 1.2,
    // which fires. Counting starts again from the firing frame, so the next tick is frame 7; the
    // extra 0.2 isn't carried over.
    EXPECT_EQ(firedOn, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(everyFrame, 9);
}

TEST_F(TimeManagerTest, SubscriptionsFromManyThreadsAreAllKept) {
    auto& manager = MakeManager({});
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 200;
    // The address of each element is one thread's owner key, so equal numbers from different
    // threads don't collide. The vector never grows, which keeps those addresses valid.
    std::vector<int> owners(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < PER_THREAD; ++i) manager.SubscribePerSecUpdate(&owners[t], i, [] {});
            // Removes the even numbers, 100 of each thread's 200, while other threads may still be
            // subscribing. Four threads leave 400 handlers.
            for (int i = 0; i < PER_THREAD; i += 2) manager.UnsubscribePerSecUpdate(&owners[t], i);
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(manager.PerSecUpdateEvent().Count(), static_cast<size_t>(THREADS * PER_THREAD / 2));
}

TEST(TimeTickEvent, HandlesEndTheirHandlersFromAnyThreadAndOutliveTheEvent) {
    // Held by pointer so that the event can be destroyed while a handle to it still exists.
    auto tick = std::make_unique<TimeTickEvent>();
    int calls = 0;
    engine::Subscription kept = tick->Connect([&] { ++calls; });
    std::vector<engine::Subscription> ended(100);
    for (auto& handle : ended) handle = tick->Connect([] {});
    // Destroying the handles is what ends their handlers. The join comes before the count, so all
    // hundred are gone by then.
    std::thread([&] { ended.clear(); }).join();
    EXPECT_EQ(tick->Count(), 1u);
    tick->Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(kept.Connected());
    tick.reset();
    EXPECT_FALSE(kept.Connected());
}

}  // namespace
