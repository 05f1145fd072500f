#pragma once
#include <vector>

#include "platform/services/Notifications.h"

namespace Engine {

// The notifications of a platform without a notification centre: the scheduled set is kept in
// memory, written to "notifications.json" in the data folder and to the log, and handed to the
// window backend as each one falls due.
class LocalNotifications final : public INotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification) override;
    void CancelAllScheduledNotifications() override;
    std::vector<LocalNotification> Scheduled() const override;
    std::vector<LocalNotification> TakeDue(std::int64_t nowUnix) override;

private:
    struct Entry {
        int id = 0;
        LocalNotification notification;
    };

    void Write() const;

    std::vector<NotificationChannel> channels_;
    std::vector<Entry> scheduled_;
    int lastId_ = 0;
};

}  // namespace Engine
