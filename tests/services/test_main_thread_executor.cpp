// The main-thread queue: actions posted from other threads run on the main thread, in arrival
// order per thread, during the frame; late posts after the component has gone are dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "services/core/MainThreadExecutor.h"

using namespace services;

namespace {

// Posts actions to a MainThreadExecutor from worker threads, from inside a running action and
// after its component is destroyed, and checks where, when and in what order they run. Execute
// only queues; the actions run when the host steps a frame or Drain is called.
TEST(MainThreadExecutor, ActionsFromOtherThreadsRunOnTheMainThreadInOrder) {
    engine::Log::SetQuiet(true);
    engine::HeadlessHost host;
    ASSERT_TRUE(host.Ok());
    auto& executor = engine::GameObject::Create("Executor").AddComponent<MainThreadExecutor>();

    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 250;
    const auto mainThread = std::this_thread::get_id();
    // One list per poster, since order is promised within a thread and not between threads. The
    // actions fill them without a lock because they run one after another on the main thread.
    std::vector<std::vector<int>> seen(THREADS);  // touched only on the main thread
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < PER_THREAD; ++i)
                executor.Execute([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[t].push_back(i);
                });
        });
    // Joining first puts all 4 * 250 = 1000 posts in the queue before the single Step that must
    // run them.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(seen[0].size(), 0u);  // nothing runs before the frame

    host.Step();
    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < THREADS; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(PER_THREAD)) << t;
        for (int i = 0; i < PER_THREAD; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

TEST(MainThreadExecutor, ActionsQueuedWhileDrainingRunInTheSamePassAndFailuresDoNotStopIt) {
    engine::Log::SetQuiet(true);
    engine::HeadlessHost host;
    auto& executor = engine::GameObject::Create("Executor").AddComponent<MainThreadExecutor>();
    std::vector<std::string> order;
    executor.Execute([&] {
        order.push_back("first");
        executor.Execute([&] { order.push_back("queued while draining"); });
    });
    executor.Execute([] { throw std::runtime_error("callback failed"); });
    executor.Execute([&] { order.push_back("after the failure"); });
    executor.Drain();
    // The nested action joins the back of the queue, behind the two posted before draining began,
    // yet still runs in the same Drain. The exception costs just the action that threw it.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "after the failure", "queued while draining"}));
}

TEST(MainThreadExecutor, PostsAfterTheComponentHasGoneAreDropped) {
    engine::Log::SetQuiet(true);
    engine::HeadlessHost host;
    auto& object = engine::GameObject::Create("Executor");
    // Sharing ownership of the queue keeps it alive after the component is destroyed, so a late
    // poster still has a valid object to call.
    std::shared_ptr<MainThreadQueue> queue = object.AddComponent<MainThreadExecutor>().Queue();
    engine::GameObject::Destroy(&object);
    host.Step();
    bool ran = false;
    // Joined at once, so the post is over before the queue and the flag are checked.
    std::thread([&] { queue->Post([&] { ran = true; }); }).join();
    EXPECT_TRUE(queue->IsClosed());
    EXPECT_EQ(queue->Size(), 0u);
    host.Step();
    EXPECT_FALSE(ran);
}

}  // namespace
