/*
 * Turns notification calls into jobs on one detached worker thread, which runs them one at a time
 * in the order posted. The queue, flags and error list live in a Worker that the facility and the
 * thread share. Immediate notifications go through functions looked up in libnotify at run time,
 * later ones through a spawned command. Jobs put failures in the error list, which the next call
 * to LogErrors empties. Initialize must come before an immediate notification, or that one ends as
 * an error.
 */
#include "services/notifications/LinuxNotificationFacility.h"

#include <fcntl.h>
#include <libnotify/notify.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/Log.h"
#include "engine/SharedLibrary.h"
#include "services/notifications/LinuxReminderCommands.h"
#include "services/time/TimeUtc.h"

extern char** environ;

namespace services {

namespace {

constexpr const char* TAG = "[LinuxNotificationFacility]. ";

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsSocket(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Runs the command directly (no shell), its output to /dev/null; empty when it ended with status 0.
std::string Run(const std::vector<std::string>& argv) {
    // The spawn call takes mutable pointers and a null end mark. These point into argv's strings,
    // so argv must stay unchanged until it returns.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return "could not start '" + argv[0] + "': " + std::strerror(rc);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    // An exit code is given as it is; a death by signal is told as 128 plus its number, so SIGKILL
    // (9) reads 137.
    return "'" + argv[0] + "' ended with status " +
           std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

// libnotify with what it brings (GIO, GdkPixbuf) is loaded by the worker when notifications start, rather than
// by the loader at every start; GLib's functions come through it.
struct Notify {
    // Members are initialised in the order declared: the library must stay first, as each lookup
    // uses it, and ok last, as it reads all six pointers.
    engine::SharedLibrary library{"libnotify.so.4"};
    decltype(&notify_is_initted) isInitted = library.Find<decltype(notify_is_initted)>("notify_is_initted");
    decltype(&notify_init) init = library.Find<decltype(notify_init)>("notify_init");
    decltype(&notify_notification_new) newNotification =
        library.Find<decltype(notify_notification_new)>("notify_notification_new");
    decltype(&notify_notification_show) show = library.Find<decltype(notify_notification_show)>("notify_notification_show");
    decltype(&g_error_free) errorFree = library.Find<decltype(g_error_free)>("g_error_free");
    decltype(&g_object_unref) objectUnref = library.Find<decltype(g_object_unref)>("g_object_unref");
    bool ok = isInitted && init && newNotification && show && errorFree && objectUnref;
};

// Null, with the reason, when libnotify cannot be had.
const Notify* LoadNotify(std::string& error) {
    // Loaded once, on the first call, and then kept. A failed load is kept too, so later calls
    // give the same reason without trying again.
    static const Notify notify;
    if (notify.ok) return &notify;
    error = notify.library.Error().empty() ? std::string("libnotify is incomplete") : notify.library.Error();
    return nullptr;
}

}  // namespace

struct LinuxNotificationFacility::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    std::vector<std::string> errors;
    bool busy = false;
    bool stop = false;
    // Read and written only inside jobs, hence on the worker thread alone, so it needs no lock.
    bool notifyReady = false;

    void AddError(std::string error) {
        const std::lock_guard lock(mutex);
        errors.push_back(std::move(error));
    }

    static void Loop(std::shared_ptr<Worker> self) {
        std::unique_lock lock(self->mutex);
        for (;;) {
            self->wake.wait(lock, [&] { return self->stop || !self->jobs.empty(); });
            // Waking with no jobs means stop was set. Jobs queued before the stop are still run
            // first.
            if (self->jobs.empty()) break;
            std::function<void()> job = std::move(self->jobs.front());
            self->jobs.pop_front();
            self->busy = true;
            // The job runs unlocked: it may take long, callers must be able to post meanwhile, and
            // AddError takes this same mutex. The busy flag covers the time when the queue is
            // empty but work goes on.
            lock.unlock();
            job();
            lock.lock();
            self->busy = false;
            if (self->jobs.empty()) self->idle.notify_all();
        }
        self->idle.notify_all();
    }
};

LinuxNotificationFacility::Environment LinuxNotificationFacility::Environment::FromProcess() {
    return {EnvironmentValue("DBUS_SESSION_BUS_ADDRESS"), EnvironmentValue("XDG_RUNTIME_DIR")};
}

LinuxNotificationFacility::LinuxNotificationFacility(Environment environment)
    : _environment(std::move(environment)), _worker(std::make_shared<Worker>()) {
    // The session bus as GLib finds it: the address given, else the bus socket in the runtime folder.
    if (_environment.sessionBusAddress.empty() && !_environment.runtimeDir.empty()) {
        // For example, a runtime folder /run/user/1000 with that socket gives
        // unix:path=/run/user/1000/bus; without the socket the address stays empty and IsSupported
        // answers false.
        const std::filesystem::path socket = std::filesystem::path(_environment.runtimeDir) / "bus";
        if (IsSocket(socket)) _environment.sessionBusAddress = "unix:path=" + socket.string();
    }
    try {
        std::thread(&Worker::Loop, _worker).detach();
    } catch (const std::system_error& error) {
        // No thread left to start (a process at its limits): no notifications, and saying so.
        engine::Log::Error(TAG + std::string("no thread for notifications: ") + error.what());
        // An empty address makes IsSupported false, and stop makes Post drop its jobs. The queue
        // then stays empty, so Flush and FinishPending do not wait for a thread that never ran.
        _environment.sessionBusAddress.clear();
        _worker->stop = true;
    }
}

LinuxNotificationFacility::~LinuxNotificationFacility() {
    // A call still running (a notification service that hangs) must not hold up the end of the game.
    const std::lock_guard lock(_worker->mutex);
    // The loop is not joined. It finishes the queued jobs if the process lives long enough, then
    // drops its share of the Worker.
    _worker->stop = true;
    _worker->wake.notify_all();
}

bool LinuxNotificationFacility::IsSupported() const { return !_environment.sessionBusAddress.empty(); }

bool LinuxNotificationFacility::CanScheduleLater() const {
    return !_environment.runtimeDir.empty() &&
           IsSocket(std::filesystem::path(_environment.runtimeDir) / "systemd" / "private");
}

void LinuxNotificationFacility::Post(std::function<void()> job) {
    const std::lock_guard lock(_worker->mutex);
    if (_worker->stop) return;  // no worker to run it
    _worker->jobs.push_back(std::move(job));
    _worker->wake.notify_all();
}

void LinuxNotificationFacility::Flush() {
    std::unique_lock lock(_worker->mutex);
    // Both conditions are needed: during the last job the queue is already empty. There is no time
    // limit, so a hanging job holds the caller.
    _worker->idle.wait(lock, [&] { return _worker->jobs.empty() && !_worker->busy; });
}

void LinuxNotificationFacility::FinishPending() {
    constexpr auto LIMIT = std::chrono::seconds(5);
    std::unique_lock lock(_worker->mutex);
    if (!_worker->idle.wait_for(lock, LIMIT, [&] { return _worker->jobs.empty() && !_worker->busy; }))
        engine::Log::Error(std::string(TAG) + "the notification calls did not finish in time; the game ends anyway");
    // LogErrors locks the same mutex through TakeErrors, and std::mutex is not recursive: keeping
    // the lock here would deadlock.
    lock.unlock();
    LogErrors();
}

std::vector<std::string> LinuxNotificationFacility::TakeErrors() {
    const std::lock_guard lock(_worker->mutex);
    return std::exchange(_worker->errors, {});
}

void LinuxNotificationFacility::LogErrors() {
    for (const std::string& error : TakeErrors()) engine::Log::Error(TAG + error);
}

void LinuxNotificationFacility::Initialize() {
    LogErrors();
    if (!IsSupported()) return;
    // The raw pointer is enough: a job only runs inside Loop, which holds a shared_ptr. An owning
    // one would sit in the Worker's own queue and make a cycle.
    Post([worker = _worker.get()] {
        std::string why;
        const Notify* notify = LoadNotify(why);
        if (!notify) {
            worker->AddError("libnotify could not start: " + why);
            return;
        }
        if (!worker->notifyReady && !notify->isInitted() && !notify->init(LinuxReminderCommands::APP_NAME)) {
            worker->AddError("libnotify could not start");
            return;
        }
        worker->notifyReady = true;
    });
}

void LinuxNotificationFacility::ScheduleNotification(int32_t id, const std::string& title, const std::string& message,
                                                     int32_t seconds) {
    LogErrors();
    if (seconds <= 0) {
        if (!IsSupported()) return;
        Post([worker = _worker.get(), title, message] {
            if (!worker->notifyReady) {
                worker->AddError("libnotify is not started");
                return;
            }
            std::string unused;
            const Notify* notify = LoadNotify(unused);  // loaded: notifyReady says so
            NotifyNotification* notification =
                notify->newNotification(title.c_str(), message.empty() ? nullptr : message.c_str(), nullptr);
            // The call may fail with or without filling this in, so the message has a fallback and
            // only a set error is freed.
            GError* error = nullptr;
            if (!notify->show(notification, &error)) {
                worker->AddError(std::string("could not show a notification: ") +
                                 (error ? error->message : "no notification service"));
                if (error) notify->errorFree(error);
            }
            notify->objectUnref(notification);
        });
        return;
    }
    if (!CanScheduleLater()) {
        engine::Log::Info(std::string(TAG) + "No user systemd runs: a notification in " + std::to_string(seconds) +
                          " s cannot be kept with the game closed, so none is scheduled");
        return;
    }
    // The time is fixed here, on the caller's side, so waiting in the queue does not push the
    // reminder back.
    const UtcTime at = TimeUtc::Now() + std::chrono::seconds(seconds);
    Post([worker = _worker.get(),
          argv = LinuxReminderCommands::Schedule(id, title, message, at, _environment.sessionBusAddress)] {
        if (std::string error = Run(argv); !error.empty()) worker->AddError("reminder not scheduled: " + error);
    });
}

// Runs in turn with the schedules: reminders posted earlier are stopped, ones posted later stay.
// Notifications already shown are left alone.
void LinuxNotificationFacility::CancelAllNotifications() {
    LogErrors();
    if (!CanScheduleLater()) return;
    // Stopping a timer that does not exist is no failure: the command ends with 0 then too.
    Post([worker = _worker.get()] {
        if (std::string error = Run(LinuxReminderCommands::CancelAll()); !error.empty())
            worker->AddError("reminders not cancelled: " + error);
    });
}

}  // namespace services
