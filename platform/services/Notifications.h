#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
};

struct LocalNotification {
    std::string Title;      // empty: none
    std::string Text;
    std::string SmallIcon;  // empty: the platform's default
    std::string LargeIcon;
    std::int64_t FireTime = 0;  // Unix seconds
    std::string ChannelId;
};

// The platform's local notifications: scheduled while the game runs, shown at their time while
// it is away.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the scheduled notification's id.
    virtual int SendNotification(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual std::vector<LocalNotification> Scheduled() const = 0;
    // The scheduled ones whose time has come by `nowUnix`, taken out of the set for the backend to
    // show; none where the system shows them itself.
    virtual std::vector<LocalNotification> TakeDue(std::int64_t nowUnix) = 0;

    // The platform's notifications: the local ones unless another was set.
    static std::shared_ptr<INotifications> Current();
    static void Use(std::shared_ptr<INotifications> notifications);
};

}  // namespace Engine
