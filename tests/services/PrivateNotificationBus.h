/*
 * Starts a separate dbus-daemon, learns its address through a pipe, and runs a small notification
 * service on that bus from a background thread. The constructor starts the daemon first and then
 * the thread, and waits until the service owns its bus name or a minute has passed, so callers
 * check Ready before relying on it. Each Notify call is stored on the service thread in a list
 * guarded by a mutex, which the test thread copies out or polls. The destructor stops the thread
 * before it ends the daemon.
 */
#pragma once
// A private D-Bus session for a test: its own dbus-daemon, and a small notification service on it that
// speaks the desktop notification interface and remembers what it was asked to show.
#include <gio/gio.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Handed to the spawn call so that the daemon runs with the test's own environment.
extern char** environ;

namespace testbus {

// Filled by position in OnCall, so the order of the fields matters.
struct ShownNotification {
    std::string appName, summary, body;
};

class PrivateNotificationBus {
public:
    PrivateNotificationBus() {
        int fds[2];
        // Without a pipe there is no way to learn the address, so nothing is started and Ready
        // stays false.
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addclose(&actions, fds[0]);
        // The daemon inherits the write end under the same descriptor number and prints its
        // address there. Its copy of the read end is closed by the file action above.
        const std::string printAddress = "--print-address=" + std::to_string(fds[1]);
        const char* argv[] = {"dbus-daemon", "--session", "--nofork", "--nopidfile", printAddress.c_str(), nullptr};
        // A failed spawn resets the id to 0, which the destructor takes as no daemon to stop.
        if (::posix_spawnp(&_daemon, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0) _daemon = 0;
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        char buffer[512];
        std::string line;
        ssize_t n;
        // The address may arrive in pieces, so reading goes on until a newline. The parent has
        // closed its own write end by now; otherwise a daemon that exits without printing would
        // leave this read blocked forever instead of ending it.
        while (line.find('\n') == std::string::npos && (n = ::read(fds[0], buffer, sizeof buffer)) > 0)
            line.append(buffer, static_cast<size_t>(n));
        ::close(fds[0]);
        if (const size_t end = line.find('\n'); end != std::string::npos) address = line.substr(0, end);
        // The address is set before the thread starts and the class does not change it afterwards,
        // so Serve reads it without a lock.
        if (!address.empty()) _server = std::thread([this] { Serve(); });
        // Ready once the service owns its name.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!_owned && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~PrivateNotificationBus() {
        // The flag must be set before the wakeup. The service thread sleeps inside a blocking loop
        // iteration and looks at the flag only between iterations, so the flag alone would not end
        // it.
        _stop = true;
        if (GMainContext* context = _context.load()) g_main_context_wakeup(context);
        // Joined while the daemon is still running, so Serve can close its connection in order,
        // and before the members that the thread uses are destroyed.
        if (_server.joinable()) _server.join();
        // The check matters because kill with process id 0 would signal the test's whole process
        // group. The wait afterwards reaps the child so that no zombie remains.
        if (_daemon > 0) {
            ::kill(_daemon, SIGTERM);
            ::waitpid(_daemon, nullptr, 0);
        }
    }
    bool Ready() const { return !address.empty() && _owned; }

    std::vector<ShownNotification> Shown() {
        // Returns a copy made under the lock, because the service thread may append at any moment.
        const std::lock_guard lock(_mutex);
        return _shown;
    }
    // Waits for this many notifications (a minute at most: only a notice that never comes is given up on).
    std::vector<ShownNotification> WaitForShown(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Shown().size() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // May hold fewer than count after a timeout, or more if others arrived meanwhile, so
        // callers check the size.
        return Shown();
    }

    std::string address;

private:
    // GDBus checks incoming calls against this description before OnCall runs, so the argument
    // order here must match the indexes read there.
    static constexpr const char* INTERFACE_XML =
        "<node><interface name='org.freedesktop.Notifications'>"
        "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
        "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>"
        "<arg type='as' direction='in'/><arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
        "<arg type='u' direction='out'/></method>"
        "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
        "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
        "<method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>"
        "<arg type='s' direction='out'/><arg type='s' direction='out'/></method>"
        "</interface></node>";

    // Runs on the service thread, from the loop in Serve. Each branch answers the invocation
    // exactly once, since a caller left without a reply would wait until its timeout.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<PrivateNotificationBus*>(data);
        const std::string name = method;
        if (name == "Notify") {
            const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            guint32 replaces = 0;
            // The "&s" format borrows pointers into the parameters, so there is nothing to free;
            // the strings are copied when the entry is stored.
            g_variant_get_child(parameters, 0, "&s", &app);
            g_variant_get_child(parameters, 1, "u", &replaces);
            g_variant_get_child(parameters, 2, "&s", &icon);
            g_variant_get_child(parameters, 3, "&s", &summary);
            g_variant_get_child(parameters, 4, "&s", &body);
            guint32 id = 0;
            {
                const std::lock_guard lock(self->_mutex);
                self->_shown.push_back({app, summary, body});
                // Ids are the list's size after the append, so the first notification gets 1.
                // Entries are never removed or replaced, even when the caller names one to
                // replace.
                id = static_cast<guint32>(self->_shown.size());
            }
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        } else if (name == "GetCapabilities") {
            const gchar* caps[] = {"body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
        } else if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation,
                                                  g_variant_new("(ssss)", "test-notifications", "test", "1", "1.2"));
        } else {
            // An empty reply, which fits CloseNotification because it declares no output. The
            // recorded list stays as it is.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    void Serve() {
        GMainContext* context = g_main_context_new();
        _context = context;
        // GDBus delivers calls to the context that was the thread's default when the object was
        // registered, so this must come before the registration for OnCall to run in this loop.
        g_main_context_push_thread_default(context);
        GError* error = nullptr;
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        if (connection) {
            GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(INTERFACE_XML, nullptr);
            static const GDBusInterfaceVTable vtable = {&OnCall, nullptr, nullptr, {}};
            g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", info->interfaces[0],
                                              &vtable, this, nullptr, nullptr);
            // The name is requested only after the object is registered, so a client that sees the
            // name can call its methods at once.
            GVariant* reply = g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", "org.freedesktop.Notifications", 4u), G_VARIANT_TYPE("(u)"),
                G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            if (reply) {
                g_variant_unref(reply);
                // Releases the waiting constructor. It is set only once the bus has replied, so a
                // failed connection or request leaves Ready false.
                _owned = true;
                while (!_stop) g_main_context_iteration(context, TRUE);
            }
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
            g_dbus_node_info_unref(info);
        } else if (error) {
            g_error_free(error);
        }
        g_main_context_pop_thread_default(context);
        _context = nullptr;
        g_main_context_unref(context);
    }

    pid_t _daemon = 0;
    std::thread _server;
    // Non-null only while Serve is running, so the destructor knows whether there is a loop to
    // wake.
    std::atomic<GMainContext*> _context{nullptr};
    std::atomic<bool> _stop{false};
    std::atomic<bool> _owned{false};
    std::mutex _mutex;
    std::vector<ShownNotification> _shown;
};

}  // namespace testbus
