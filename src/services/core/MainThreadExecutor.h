#pragma once
// Hands work from other threads (SDK callbacks, downloads) to the main thread: any thread may
// Execute an action; the component runs every queued action once per frame, in arrival order.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/Component.h"

namespace services {

// The queue itself, shared with the threads that post to it: posting after the component has
// gone is harmless (the action is dropped), so a late callback never touches freed memory.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Post(Action action);
    // Takes one action without waiting; empty when none is queued.
    Action TryTake();
    void Close();
    bool IsClosed() const;
    size_t Size() const;

private:
    mutable std::mutex _mutex;
    std::deque<Action> _actions;
    bool _closed = false;
};

class MainThreadExecutor : public engine::Component {
public:
    using Action = MainThreadQueue::Action;

    MainThreadExecutor();
    ~MainThreadExecutor() override;

    // Callable from any thread.
    void Execute(Action action);
    // For code that posts from another thread and may outlive this component.
    std::shared_ptr<MainThreadQueue> Queue() const { return _queue; }

    // Runs queued actions until the queue is empty; actions queued meanwhile run in the same pass.
    void Drain();
    void Update() override { Drain(); }
    void OnDestroy() override;

private:
    std::shared_ptr<MainThreadQueue> _queue;
};

}  // namespace services
