/*
 * Checks the desktop notifier against a private D-Bus session bus, so no real desktop is involved.
 * FakeNotificationService starts a dbus-daemon and answers on it from a thread of its own, keeping
 * each notification for the test to read. ScopedEnv points DBUS_SESSION_BUS_ADDRESS at that bus,
 * or at a path with no bus, and this must happen before the notifier is created. The second test
 * covers the missing service: Show returns false and leaves a single plain log line.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backends/desktop/DesktopNotifier.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gio/gio.h>

extern char** environ;

namespace {

// Sets an environment variable for the scope of the test.
class ScopedEnv {
public:
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned. The name is kept only as a pointer, so it must outlive the object; the tests pass
    // literals.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    // An empty optional means the variable did not exist, which is different from being set to an
    // empty text, so it is removed again.
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    // A copy would restore the variable a second time, at the end of another scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// GDBus checks incoming calls against this description before OnCall sees them, so OnCall can rely
// on the argument types. The order of Notify's inputs also fixes the indexes read there: 0 is the
// application, 3 the summary, 4 the body.
constexpr const char* kDaemonInterface = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>)";

// A session bus of the test's own with a desktop notification service on it that keeps what it
// is sent. Needs dbus-daemon.
class FakeNotificationService {
public:
    struct Shown {
        std::string application, summary, body;
    };

    // Returns once the service owns its name, has failed, or the waiting time is over. It does not
    // throw in the last two cases, so a test has to ask Running() before it relies on the bus.
    explicit FakeNotificationService(const std::filesystem::path& folder)
        : address_("unix:path=" + (folder / "bus").string()) {
        std::vector<std::string> args = {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address_};
        // posix_spawnp wants a null-terminated array of mutable pointers. They point into args,
        // which therefore must not change until the call is done.
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&daemon_, "dbus-daemon", nullptr, nullptr, argv.data(), environ) != 0) daemon_ = -1;
        // The daemon creates the socket file when it starts to listen. Up to 500 waits of 10 ms
        // give it about 5 seconds; connecting earlier would fail.
        for (int i = 0; i < 500 && daemon_ > 0 && !std::filesystem::exists(folder / "bus"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (daemon_ > 0) thread_ = std::thread([this] { Serve(); });
        for (int i = 0; i < 500 && !owned_ && !failed_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The order matters: the loop is stopped and the thread joined while the daemon still runs, so
    // Serve can release its name and close its connection on a living bus. The members the thread
    // uses are still there until the join.
    ~FakeNotificationService() {
        if (thread_.joinable()) {
            // The quit is handed to the loop's own context, so it is carried out by the thread
            // that runs the loop.
            g_main_context_invoke(context_, [](gpointer loop) { g_main_loop_quit(static_cast<GMainLoop*>(loop)); return G_SOURCE_REMOVE; },
                                  loop_);
            thread_.join();
        }
        if (daemon_ > 0) {
            kill(daemon_, SIGTERM);
            // Collects the ended child, which would otherwise stay behind as a zombie process.
            waitpid(daemon_, nullptr, 0);
        }
    }
    FakeNotificationService(const FakeNotificationService&) = delete;
    FakeNotificationService& operator=(const FakeNotificationService&) = delete;

    bool Running() const { return owned_; }
    const std::string& Address() const { return address_; }
    // Returns a copy taken under the lock, since OnCall may add an entry from the service thread
    // at the same time.
    std::vector<Shown> Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    // Body of the service thread. It creates, uses and releases all its GLib objects itself, and
    // stays in the main loop until the destructor quits it.
    void Serve() {
        context_ = g_main_context_new();
        // GDBus delivers callbacks to the context that is the thread's default at registration.
        // Pushed first, this one brings OnCall and the name callbacks to the loop below; otherwise
        // they would go to the global context, which nobody runs here.
        g_main_context_push_thread_default(context_);
        loop_ = g_main_loop_new(context_, FALSE);
        // The message bus flag makes the connection introduce itself to the daemon, which is
        // required before it can own a name.
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            address_.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kDaemonInterface, nullptr);
        static const GDBusInterfaceVTable vtable = {&FakeNotificationService::OnCall, nullptr, nullptr, {}};
        // The object is registered before the name is requested, so a client that sees the name
        // already finds something to answer it.
        if (connection && node)
            g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", node->interfaces[0], &vtable,
                                              this, nullptr, nullptr);
        const guint name = connection ? g_bus_own_name_on_connection(
                                            connection, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
                                            [](GDBusConnection*, const gchar*, gpointer self) {
                                                static_cast<FakeNotificationService*>(self)->owned_ = true;
                                            },
                                            [](GDBusConnection*, const gchar*, gpointer self) {
                                                // GLib calls this when the name is lost and also
                                                // when it could not be had at all, which ends the
                                                // constructor's wait early.
                                                static_cast<FakeNotificationService*>(self)->failed_ = true;
                                            },
                                            this, nullptr)
                                      : 0;
        // Without a connection no name callback will ever come, so the failure is recorded here.
        // The loop still runs afterwards, and the destructor can stop it in the same way.
        if (!connection) failed_ = true;
        g_main_loop_run(loop_);
        if (name) g_bus_unown_name(name);
        if (node) g_dbus_node_info_unref(node);
        if (connection) {
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        g_main_loop_unref(loop_);
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }

    // Runs on the service thread, with the service itself as data. Each branch answers the
    // invocation exactly once, as GDBus requires; a caller left without an answer would wait for
    // its timeout.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<FakeNotificationService*>(data);
        const std::string name = method;
        if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "fake", "zuv", "1.0", "1.2"));
        } else if (name == "GetCapabilities") {
            // The "^as" format reads up to a null pointer, so the list has to end with one.
            const gchar* capabilities[] = {"body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
        } else if (name == "Notify") {
            const gchar *application = nullptr, *summary = nullptr, *body = nullptr;
            // "&s" lends a pointer into parameters instead of copying. The texts become owned
            // strings when the entry is added below.
            g_variant_get_child(parameters, 0, "&s", &application);
            g_variant_get_child(parameters, 3, "&s", &summary);
            g_variant_get_child(parameters, 4, "&s", &body);
            {
                // The entry is stored before the reply is sent, so a caller that has its reply can
                // already find the notification in Received(). The lock covers only the list, not
                // the D-Bus call.
                std::lock_guard lock(self->mutex_);
                self->received_.push_back({application, summary, body});
            }
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
        } else {
            // Of the declared methods only CloseNotification gets here. It has no output, and a
            // null value is sent as an empty reply.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    std::string address_;
    // Stays at or returns to -1 when no daemon was started; the thread, the kill and the wait all
    // depend on a positive value.
    pid_t daemon_ = -1;
    std::thread thread_;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    // Both flags are set on the service thread and polled by the constructor on the test's thread,
    // hence atomic.
    std::atomic<bool> owned_ = false;
    std::atomic<bool> failed_ = false;
    std::mutex mutex_;
    std::vector<Shown> received_;
};

TEST(DesktopNotifierTest, ARunningNotificationServiceShowsTheTextUnderTheGamesName) {
    ZUV::Testing::TempDir folder;
    FakeNotificationService service(folder.Path());
    if (!service.Running()) GTEST_SKIP() << "no dbus-daemon";
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", service.Address());
    Engine::Desktop::DesktopNotifier notifier;
    ASSERT_TRUE(notifier.Show("Your dish in the Oven is ready! \U0001F60B"));
    const auto received = service.Received();
    // An assertion rather than an expectation, because the next lines index the first entry.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].application, "Little Diner");
    EXPECT_EQ(received[0].summary, "Little Diner");
    EXPECT_EQ(received[0].body, "Your dish in the Oven is ready! \U0001F60B");
}

TEST(DesktopNotifierTest, WithoutANotificationServiceNothingIsShownAndTheGameGoesOn) {
    // No socket exists at this path, so the connection fails whether or not the machine has a real
    // session bus.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zuv-test-bus");
    ZuvTest::LogCapture log;
    Engine::Desktop::DesktopNotifier notifier;
    EXPECT_FALSE(notifier.Show("Your dish in the Oven is ready!"));
    EXPECT_FALSE(notifier.Show("Fresh ingredients are in the shop!"));
    // Two failed calls but one line: the notifier must not repeat the message for every
    // notification, nor raise it to a warning or an error.
    EXPECT_EQ(log.Count(Engine::LogType::Log, "no desktop notification service"), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace
