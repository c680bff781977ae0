#include "Desktop/LibnotifyNotifications.h"
#include "Support/RecordingLog.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;

/// A session bus that takes connections and never says a word, like a daemon that has hung.
class SilentBus {
public:
    explicit SilentBus(const std::filesystem::path& path) : _socket(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface's own type
        if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(_socket, 8) != 0) {
            throw std::runtime_error("the silent bus cannot listen");
        }
    }
    ~SilentBus() { close(_socket); }
    SilentBus(const SilentBus&) = delete;
    SilentBus& operator=(const SilentBus&) = delete;

private:
    int _socket;
};

TEST(Notifications, AMissingOrFrozenDaemonHoldsUpNeitherACallNorTheExit) {
    const TempFolder folder;
    // Missing first: a bus that could not be reached is not kept, so the frozen one is reached afresh.
    for (const bool isFrozen : {false, true}) {
        SCOPED_TRACE(isFrozen ? "frozen" : "missing");
        const std::filesystem::path socketPath = folder.Path() / (isFrozen ? "frozen-bus" : "missing-bus");
        std::optional<SilentBus> bus;
        if (isFrozen) {
            bus.emplace(socketPath);
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socketPath.native()).c_str(), 1);
        RecordingLog log;
        const auto begin = std::chrono::steady_clock::now();
        {
            Desktop::LibnotifyNotifications notifications("Duskar", log);
            notifications.Initialize({"duskar-hero", "notifications", "notifications"});
            notifications.RequestPermission();
            EXPECT_EQ(notifications.Permission(), Engine::NotificationPermission::Granted);
            notifications.Schedule("Due now", "It falls due at once.", std::chrono::system_clock::now());
            notifications.Schedule("Later", "Never shown.", std::chrono::system_clock::now() + 1h);
            // Long enough for the first to reach the daemon, or to find there is none.
            std::this_thread::sleep_for(200ms);
            notifications.CancelAllDelivered();
            notifications.CancelAllScheduled();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 800ms);
        EXPECT_TRUE(log.TakeErrors().empty());
    }
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace
} // namespace Testing
