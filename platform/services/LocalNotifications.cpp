/*
 * Keeps the registered channels and the scheduled notifications in memory and mirrors them to a
 * JSON file. Changes to either list end in Write, which rewrites the whole file from both; nothing
 * here reads it back. Notifications leave the set by a cancel or through TakeDue, which hands them
 * to the caller to show. The shared instance behind Current and Use lives here too.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

namespace Engine {

namespace {

// Made on first use and returned by reference, so that Use can replace what Current copies out. A
// caller still holding an earlier pointer keeps that object alive.
std::shared_ptr<INotifications>& Used() {
    static std::shared_ptr<INotifications> notifications = std::make_shared<LocalNotifications>();
    return notifications;
}

// Only the text is clamped to WallClock's range; the stored FireTime keeps its value.
std::string UtcText(std::int64_t unixSeconds) {
    return WallClock::ToUtc(std::clamp(unixSeconds, WallClock::kFirstUnix, WallClock::kLastUnix)).ToString();
}

}  // namespace

std::shared_ptr<INotifications> INotifications::Current() { return Used(); }

void INotifications::Use(std::shared_ptr<INotifications> notifications) {
    if (!notifications) notifications = std::make_shared<LocalNotifications>();
    Used() = std::move(notifications);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // A channel id appears once in the list: registering it again replaces the entry in place.
    const auto known = std::ranges::find(channels_, channel.Id, &NotificationChannel::Id);
    if (known != channels_.end()) *known = channel;
    else channels_.push_back(channel);
    Write();
}

int LocalNotifications::SendNotification(const LocalNotification& notification) {
    // Ids count up from 1 and a cancel does not reset them, so a later notification does not take
    // over an old id.
    scheduled_.push_back({++lastId_, notification});
    Log::Info("notification " + std::to_string(lastId_) + " scheduled for " + UtcText(notification.FireTime) +
              " UTC on " + notification.ChannelId + ": " + notification.Text);
    Write();
    return lastId_;
}

void LocalNotifications::CancelAllScheduledNotifications() {
    Log::Info("notifications cancelled: " + std::to_string(scheduled_.size()));
    scheduled_.clear();
    Write();
}

std::vector<LocalNotification> LocalNotifications::Scheduled() const {
    std::vector<LocalNotification> list;
    for (const Entry& entry : scheduled_) list.push_back(entry.notification);
    return list;
}

std::vector<LocalNotification> LocalNotifications::TakeDue(std::int64_t nowUnix) {
    std::vector<LocalNotification> due;
    // Due includes the exact second: at 100, fire times 90 and 100 are taken and 101 stays. An
    // entry is copied out before it is erased, so it is handed over once.
    std::erase_if(scheduled_, [&](const Entry& entry) {
        if (entry.notification.FireTime > nowUnix) return false;
        due.push_back(entry.notification);
        return true;
    });
    // Polling with nothing due leaves the file untouched.
    if (!due.empty()) Write();
    return due;
}

void LocalNotifications::Write() const {
    // The ordered variant writes keys in the order given here instead of sorting them.
    nlohmann::ordered_json channels = nlohmann::ordered_json::array();
    for (const NotificationChannel& channel : channels_)
        channels.push_back({{"id", channel.Id},
                            {"name", channel.Name},
                            {"description", channel.Description},
                            {"importance", channel.Importance}});
    nlohmann::ordered_json scheduled = nlohmann::ordered_json::array();
    for (const auto& [id, notification] : scheduled_)
        scheduled.push_back({{"id", id},
                             {"channel", notification.ChannelId},
                             {"title", notification.Title},
                             {"text", notification.Text},
                             {"smallIcon", notification.SmallIcon},
                             {"largeIcon", notification.LargeIcon},
                             {"fireTime", notification.FireTime},
                             {"fireTimeUtc", UtcText(notification.FireTime)}});
    const nlohmann::ordered_json file = {{"channels", channels}, {"scheduled", scheduled}};
    // A text cut inside a character is written with the replacement character, not refused.
    Files::WriteAllText(kFileName, file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace Engine
